#pragma once
#include "engine/assets/DataAsset.h"

namespace engine {

// A sound asset as the engine needs it headless: a name (the file's stem) and a length in seconds.
class AudioClip : public DataAsset {
public:
    AudioClip() = default;
    float length = 0.0f;
    int channels = 2;
    int frequency = 44100;

    static void Reflect(TypeBuilder<AudioClip>& t);
};

} // namespace engine
