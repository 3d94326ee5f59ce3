#include "ui/visibility/TweeningAnimationVisibility.h"

#include "engine/assets/TypeBuilder.h"
#include "ui/visibility/AbstractTweeningVisibilityAnimation.h"
#include "ui/visibility/SubscriptionEvent.h"
#include "ui/visibility/VisibilityMethods.h"

TweeningAnimationVisibility::TweeningAnimationVisibility() = default;
TweeningAnimationVisibility::~TweeningAnimationVisibility() = default;

AbstractTweeningVisibilityAnimation& TweeningAnimationVisibility::Animation() const {
    // Required configuration: a missing animation fails with the engine's reference error.
    return *m_TweeningVisibilityAnimation;
}

void TweeningAnimationVisibility::Show() {
    Animation().Show();
}

void TweeningAnimationVisibility::Hide() {
    Animation().Hide();
}

void TweeningAnimationVisibility::ShowImmediately() {
    AbstractTweeningVisibilityAnimation& animation = Animation();
    animation.CompleteRunningAnimation();
    animation.ShowImmediately();
    Raise(onStartShow);
    Raise(onEndShow);
}

void TweeningAnimationVisibility::HideImmediately() {
    AbstractTweeningVisibilityAnimation& animation = Animation();
    animation.CompleteRunningAnimation();
    animation.HideImmediately();
    Raise(onStartHide);
    Raise(onEndHide);
}

void TweeningAnimationVisibility::Raise(const Slot& slot) {
    if (slot) {
        slot->Invoke();
    }
}

Corvane::SubscriptionEvent&
TweeningAnimationVisibility::Relay(Slot& slot,
                                   engine::Event<>& (AbstractTweeningVisibilityAnimation::*source)()) {
    if (!slot) {
        slot = std::make_unique<Corvane::SubscriptionEvent>();
        Corvane::SubscriptionEvent* relayed = slot.get();
        // Bound to this controller: a relay of a controller that has ended is skipped.
        (Animation().*source)().Add(engine::Delegate<void()>::Bound(*this, [relayed] { relayed->Invoke(); }));
    }
    return *slot;
}

Corvane::SubscriptionEvent& TweeningAnimationVisibility::GetOnStartShowEvent() {
    return Relay(onStartShow, &AbstractTweeningVisibilityAnimation::onStartShowAnimation);
}

Corvane::SubscriptionEvent& TweeningAnimationVisibility::GetOnEndShowEvent() {
    return Relay(onEndShow, &AbstractTweeningVisibilityAnimation::onEndShowAnimation);
}

Corvane::SubscriptionEvent& TweeningAnimationVisibility::GetOnStartHideEvent() {
    return Relay(onStartHide, &AbstractTweeningVisibilityAnimation::onStartHideAnimation);
}

Corvane::SubscriptionEvent& TweeningAnimationVisibility::GetOnEndHideEvent() {
    return Relay(onEndHide, &AbstractTweeningVisibilityAnimation::onEndHideAnimation);
}

void TweeningAnimationVisibility::Reflect(engine::TypeBuilder<TweeningAnimationVisibility>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_TweeningVisibilityAnimation", &TweeningAnimationVisibility::m_TweeningVisibilityAnimation)
        .Private();
    Corvane::ReflectVisibilityMethods(t);
}
