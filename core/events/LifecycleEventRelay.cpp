/*
 * Turns the engine's lifecycle callbacks into raises of code events and hangs the wired events on
 * these as ordinary handlers. Awake makes all five subscriptions, so a wired event fires from here
 * only once Awake has run.
 */
#include "core/events/LifecycleEventRelay.h"

#include "engine/assets/TypeBuilder.h"

namespace Tessarine::Events {

void LifecycleEventRelay::Awake() {
    onCreated.Add(this, &LifecycleEventRelay::ForwardCreated);
    onEnable.Add(this, &LifecycleEventRelay::ForwardEnable);
    onFirstFrame.Add(this, &LifecycleEventRelay::ForwardFirstFrame);
    onDisable.Add(this, &LifecycleEventRelay::ForwardDisable);
    onDestroy.Add(this, &LifecycleEventRelay::ForwardDestroy);
    // Raised last, because the wired event is reached through the handler added above. A handler
    // that other code adds to onCreated after this point misses this raise.
    onCreated.Invoke(sceneObject());
}

void LifecycleEventRelay::OnEnable() {
    onEnable.Invoke(sceneObject());
}

void LifecycleEventRelay::Start() {
    onFirstFrame.Invoke(sceneObject());
}

void LifecycleEventRelay::OnDisable() {
    onDisable.Invoke(sceneObject());
}

void LifecycleEventRelay::OnDestroy() {
    onDestroy.Invoke(sceneObject());
}

// Only the wired events are registered as fields; the code events take their handlers at run time.
void LifecycleEventRelay::Reflect(engine::TypeBuilder<LifecycleEventRelay>& t) {
    t.Base<engine::Behaviour>();
    t.Field("onCreatedEvent", &LifecycleEventRelay::onCreatedEvent);
    t.Field("onEnableEvent", &LifecycleEventRelay::onEnableEvent);
    t.Field("onFirstFrameEvent", &LifecycleEventRelay::onFirstFrameEvent);
    t.Field("onDisableEvent", &LifecycleEventRelay::onDisableEvent);
    t.Field("onDestroyEvent", &LifecycleEventRelay::onDestroyEvent);
}

} // namespace Tessarine::Events
