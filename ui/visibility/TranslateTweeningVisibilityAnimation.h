#pragma once
#include "engine/base/Enum.h"
#include "engine/math/Vector3.h"
#include "ui/visibility/AbstractTweeningVisibilityAnimation.h"

#include <cstdint>

namespace engine {
class RectTransform;
} // namespace engine

// Shown with the chosen position at `m_DestinationPosition`, hidden at `m_OriginalPosition`. The
// position is the transform's local or world position, or the 3D anchored position of its UI rectangle.
class TranslateTweeningVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
public:
    // `WoldPosition` is the world position; content names it so.
    enum class PositionProperty : std::uint8_t { LocalPosition = 0, WoldPosition = 1, AnchoredPosition = 2 };

    void Show() override;
    void ShowImmediately() override;
    void Hide() override;
    void HideImmediately() override;
    void CompleteRunningAnimation() override { CompleteTransformTweens(); }

    PositionProperty positionProperty() const noexcept { return m_PositionProperty; }
    void positionProperty(PositionProperty property) noexcept { m_PositionProperty = property; }
    const engine::Vector3& originalPosition() const noexcept { return m_OriginalPosition; }
    void originalPosition(const engine::Vector3& position) noexcept { m_OriginalPosition = position; }
    const engine::Vector3& destinationPosition() const noexcept { return m_DestinationPosition; }
    void destinationPosition(const engine::Vector3& position) noexcept { m_DestinationPosition = position; }

    static void Reflect(engine::TypeBuilder<TranslateTweeningVisibilityAnimation>& t);

protected:
    // Two zero positions are taken from where the panel is authored.
    void OnValidate() override;

private:
    engine::RectTransform* rectTransform() const;
    // False (with an error log) when the anchored position is chosen and the transform is no UI rectangle.
    bool CanMove() const;
    engine::Vector3 ChosenPosition() const;
    void PlaceAt(const engine::Vector3& position);
    engine::TweenPtr MoveTo(const engine::Vector3& position, float duration);
    void Animate(bool show);
    void Jump(bool show);

    PositionProperty m_PositionProperty = PositionProperty::LocalPosition;
    engine::Vector3 m_OriginalPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 m_DestinationPosition{0.0f, 0.0f, 0.0f};
};

ZR_ENUM(TranslateTweeningVisibilityAnimation::PositionProperty,
        "TranslateTweeningVisibilityAnimation::PositionProperty", LocalPosition, WoldPosition,
        AnchoredPosition)
