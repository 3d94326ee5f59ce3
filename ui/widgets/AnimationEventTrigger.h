#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

// Relays the animation events of clips played on its object ("TriggerAnimationEvent" with a text) to
// code: the combat framework applies a hit at the moment a clip marks. The event starts with one
// handler that does nothing, so raising it never needs a test for subscribers.
class AnimationEventTrigger : public engine::Behaviour {
public:
    class TriggeredEventData;
    using Handler = engine::Delegate<void(TriggeredEventData)>;

    AnimationEventTrigger();

    void TriggerAnimationEvent(std::string stringParam);
    // The subscribed handlers, the initial empty one included.
    std::vector<Handler> GetInvocationList() const;

    engine::Event<TriggeredEventData> OnAnimationEventTriggered;

    static void Reflect(engine::TypeBuilder<AnimationEventTrigger>& t);
};

class AnimationEventTrigger::TriggeredEventData {
public:
    TriggeredEventData() = default;
    TriggeredEventData(engine::Ref<AnimationEventTrigger> trigger, std::string param)
        : animationEventTrigger(std::move(trigger)), stringParam(std::move(param)) {}

    engine::Ref<AnimationEventTrigger> animationEventTrigger;
    std::string stringParam;
};
