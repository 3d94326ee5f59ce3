#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/responses/ButtonAnimationResponse.h"

class AnimationConfigSO;

// Shrinks its button to m_MouseDownScale while pressed and grows it back to (1, 1, 1) on release,
// each over the configured duration with the tween engine's default ease.
class ScaleButtonAnimationResponse : public ButtonAnimationResponse {
public:
    engine::Vector3 m_MouseDownScale{0.95f, 0.95f, 0.95f};
    engine::Ref<AnimationConfigSO> m_AnimationConfigSO;

    static void Reflect(engine::TypeBuilder<ScaleButtonAnimationResponse>& t);

protected:
    void OnPointerDown_Internal(engine::PointerEventData& eventData) override;
    void OnPointerUp_Internal(engine::PointerEventData& eventData) override;

private:
    void ScaleTo(const engine::Vector3& scale);
    float Duration() const;
};
