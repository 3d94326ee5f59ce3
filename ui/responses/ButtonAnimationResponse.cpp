/*
 * Gates pointer presses for button animations: the final handlers ask isInteractable and only then
 * call the _Internal hooks, so a subclass cannot bypass the check.
 */
#include "ui/responses/ButtonAnimationResponse.h"

#include "engine/assets/TypeBuilder.h"

void ButtonAnimationResponse::OnPointerDown(engine::PointerEventData& eventData) {
    if (isInteractable()) {
        OnPointerDown_Internal(eventData);
    }
}

void ButtonAnimationResponse::OnPointerUp(engine::PointerEventData& eventData) {
    if (isInteractable()) {
        OnPointerUp_Internal(eventData);
    }
}

bool ButtonAnimationResponse::isInteractable() const {
    // The button is tested first: without one the answer is false and the later calls are not
    // reached.
    return m_Button && m_Button->interactable() && m_Button->enabled();
}

void ButtonAnimationResponse::OnValidate() {
    // A button already assigned, even one on another object, is kept.
    if (!m_Button) {
        m_Button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    }
}

void ButtonAnimationResponse::Reflect(engine::TypeBuilder<ButtonAnimationResponse>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_Button", &ButtonAnimationResponse::m_Button).Protected();
}
