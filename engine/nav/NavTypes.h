#pragma once

namespace engine {

// Registers the navigation surfaces and agents with the type registry.
void RegisterNavTypes();

} // namespace engine
