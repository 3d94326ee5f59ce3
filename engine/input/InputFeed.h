#pragma once
#include <memory>

namespace engine {

class InputScript;

// The input script the headless player (or a test) plays: each frame's events are fed before the
// frame's input is read. Frames count from 0 at the first frame after Play.
struct InputFeed {
    static void Play(std::shared_ptr<const InputScript> script);
    static void Clear();
    // Runs in the input phase.
    static void FeedFrame();
    static int frame() { return s_Frame; }

private:
    static inline std::shared_ptr<const InputScript> s_Script;
    static inline int s_Frame = 0;
};

} // namespace engine
