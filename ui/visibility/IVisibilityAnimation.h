#pragma once
#include "engine/base/Event.h"

class AnimationConfigSO;

// A show/hide animation that a visibility controller or a selection response drives: it tells when its
// show and hide start and end, and jumps to either end state with the immediate forms.
class IVisibilityAnimation {
public:
    virtual engine::Event<>& onStartShowAnimation() = 0;
    virtual engine::Event<>& onStartHideAnimation() = 0;
    virtual engine::Event<>& onEndShowAnimation() = 0;
    virtual engine::Event<>& onEndHideAnimation() = 0;
    virtual AnimationConfigSO* showAnimationConfigSO() const = 0;
    virtual AnimationConfigSO* hideAnimationConfigSO() const = 0;
    virtual void Show() = 0;
    virtual void ShowImmediately() = 0;
    virtual void Hide() = 0;
    virtual void HideImmediately() = 0;

protected:
    IVisibilityAnimation() = default;
    IVisibilityAnimation(const IVisibilityAnimation&) = default;
    IVisibilityAnimation& operator=(const IVisibilityAnimation&) = default;
    virtual ~IVisibilityAnimation() = default;
};
