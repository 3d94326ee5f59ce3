/*
 * Scales the button from the hooks that the base class calls for accepted presses. Both hooks go
 * through ScaleTo, which replaces the running tween with one to the new target, timed by Duration.
 */
#include "ui/responses/ScaleButtonAnimationResponse.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/visibility/AnimationConfig.h"
#include "ui/visibility/AnimationConfigSO.h"

void ScaleButtonAnimationResponse::OnPointerDown_Internal(engine::PointerEventData&) {
    ScaleTo(m_MouseDownScale);
}

void ScaleButtonAnimationResponse::OnPointerUp_Internal(engine::PointerEventData&) {
    ScaleTo(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void ScaleButtonAnimationResponse::ScaleTo(const engine::Vector3& scale) {
    // A press cuts the release short where it is (and the other way round), without jumping to its end.
    engine::DOKill(transform(), false);
    // The target is absolute, so quick repeated presses cannot add up; the tween takes the full
    // duration even when little distance is left.
    engine::DOScale(transform(), scale, Duration());
}

float ScaleButtonAnimationResponse::Duration() const {
    if (m_AnimationConfigSO) {
        return m_AnimationConfigSO->duration();
    }
    // Logged at each press and release that lacks a config, as the fallback is not remembered.
    engine::Log::Error("ScaleButtonAnimationResponse on \"" + name() +
                       "\" has no animation config; the default one serves");
    return AnimationConfig().duration();
}

void ScaleButtonAnimationResponse::Reflect(engine::TypeBuilder<ScaleButtonAnimationResponse>& t) {
    t.Base<ButtonAnimationResponse>();
    t.Field("m_MouseDownScale", &ScaleButtonAnimationResponse::m_MouseDownScale).Private();
    t.Field("m_AnimationConfigSO", &ScaleButtonAnimationResponse::m_AnimationConfigSO).Private();
}
