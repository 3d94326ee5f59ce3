/*
 * Passes selection on to a visibility animation, with Select calling Show and Deselect calling
 * Hide; no selection state is kept here.
 */
#include "ui/responses/AnimationSelectionResponse.h"

#include "engine/assets/TypeBuilder.h"
#include "ui/visibility/AbstractTweeningVisibilityAnimation.h"

// The flag is ignored, so a selection made by code animates too.
void AnimationSelectionResponse::Select(bool) {
    m_TweeningVisibilityAnimation->Show();
}

void AnimationSelectionResponse::Deselect() {
    m_TweeningVisibilityAnimation->Hide();
}

void AnimationSelectionResponse::Reflect(engine::TypeBuilder<AnimationSelectionResponse>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_TweeningVisibilityAnimation", &AnimationSelectionResponse::m_TweeningVisibilityAnimation)
        .Private();
}
