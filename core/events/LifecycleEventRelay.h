#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"

namespace Tessarine::Events {

// Relays the moments of its own life (creation, each enabling, the first frame, each disabling,
// destruction): each raises its code event with the scene object, whose first handlers, subscribed
// at creation, fire the wired event of the same moment.
class LifecycleEventRelay : public engine::Behaviour {
public:
    engine::Event<engine::SceneObject&> onCreated;
    engine::Event<engine::SceneObject&> onEnable;
    engine::Event<engine::SceneObject&> onFirstFrame;
    engine::Event<engine::SceneObject&> onDisable;
    engine::Event<engine::SceneObject&> onDestroy;

    engine::WiredEvent<> onCreatedEvent;
    engine::WiredEvent<> onEnableEvent;
    engine::WiredEvent<> onFirstFrameEvent;
    engine::WiredEvent<> onDisableEvent;
    engine::WiredEvent<> onDestroyEvent;

    static void Reflect(engine::TypeBuilder<LifecycleEventRelay>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The forwarders: private, so no code outside can name them to unsubscribe them.
    void ForwardCreated(engine::SceneObject&) { onCreatedEvent.Invoke(); }
    void ForwardEnable(engine::SceneObject&) { onEnableEvent.Invoke(); }
    void ForwardFirstFrame(engine::SceneObject&) { onFirstFrameEvent.Invoke(); }
    void ForwardDisable(engine::SceneObject&) { onDisableEvent.Invoke(); }
    void ForwardDestroy(engine::SceneObject&) { onDestroyEvent.Invoke(); }
};

} // namespace Tessarine::Events
