#pragma once

namespace engine {

// Registers every type of the presentation layers with the type registry (UI components, input,
// render, animation and audio components, their assets, records and enums), so content can name
// them and their fields. The game executable and the tests that load such content call it.
void RegisterPresentationTypes();

}  // namespace engine
