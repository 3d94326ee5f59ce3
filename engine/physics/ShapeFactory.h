#pragma once
// Engine-internal: Bullet shapes for collider shapes.
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine::detail {

// The Bullet shape of a collider's world shape (its size; the pose is the collision object's).
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape);

} // namespace engine::detail
