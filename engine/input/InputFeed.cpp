/*
 * Steps through a shared input script one frame per FeedFrame call; Play and Clear both restart
 * the count, and without a script nothing is fed.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

namespace engine {

void InputFeed::Play(std::shared_ptr<const InputScript> script) {
    EnsureInputSystem();
    s_Script = std::move(script);
    s_Frame = 0;
}

void InputFeed::Clear() {
    s_Script.reset();
    s_Frame = 0;
}

void InputFeed::FeedFrame() {
    if (!s_Script) return;
    s_Script->Feed(s_Frame);
    ++s_Frame;
}

} // namespace engine
