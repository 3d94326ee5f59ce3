/*
 * Holds a route as local points and converts it to world space on request, so moving the path
 * object moves the whole route.
 */
#include "levels/PolyPath.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"

namespace Corvane {

PolyPath::PolyPath() : m_Points{Point{}, Point{engine::Vector3(0, 0, 1), {}}} {}

std::vector<engine::Vector3> PolyPath::GetWorldPosition() const {
    std::vector<engine::Vector3> world;
    world.reserve(m_Points.size());
    const engine::Transform& own = transform();
    for (const Point& point : m_Points) {
        // Point::rotation plays no part here. With the object at (10, 0, 0), unrotated and
        // unscaled, the default second point gives (10, 0, 1).
        world.push_back(own.TransformPoint(point.position));
    }
    return world;
}

void PolyPath::Point::Reflect(engine::TypeBuilder<Point>& t) {
    t.Field("position", &Point::position);
    t.Field("rotation", &Point::rotation);
}

void PolyPath::Reflect(engine::TypeBuilder<PolyPath>& t) {
    t.Base<engine::Behaviour>();
    t.Field("points", &PolyPath::m_Points).Private();
}

} // namespace Corvane
