#pragma once
#include <string>

namespace engine {

// A sound asset as the engine needs it headless: a name and a length in seconds.
struct AudioClip {
    std::string name;
    float length = 0.0f;
    int channels = 2;
    int frequency = 44100;
};

}  // namespace engine
