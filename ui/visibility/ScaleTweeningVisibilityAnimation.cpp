#include "ui/visibility/ScaleTweeningVisibilityAnimation.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/visibility/AnimationConfigExtensions.h"

namespace {

VisibilityState StateOf(bool show) {
    return show ? VisibilityState::Visible : VisibilityState::Hidden;
}

} // namespace

void ScaleTweeningVisibilityAnimation::Show() {
    Animate(true);
}
void ScaleTweeningVisibilityAnimation::Hide() {
    Animate(false);
}
void ScaleTweeningVisibilityAnimation::ShowImmediately() {
    Jump(true);
}
void ScaleTweeningVisibilityAnimation::HideImmediately() {
    Jump(false);
}

void ScaleTweeningVisibilityAnimation::Animate(bool show) {
    if (m_DefaultVisibilityState == StateOf(show)) {
        return;
    }
    m_DefaultVisibilityState = StateOf(show);
    CompleteTransformTweens();
    transform().localScale(show ? m_OriginalLocalScale : m_DestinationLocalScale);
    const AnimationConfig config = ConfigFor(show);
    auto tween = engine::DOScale(transform(), show ? m_DestinationLocalScale : m_OriginalLocalScale,
                                 config.duration());
    AnimationConfigExtensions::SetEase(tween, config);
    PlayInSequence(tween, show);
}

void ScaleTweeningVisibilityAnimation::Jump(bool show) {
    if (m_DefaultVisibilityState == StateOf(show)) {
        return;
    }
    m_DefaultVisibilityState = StateOf(show);
    CompleteTransformTweens();
    transform().localScale(show ? m_DestinationLocalScale : m_OriginalLocalScale);
}

void ScaleTweeningVisibilityAnimation::Reflect(engine::TypeBuilder<ScaleTweeningVisibilityAnimation>& t) {
    t.Base<AbstractTweeningVisibilityAnimation>();
    t.Field("m_OriginalLocalScale", &ScaleTweeningVisibilityAnimation::m_OriginalLocalScale).Private();
    t.Field("m_DestinationLocalScale", &ScaleTweeningVisibilityAnimation::m_DestinationLocalScale).Private();
}
