#pragma once
#include "engine/math/Vector3.h"
#include "ui/visibility/AbstractTweeningVisibilityAnimation.h"

// Shown at `m_DestinationLocalScale`, hidden at `m_OriginalLocalScale`; a show starts from the hidden
// scale and a hide from the shown one.
class ScaleTweeningVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
public:
    void Show() override;
    void ShowImmediately() override;
    void Hide() override;
    void HideImmediately() override;
    void CompleteRunningAnimation() override { CompleteTransformTweens(); }

    const engine::Vector3& originalLocalScale() const noexcept { return m_OriginalLocalScale; }
    void originalLocalScale(const engine::Vector3& scale) noexcept { m_OriginalLocalScale = scale; }
    const engine::Vector3& destinationLocalScale() const noexcept { return m_DestinationLocalScale; }
    void destinationLocalScale(const engine::Vector3& scale) noexcept { m_DestinationLocalScale = scale; }

    static void Reflect(engine::TypeBuilder<ScaleTweeningVisibilityAnimation>& t);

private:
    void Animate(bool show);
    void Jump(bool show);

    engine::Vector3 m_OriginalLocalScale{0.0f, 0.0f, 0.0f};
    engine::Vector3 m_DestinationLocalScale{1.0f, 1.0f, 1.0f};
};
