#pragma once

namespace engine {

// Registers the UI layer's components, assets and records (rect transforms, canvases, graphics,
// layout, controls, scroll views, raycasters, sprites) so content can name them. Idempotent.
void RegisterUiTypes();

} // namespace engine
