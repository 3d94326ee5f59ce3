#pragma once

namespace engine {

// Registers the virtual cameras, their brain and impulse sources with the type registry.
void RegisterCameraTypes();

} // namespace engine
