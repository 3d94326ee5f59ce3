/*
 * Replays an input script one frame per FeedFrame call, counting from zero after each Play, and
 * does nothing without a script.
 */
#include "engine/ui/InputFeed.h"

#include "engine/input/InputScript.h"
#include "engine/ui/UiSystems.h"

namespace engine {

void InputFeed::Play(std::shared_ptr<const InputScript> script) {
    EnsureUiSystems();
    script_ = std::move(script);
    frame_ = 0;
}

void InputFeed::Clear() {
    script_.reset();
    frame_ = 0;
}

void InputFeed::FeedFrame() {
    if (!script_) return;
    script_->Feed(frame_);
    ++frame_;
}

}  // namespace engine
