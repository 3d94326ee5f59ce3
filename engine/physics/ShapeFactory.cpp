/*
 * Builds the Bullet shape for a ColliderShape, choosing the class by kind and raising tiny sizes
 * to a minimum, and hands ownership to the caller.
 */
#include "engine/physics/ShapeFactory.h"

#include <algorithm>

namespace engine::detail {
namespace {

constexpr float k_Smallest = 1e-4f;
// Upper limit for the box margin: a smallest half extent of 1 gets 0.04, while 0.02 gets a quarter
// of itself, 0.005.
constexpr float k_BoxMargin = 0.04f;

} // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const btVector3 half(std::max(shape.halfExtents.x, k_Smallest),
                             std::max(shape.halfExtents.y, k_Smallest),
                             std::max(shape.halfExtents.z, k_Smallest));
        auto box = std::make_unique<btBoxShape>(half);
        // The margin sits inside the box; thin boxes get a thinner one so they keep their size.
        box->setMargin(std::min(k_BoxMargin, 0.25f * std::min({half.x(), half.y(), half.z()})));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(shape.radius, k_Smallest));
    case ColliderShape::Kind::Capsule: {
        const float radius = std::max(shape.radius, k_Smallest);
        // Bullet measures a capsule's height between the cap centres. Half length 2.5 and radius
        // 0.5 give height 5, or 6 end to end.
        const float height = 2.0f * shape.halfLength;
        if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, height);
        if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, height);
        return std::make_unique<btCapsuleShape>(radius, height);
    }
    }
    // Reached when kind matches no case, so the caller still gets a shape instead of null.
    return std::make_unique<btSphereShape>(k_Smallest);
}

} // namespace engine::detail
