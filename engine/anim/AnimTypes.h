#pragma once

namespace engine {

// Registers the animation layer's assets and components (clips, controllers, animators) so
// content can name them. Idempotent.
void RegisterAnimTypes();

} // namespace engine
