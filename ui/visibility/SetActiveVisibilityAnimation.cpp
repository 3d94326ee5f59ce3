#include "ui/visibility/SetActiveVisibilityAnimation.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"

void SetActiveVisibilityAnimation::Change(bool show, bool raiseEvents) {
    const VisibilityState state = show ? VisibilityState::Visible : VisibilityState::Hidden;
    if (m_DefaultVisibilityState == state) {
        return;
    }
    m_DefaultVisibilityState = state;
    if (raiseEvents) {
        show ? RaiseStartShowAnimationEvent() : RaiseStartHideAnimationEvent();
    }
    sceneObject().SetActive(show);
    if (raiseEvents) {
        show ? RaiseEndShowAnimationEvent() : RaiseEndHideAnimationEvent();
    }
}

void SetActiveVisibilityAnimation::Reflect(engine::TypeBuilder<SetActiveVisibilityAnimation>& t) {
    t.Base<AbstractTweeningVisibilityAnimation>();
}
