/*
 * Passes the text of an animation event to the subscribed handlers, paired with a reference to the
 * component that raised it.
 */
#include "ui/widgets/AnimationEventTrigger.h"

#include "engine/assets/TypeBuilder.h"

namespace {

// One handler shared by every trigger: it keeps the event from ever being empty.
void IgnoreTriggeredEvent(AnimationEventTrigger::TriggeredEventData) {}

} // namespace

AnimationEventTrigger::AnimationEventTrigger() {
    OnAnimationEventTriggered.Add(Handler(&IgnoreTriggeredEvent));
}

void AnimationEventTrigger::TriggerAnimationEvent(std::string stringParam) {
    OnAnimationEventTriggered.Invoke(
        TriggeredEventData(engine::Ref<AnimationEventTrigger>(this), std::move(stringParam)));
}

// A count of outside subscribers must leave out the one handler the constructor adds.
std::vector<AnimationEventTrigger::Handler> AnimationEventTrigger::GetInvocationList() const {
    return OnAnimationEventTriggered.GetInvocationList();
}

void AnimationEventTrigger::Reflect(engine::TypeBuilder<AnimationEventTrigger>& t) {
    t.Base<engine::Behaviour>();
    // The registered name is a separate string, so renaming the C++ method does not change it.
    t.Method("TriggerAnimationEvent", &AnimationEventTrigger::TriggerAnimationEvent);
}
