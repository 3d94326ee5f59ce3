#pragma once

namespace engine {

// Registers the render layer's components and records (cameras, renderers, particle systems,
// min-max curves, materials) so content can name them. Idempotent.
void RegisterRenderTypes();

} // namespace engine
