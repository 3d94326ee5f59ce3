#pragma once

namespace engine {

// Registers the audio layer's clip asset and components (sources, listeners) so content can
// name them. Idempotent.
void RegisterAudioTypes();

} // namespace engine
