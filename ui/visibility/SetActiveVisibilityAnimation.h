#pragma once
#include "ui/visibility/AbstractTweeningVisibilityAnimation.h"

// Shows by activating its own scene object and hides by deactivating it. The change has no length, so
// the animated forms raise their start and end events around it, during the call; the immediate forms
// raise none, as the other kinds' immediate forms do.
class SetActiveVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
public:
    void Show() override { Change(true, true); }
    void ShowImmediately() override { Change(true, false); }
    void Hide() override { Change(false, true); }
    void HideImmediately() override { Change(false, false); }

    static void Reflect(engine::TypeBuilder<SetActiveVisibilityAnimation>& t);

private:
    void Change(bool show, bool raiseEvents);
};
