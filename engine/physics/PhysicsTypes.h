#pragma once

namespace engine {

// Registers the physics components and enums with the type registry (engine::BoxCollider,
// engine::Rigidbody, engine::ForceMode, ...), so content can name them and their fields.
void RegisterPhysicsTypes();

} // namespace engine
