/*
 * Follows the value of the object's toggle and redraws the switch on each change. Awake records
 * the knob's place and subscribes, OnSwitch draws either state, and OnDestroy unsubscribes.
 */
#include "ui/widgets/CustomToggle.h"

#include "engine/assets/TypeBuilder.h"

void CustomToggle::Awake() {
    m_Toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    // Has to be read before OnSwitch can move the knob, as both states are derived from it.
    m_HandlePosition = m_UIHandleRectTransform->anchoredPosition();
    m_Toggle->onValueChanged().AddListener(this, &CustomToggle::OnSwitch);
    // A toggle that starts off keeps the background colour the editor gave it.
    if (m_Toggle->isOn()) {
        OnSwitch(true);
    }
}

void CustomToggle::OnDestroy() {
    // The toggle may be gone before this component is, and then there is nothing to unsubscribe
    // from.
    if (m_Toggle) {
        m_Toggle->onValueChanged().RemoveListener(this, &CustomToggle::OnSwitch);
    }
}

void CustomToggle::OnSwitch(bool on) {
    // An off position of (-20, 0) gives (20, 0) when on. Both come from the stored position, so
    // repeated switching does not drift.
    m_UIHandleRectTransform->anchoredPosition(on ? engine::Vector2(-m_HandlePosition.x, -m_HandlePosition.y)
                                                 : m_HandlePosition);
    m_Background->color(on ? m_BackgroundONColor : m_BackgroundOFFColor);
}

void CustomToggle::Reflect(engine::TypeBuilder<CustomToggle>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_Toggle", &CustomToggle::m_Toggle).Private().NotSerialized();
    t.Field("m_UIHandleRectTransform", &CustomToggle::m_UIHandleRectTransform).Private();
    t.Field("m_Background", &CustomToggle::m_Background).Private();
    t.Field("m_BackgroundONColor", &CustomToggle::m_BackgroundONColor).Private();
    t.Field("m_BackgroundOFFColor", &CustomToggle::m_BackgroundOFFColor).Private();
    t.Field("m_HandlePosition", &CustomToggle::m_HandlePosition).Private().NotSerialized();
}
