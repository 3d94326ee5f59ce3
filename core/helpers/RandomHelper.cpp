/*
 * Supplies the drawing steps for random values and, where a predicate is taken, leaves the test
 * and the retries to Redraw. Each lambda given to it draws one whole candidate, so a rejected
 * vector is replaced in full. Sphere positions build on RandomDirection, while box positions draw
 * their offsets straight from the generator.
 */
#include "core/helpers/RandomHelper.h"

#include "engine/runtime/Random.h"

using engine::Vector3;

float RandomHelper::RandomRange(float min, float max, const FloatPredicate& predicate) {
    return Redraw<float>([&] { return engine::Random::Range(min, max); }, predicate);
}

float RandomHelper::RandomRange(const engine::MinMaxCurve& value) {
    return engine::Random::Range(value.constantMin, value.constantMax);
}

int32_t RandomHelper::RandomRange(int32_t min, int32_t max, const IntPredicate& predicate) {
    return Redraw<int32_t>([&] { return engine::Random::Range(min, max); }, predicate);
}

Vector3 RandomHelper::RandomRange(const Vector3& min, const Vector3& max, const VectorPredicate& predicate) {
    return Redraw<Vector3>(
        [&] {
            // Separate statements fix the order of the draws; as constructor arguments their order
            // would be unspecified, and one seed could give different vectors.
            const float x = engine::Random::Range(min.x, max.x);
            const float y = engine::Random::Range(min.y, max.y);
            const float z = engine::Random::Range(min.z, max.z);
            return Vector3(x, y, z);
        },
        predicate);
}

Vector3 RandomHelper::RandomDirection(Axis axes) {
    Vector3 direction;
    // An axis whose flag is not set draws nothing, so the flags also decide how far the generator
    // advances.
    if (HasAxis(axes, Axis::X)) direction += Vector3(engine::Random::Range(-1.0f, 1.0f), 0.0f, 0.0f);
    if (HasAxis(axes, Axis::Y)) direction += Vector3(0.0f, engine::Random::Range(-1.0f, 1.0f), 0.0f);
    if (HasAxis(axes, Axis::Z)) direction += Vector3(0.0f, 0.0f, engine::Random::Range(-1.0f, 1.0f));
    return direction;
}

Vector3 RandomHelper::RandomDirection(const VectorPredicate& predicate, Axis axes) {
    return Redraw<Vector3>([&] { return RandomDirection(axes); }, predicate);
}

Vector3 RandomHelper::RandomPositionByBounds(const engine::BoundingSphere& sphere,
                                             const VectorPredicate& predicate) {
    return Redraw<Vector3>(
        [&] {
            const Vector3 d = RandomDirection(Axis::X | Axis::Y | Axis::Z);
            const float length = d.magnitude();
            // A length near zero is not divided by and yields the centre. For d = (0.3, 0, 0.4)
            // the length is 0.5 and n is (0.6, 0, 0.8), so a radius of 10 adds (6, 0, 8).
            const Vector3 n = length > 0.00001f ? d / length : Vector3();
            return sphere.position + n * sphere.radius;
        },
        predicate);
}

Vector3 RandomHelper::RandonPositionByBounds(const engine::Bounds& box, const VectorPredicate& predicate) {
    return Redraw<Vector3>(
        [&] {
            // The extents are half sizes: a centre x of 10 with e.x = 2 gives x from 8 to 12.
            const Vector3& e = box.extents();
            const float x = engine::Random::Range(-e.x, e.x);
            const float y = engine::Random::Range(-e.y, e.y);
            const float z = engine::Random::Range(-e.z, e.z);
            return box.center() + Vector3(x, y, z);
        },
        predicate);
}
