#pragma once

namespace engine {

// Registers the spline records, enum and container with the type registry.
void RegisterSplineTypes();

} // namespace engine
