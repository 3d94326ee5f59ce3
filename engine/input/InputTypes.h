#pragma once

namespace engine {

// Registers the input layer's components (the event system) so content can name them. Idempotent.
void RegisterInputTypes();

} // namespace engine
