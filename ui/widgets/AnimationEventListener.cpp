#include "ui/widgets/AnimationEventListener.h"

#include "engine/assets/TypeBuilder.h"

#include <cstddef>

void AnimationEventListener::Awake() {
    trigger = engine::Ref<AnimationEventTrigger>(GetComponent<AnimationEventTrigger>());
    trigger->OnAnimationEventTriggered.Add(this, &AnimationEventListener::HandleAnimationEventTriggered);
}

void AnimationEventListener::OnDestroy() {
    if (trigger) {
        trigger->OnAnimationEventTriggered.Remove(this,
                                                  &AnimationEventListener::HandleAnimationEventTriggered);
    }
}

void AnimationEventListener::HandleAnimationEventTriggered(AnimationEventTrigger::TriggeredEventData data) {
    // By index: an action may add entries to the list it is fired from.
    for (std::size_t i = 0; i < eventList.size(); ++i) {
        if (eventList[i].eventString == data.stringParam) {
            eventList[i].action.Invoke();
        }
    }
}

void AnimationEventListener::EventTuple::Reflect(engine::TypeBuilder<EventTuple>& t) {
    t.Field("eventString", &EventTuple::eventString);
    t.Field("action", &EventTuple::action);
}

void AnimationEventListener::Reflect(engine::TypeBuilder<AnimationEventListener>& t) {
    t.Base<engine::Behaviour>();
    t.Field("eventList", &AnimationEventListener::eventList);
    t.Field("trigger", &AnimationEventListener::trigger).NotSerialized();
}
