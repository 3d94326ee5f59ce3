/*
 * Picks the config asset for a show or hide and wraps a tween in a sequence that reports its start
 * and end through the events. A derived class supplies the tween: ConfigFor gives duration and
 * ease, CompleteTransformTweens ends what is running, and PlayInSequence starts the new one.
 * `m_ConfigPair` decides which assets count; the others are ignored even when set.
 */
#include "ui/visibility/AbstractTweeningVisibilityAnimation.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "ui/visibility/WhileAlive.h"

#include <string>

AnimationConfigSO* AbstractTweeningVisibilityAnimation::showAnimationConfigSO() const {
    // Null when the chosen reference is empty: a general pair without a general asset does not
    // fall back to the show asset.
    return (m_ConfigPair == AnimationConfigPair::GeneralConfig ? m_GeneralAnimationConfigSO
                                                               : m_ShowAnimationConfigSO)
        .get();
}

AnimationConfigSO* AbstractTweeningVisibilityAnimation::hideAnimationConfigSO() const {
    return (m_ConfigPair == AnimationConfigPair::GeneralConfig ? m_GeneralAnimationConfigSO
                                                               : m_HideAnimationConfigSO)
        .get();
}

AnimationConfig AbstractTweeningVisibilityAnimation::ConfigFor(bool show) const {
    if (const AnimationConfigSO* config = show ? showAnimationConfigSO() : hideAnimationConfigSO()) {
        return config->animationConfig();
    }
    engine::Log::Error(std::string(TypeName()) + " on \"" + name() + "\" has no " + (show ? "show" : "hide") +
                       " animation config; the default config is used");
    return AnimationConfig{};
}

void AbstractTweeningVisibilityAnimation::CompleteTransformTweens() {
    // Call this before creating a new tween on the transform, or that one is finished too.
    engine::DOKill(transform(), true);
}

void AbstractTweeningVisibilityAnimation::PlayInSequence(const engine::TweenPtr& tween, bool show) {
    engine::SequencePtr sequence = engine::Tweens::Sequence();
    sequence->Join(tween);
    // `show` is captured by value, so both callbacks keep to the direction of this call. They hold
    // a bare `this` and run after the method may have returned, hence WhileAlive.
    sequence->OnStart(Corvane::WhileAlive(
        *this, [this, show] { show ? RaiseStartShowAnimationEvent() : RaiseStartHideAnimationEvent(); }));
    sequence->OnComplete(Corvane::WhileAlive(
        *this, [this, show] { show ? RaiseEndShowAnimationEvent() : RaiseEndHideAnimationEvent(); }));
    sequence->Play();
}

void AbstractTweeningVisibilityAnimation::Reflect(
    engine::TypeBuilder<AbstractTweeningVisibilityAnimation>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_DefaultVisibilityState", &AbstractTweeningVisibilityAnimation::m_DefaultVisibilityState)
        .Protected();
    t.Field("m_ConfigPair", &AbstractTweeningVisibilityAnimation::m_ConfigPair).Private();
    t.Field("m_ShowAnimationConfigSO", &AbstractTweeningVisibilityAnimation::m_ShowAnimationConfigSO)
        .Private()
        .Attribute(DrawIfAttribute("DrawSeparateConfig"));
    t.Field("m_HideAnimationConfigSO", &AbstractTweeningVisibilityAnimation::m_HideAnimationConfigSO)
        .Private()
        .Attribute(DrawIfAttribute("DrawSeparateConfig"));
    t.Field("m_GeneralAnimationConfigSO", &AbstractTweeningVisibilityAnimation::m_GeneralAnimationConfigSO)
        .Private()
        .Attribute(DrawIfAttribute("DrawGeneralConfig"));
}
