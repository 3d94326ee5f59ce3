#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/widgets/AnimationEventTrigger.h"

#include <string>
#include <vector>

// Turns the animation events relayed by the trigger on its object into wired actions: every entry
// whose text equals the event's (exactly) fires, in list order.
class AnimationEventListener : public engine::Behaviour {
public:
    struct EventTuple {
        std::string eventString;
        engine::WiredEvent<> action;

        static void Reflect(engine::TypeBuilder<EventTuple>& t);
    };

    std::vector<EventTuple> eventList;
    engine::Ref<AnimationEventTrigger> trigger;

    static void Reflect(engine::TypeBuilder<AnimationEventListener>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleAnimationEventTriggered(AnimationEventTrigger::TriggeredEventData data);
};
