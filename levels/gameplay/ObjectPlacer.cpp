/*
 * Fills a placer object with copies of a template. UpdatePlacing clears the old children, asks the
 * concrete placer for local points and instantiates one copy per point. BoxObjectPlacer supplies a
 * grid, and its point list and its object count both start from Counts, so the two must keep the
 * same surface rule.
 */
#include "levels/gameplay/ObjectPlacer.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace Corvane {

namespace {

// Half to even; an axis that gives no positive finite count has none.
int CountAlong(float size, float spacing) {
    // A size of 5 with spacing 2 gives 2.5 and rounds to 2; 7 with spacing 2 gives 3.5 and rounds
    // to 4. Zero spacing gives infinity or not-a-number, which the next line turns into 0 before
    // the cast to int.
    const float ratio = std::nearbyint(size / spacing);
    return std::isfinite(ratio) && ratio > 0.0f && ratio < 1e6f ? static_cast<int>(ratio) : 0;
}

bool OnSurface(int index, int count) {
    return index == 0 || index == count - 1;
}

} // namespace

void ObjectPlacer::UpdatePlacing() {
    // Runs before the template check, so updating without a template still removes the old copies.
    Clear();
    const engine::ObjectTemplate* original = m_ObjectTemplate.get();
    if (original == nullptr) return;
    for (const engine::Vector3& point : GetPlacingPoints()) {
        engine::SceneObject& copy = engine::Instantiate(*original, &transform());
        copy.transform().localPosition(point);
    }
}

void ObjectPlacer::Clear() {
    // Walks a copy of the child list, so changes to the real list during destruction cannot
    // disturb the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
        engine::Destroy(&child->sceneObject());
    }
}

void ObjectPlacer::Reflect(engine::TypeBuilder<ObjectPlacer>& t) {
    t.Base<engine::Behaviour>();
    t.Field("objectTemplate", &ObjectPlacer::m_ObjectTemplate).Private();
}

engine::Vector3Int BoxObjectPlacer::Counts() const {
    return {CountAlong(m_Size.x, m_Spacing.x), CountAlong(m_Size.y, m_Spacing.y),
            CountAlong(m_Size.z, m_Spacing.z)};
}

std::vector<engine::Vector3> BoxObjectPlacer::GetPlacingPoints() const {
    const engine::Vector3Int n = Counts();
    // The first point lies half the grid's extent below the centre: 4 points with spacing 1 around
    // 0 run from -1.5 to 1.5.
    const engine::Vector3 start =
        m_Center - engine::Vector3::Scale(m_Spacing, engine::Vector3(static_cast<float>(n.x - 1),
                                                                     static_cast<float>(n.y - 1),
                                                                     static_cast<float>(n.z - 1))) *
                       0.5f;
    std::vector<engine::Vector3> points;
    for (int i = 0; i < n.x; ++i) {
        for (int j = 0; j < n.y; ++j) {
            for (int k = 0; k < n.z; ++k) {
                // A point is interior only when it is off the border on all three axes. An axis
                // with one or two points has no interior, so everything is then kept.
                if (!m_FillInterior && !OnSurface(i, n.x) && !OnSurface(j, n.y) && !OnSurface(k, n.z)) {
                    continue;
                }
                const engine::Vector3 index(static_cast<float>(i), static_cast<float>(j),
                                            static_cast<float>(k));
                points.push_back(engine::Vector3::Scale(m_Spacing, index) + start);
            }
        }
    }
    return points;
}

int BoxObjectPlacer::GetObjectCount() const {
    const engine::Vector3Int n = Counts();
    const int all = n.x * n.y * n.z;
    if (m_FillInterior) return all;
    // Subtracts the inner block: a 4 x 4 x 4 grid gives 64 - 8 = 56. The max keeps thin axes from
    // going negative, so 1 x 4 x 4 gives all 16.
    return all - std::max(n.x - 2, 0) * std::max(n.y - 2, 0) * std::max(n.z - 2, 0);
}

void BoxObjectPlacer::Reflect(engine::TypeBuilder<BoxObjectPlacer>& t) {
    t.Base<ObjectPlacer>();
    t.Field("center", &BoxObjectPlacer::m_Center).Private();
    t.Field("size", &BoxObjectPlacer::m_Size).Private();
    t.Field("spacing", &BoxObjectPlacer::m_Spacing).Private();
    t.Field("fillInterior", &BoxObjectPlacer::m_FillInterior).Private();
    t.Field("gizmo", &BoxObjectPlacer::m_Gizmo).Private();
}

} // namespace Corvane
