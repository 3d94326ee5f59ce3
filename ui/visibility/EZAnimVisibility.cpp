/*
 * Turns show and hide calls into plays or jumps of the wired animations and raises the events
 * around them. The immediate forms raise the start event, set the end state and raise the end
 * event within the call, while the animated ones pass the end event on as the play's completion
 * callback. Awake uses the immediate forms, so it raises events too.
 */
#include "ui/visibility/EZAnimVisibility.h"

#include "engine/assets/TypeBuilder.h"
#include "ui/visibility/VisibilityMethods.h"
#include "ui/visibility/WhileAlive.h"

void EZAnimVisibility::Awake() {
    if (m_ShowByDefault) {
        ShowImmediately();
    } else {
        HideImmediately();
    }
}

// The lambda refers to an event that is a member of this controller, so it must not run once the
// controller is gone.
EZAnimBase::Callback EZAnimVisibility::Raiser(Corvane::SubscriptionEvent& event) const {
    return Corvane::WhileAlive(*this, [&event] { event.Invoke(); });
}

void EZAnimVisibility::ShowImmediately() {
    onStartShow.Invoke();
    m_ShowAnim->SetToEnd();
    onEndShow.Invoke();
}

void EZAnimVisibility::HideImmediately() {
    onStartHide.Invoke();
    if (EZAnimBase* hide = m_HideAnim.get()) {
        hide->SetToEnd();
    } else {
        m_ShowAnim->SetToStart();
    }
    onEndHide.Invoke();
}

void EZAnimVisibility::Show() {
    onStartShow.Invoke();
    m_ShowAnim->Play(Raiser(onEndShow));
}

void EZAnimVisibility::Hide() {
    onStartHide.Invoke();
    if (EZAnimBase* hide = m_HideAnim.get()) {
        hide->Play(Raiser(onEndHide));
    } else {
        m_ShowAnim->InversePlay(Raiser(onEndHide));
    }
}

void EZAnimVisibility::Reflect(engine::TypeBuilder<EZAnimVisibility>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_ShowByDefault", &EZAnimVisibility::m_ShowByDefault).Private();
    t.Field("m_ShowAnim", &EZAnimVisibility::m_ShowAnim).Private();
    t.Field("m_HideAnim", &EZAnimVisibility::m_HideAnim).Private();
    Corvane::ReflectVisibilityMethods(t);
}
