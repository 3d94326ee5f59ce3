#include "ui/visibility/TranslateTweeningVisibilityAnimation.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "ui/visibility/AnimationConfigExtensions.h"

#include <string>

namespace {

VisibilityState StateOf(bool show) {
    return show ? VisibilityState::Visible : VisibilityState::Hidden;
}

} // namespace

engine::RectTransform* TranslateTweeningVisibilityAnimation::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(&transform());
}

bool TranslateTweeningVisibilityAnimation::CanMove() const {
    if (m_PositionProperty != PositionProperty::AnchoredPosition || rectTransform() != nullptr) {
        return true;
    }
    engine::Log::Error("TranslateTweeningVisibilityAnimation on \"" + name() +
                       "\" moves an anchored position, but its transform is no RectTransform");
    return false;
}

engine::Vector3 TranslateTweeningVisibilityAnimation::ChosenPosition() const {
    switch (m_PositionProperty) {
    case PositionProperty::WoldPosition:
        return transform().position();
    case PositionProperty::AnchoredPosition:
        return rectTransform()->anchoredPosition3D();
    case PositionProperty::LocalPosition:
        break;
    }
    return transform().localPosition();
}

void TranslateTweeningVisibilityAnimation::PlaceAt(const engine::Vector3& position) {
    switch (m_PositionProperty) {
    case PositionProperty::WoldPosition:
        transform().position(position);
        return;
    case PositionProperty::AnchoredPosition:
        rectTransform()->anchoredPosition3D(position);
        return;
    case PositionProperty::LocalPosition:
        break;
    }
    transform().localPosition(position);
}

engine::TweenPtr TranslateTweeningVisibilityAnimation::MoveTo(const engine::Vector3& position,
                                                              float duration) {
    switch (m_PositionProperty) {
    case PositionProperty::WoldPosition:
        return engine::DOMove(transform(), position, duration);
    case PositionProperty::AnchoredPosition:
        return engine::DOAnchorPos3D(*rectTransform(), position, duration);
    case PositionProperty::LocalPosition:
        break;
    }
    return engine::DOLocalMove(transform(), position, duration);
}

void TranslateTweeningVisibilityAnimation::Show() {
    Animate(true);
}
void TranslateTweeningVisibilityAnimation::Hide() {
    Animate(false);
}
void TranslateTweeningVisibilityAnimation::ShowImmediately() {
    Jump(true);
}
void TranslateTweeningVisibilityAnimation::HideImmediately() {
    Jump(false);
}

void TranslateTweeningVisibilityAnimation::Animate(bool show) {
    if (m_DefaultVisibilityState == StateOf(show) || !CanMove()) {
        return;
    }
    m_DefaultVisibilityState = StateOf(show);
    CompleteTransformTweens();
    PlaceAt(show ? m_OriginalPosition : m_DestinationPosition);
    const AnimationConfig config = ConfigFor(show);
    const engine::TweenPtr tween =
        MoveTo(show ? m_DestinationPosition : m_OriginalPosition, config.duration());
    AnimationConfigExtensions::SetEase(*tween, config);
    PlayInSequence(tween, show);
}

void TranslateTweeningVisibilityAnimation::Jump(bool show) {
    if (m_DefaultVisibilityState == StateOf(show) || !CanMove()) {
        return;
    }
    m_DefaultVisibilityState = StateOf(show);
    CompleteTransformTweens();
    PlaceAt(show ? m_DestinationPosition : m_OriginalPosition);
}

void TranslateTweeningVisibilityAnimation::OnValidate() {
    const engine::Vector3 zero{0.0f, 0.0f, 0.0f};
    if (!engine::Vector3::Approximately(m_OriginalPosition, zero) ||
        !engine::Vector3::Approximately(m_DestinationPosition, zero) ||
        (m_PositionProperty == PositionProperty::AnchoredPosition && rectTransform() == nullptr)) {
        return;
    }
    m_OriginalPosition = ChosenPosition();
    m_DestinationPosition = m_OriginalPosition;
}

void TranslateTweeningVisibilityAnimation::Reflect(
    engine::TypeBuilder<TranslateTweeningVisibilityAnimation>& t) {
    t.Base<AbstractTweeningVisibilityAnimation>();
    t.Field("m_PositionProperty", &TranslateTweeningVisibilityAnimation::m_PositionProperty).Private();
    t.Field("m_OriginalPosition", &TranslateTweeningVisibilityAnimation::m_OriginalPosition).Private();
    t.Field("m_DestinationPosition", &TranslateTweeningVisibilityAnimation::m_DestinationPosition).Private();
}
