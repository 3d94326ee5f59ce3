#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/visibility/EZAnimBase.h"
#include "ui/visibility/IUIVisibilityController.h"

// Shows and hides by playing value animations: the show animation forward, and for a hide the hide
// animation, or the show animation backward when there is none. Start events are raised during the
// call; end events when the animation completes (at once for a zero duration, never when the play is
// cancelled or the animation's object is inactive).
class EZAnimVisibility : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    void Show() final;
    void Hide() final;
    void ShowImmediately() final;
    void HideImmediately() final;
    Corvane::SubscriptionEvent& GetOnStartShowEvent() final { return onStartShow; }
    Corvane::SubscriptionEvent& GetOnEndShowEvent() final { return onEndShow; }
    Corvane::SubscriptionEvent& GetOnStartHideEvent() final { return onStartHide; }
    Corvane::SubscriptionEvent& GetOnEndHideEvent() final { return onEndHide; }

    bool showByDefault() const noexcept { return m_ShowByDefault; }
    void showByDefault(bool value) noexcept { m_ShowByDefault = value; }
    void showAnim(engine::Ref<EZAnimBase> anim) { m_ShowAnim = std::move(anim); }
    void hideAnim(engine::Ref<EZAnimBase> anim) { m_HideAnim = std::move(anim); }

    static void Reflect(engine::TypeBuilder<EZAnimVisibility>& t);

protected:
    void Awake() override;

private:
    EZAnimBase::Callback Raiser(Corvane::SubscriptionEvent& event) const;

    Corvane::SubscriptionEvent onStartShow;
    Corvane::SubscriptionEvent onEndShow;
    Corvane::SubscriptionEvent onStartHide;
    Corvane::SubscriptionEvent onEndHide;
    bool m_ShowByDefault = false;
    engine::Ref<EZAnimBase> m_ShowAnim; // required
    engine::Ref<EZAnimBase> m_HideAnim;
};
