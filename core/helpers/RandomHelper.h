#pragma once
#include "engine/math/BoundingSphere.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/MinMaxCurve.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

// Random numbers, vectors, directions and positions from the engine's generator, redrawn until an
// optional acceptance test passes. A call draws at most 1 + (MaxAttempt + 1) = 102 values; when none is
// accepted the last one is returned anyway.
class RandomHelper {
public:
    static constexpr int32_t MaxAttempt = 100;

    enum class Axis { X = 1, Y = 2, Z = 4 };

    using FloatPredicate = std::function<bool(float)>;
    using IntPredicate = std::function<bool(int32_t)>;
    using VectorPredicate = std::function<bool(const engine::Vector3&)>;

    // [min, max], both ends included.
    static float RandomRange(float min, float max, const FloatPredicate& predicate = {});
    // [min, max), the maximum excluded.
    static int32_t RandomRange(int32_t min, int32_t max, const IntPredicate& predicate = {});
    // x, y and z drawn in that order, each in [min, max] of its component; redrawn together.
    static engine::Vector3 RandomRange(const engine::Vector3& min, const engine::Vector3& max,
                                       const VectorPredicate& predicate = {});
    // Any range with minValue() and maxValue() of float, int or Vector3: Range<T> and the range variables.
    template <class R>
    requires requires(R& r) {
        r.minValue();
        r.maxValue();
    }
    static auto RandomRange(R&& range,
                            const std::function<bool(decltype(range.minValue()))>& predicate = {}) {
        using T = std::remove_cvref_t<decltype(range.minValue())>;
        return RandomRange(static_cast<T>(range.minValue()), static_cast<T>(range.maxValue()), predicate);
    }

    // [constantMin, constantMax] of a particle system's min-max value; no acceptance test.
    static float RandomRange(const engine::MinMaxCurve& value);

    static float Random01(const FloatPredicate& predicate = {}) { return RandomRange(0.0f, 1.0f, predicate); }
    static float RandomOpposite(float range, const FloatPredicate& predicate = {}) {
        return RandomRange(-range, range, predicate);
    }
    static int32_t RandomOpposite(int32_t range, const IntPredicate& predicate = {}) {
        return RandomRange(-range, range, predicate);
    }

    // Sum of (r, 0, 0), (0, r, 0) and (0, 0, r) for the flags set, each r in [-1, 1] drawn in that order;
    // not normalised; no flag gives zero.
    static engine::Vector3 RandomDirection(Axis axes);
    static engine::Vector3 RandomDirection(const VectorPredicate& predicate, Axis axes);

    // A point on the sphere's surface (its centre for a zero direction); not spread evenly.
    static engine::Vector3 RandomPositionByBounds(const engine::BoundingSphere& sphere,
                                                  const VectorPredicate& predicate = {});
    // A point inside the box.
    static engine::Vector3 RandonPositionByBounds(const engine::Bounds& box,
                                                  const VectorPredicate& predicate = {});

private:
    template <class T, class Draw, class Predicate> static T Redraw(Draw&& draw, const Predicate& predicate) {
        T value = draw();
        if (!predicate || predicate(value)) return value;
        for (int32_t attempt = 0; attempt <= MaxAttempt; ++attempt) {
            value = draw();
            if (predicate(value)) return value;
        }
        return value;
    }
};

constexpr RandomHelper::Axis operator|(RandomHelper::Axis a, RandomHelper::Axis b) {
    return static_cast<RandomHelper::Axis>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasAxis(RandomHelper::Axis axes, RandomHelper::Axis axis) {
    return (static_cast<int>(axes) & static_cast<int>(axis)) != 0;
}
