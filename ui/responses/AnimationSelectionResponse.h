/*
 * Declares a selection response that hands its feedback to one visibility animation,
 * forward-declared so that includers need not pull in its header.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/responses/ISelectionResponse.h"

class AbstractTweeningVisibilityAnimation;

// Shows its animation on select and hides it on deselect.
class AnimationSelectionResponse : public engine::Behaviour, public ISelectionResponse {
public:
    void Select(bool isForceSelect) override;
    void Deselect() override;

    // Both handlers dereference it, so it must be set before the first selection.
    engine::Ref<AbstractTweeningVisibilityAnimation> m_TweeningVisibilityAnimation;

    static void Reflect(engine::TypeBuilder<AnimationSelectionResponse>& t);
};
