#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

#include <vector>

namespace Corvane {

// A route of points placed in the path object's space. A new path has two points, (0, 0, 0) and
// (0, 0, 1).
class PolyPath : public engine::Behaviour {
public:
    struct Point {
        engine::Vector3 position;
        engine::Vector3 rotation{}; // defaulted, so a point can be written as {position}

        static void Reflect(engine::TypeBuilder<Point>& t);
    };

    PolyPath();

    const std::vector<Point>& points() const noexcept { return m_Points; }
    void points(std::vector<Point> value) { m_Points = std::move(value); }

    // The points in world space, in route order; a fresh list every call.
    std::vector<engine::Vector3> GetWorldPosition() const;

    static void Reflect(engine::TypeBuilder<PolyPath>& t);

private:
    std::vector<Point> m_Points;
};

} // namespace Corvane
