#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/visibility/IUIVisibilityController.h"

#include <memory>

class AbstractTweeningVisibilityAnimation;

namespace Corvane {
class SubscriptionEvent;
} // namespace Corvane

// Shows and hides through an exchangeable tweened animation component, relaying its events. Each event
// is made, and starts relaying, when it is first asked for. The immediate forms jump the animation to
// its end state (finishing a running one first) and raise start, then end, during the call.
class TweeningAnimationVisibility : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    TweeningAnimationVisibility();
    ~TweeningAnimationVisibility() override;

    void Show() final;
    void Hide() final;
    void ShowImmediately() final;
    void HideImmediately() final;
    Corvane::SubscriptionEvent& GetOnStartShowEvent() final;
    Corvane::SubscriptionEvent& GetOnEndShowEvent() final;
    Corvane::SubscriptionEvent& GetOnStartHideEvent() final;
    Corvane::SubscriptionEvent& GetOnEndHideEvent() final;

    const engine::Ref<AbstractTweeningVisibilityAnimation>& animation() const noexcept {
        return m_TweeningVisibilityAnimation;
    }
    void animation(engine::Ref<AbstractTweeningVisibilityAnimation> value) {
        m_TweeningVisibilityAnimation = std::move(value);
    }

    static void Reflect(engine::TypeBuilder<TweeningAnimationVisibility>& t);

private:
    using Slot = std::unique_ptr<Corvane::SubscriptionEvent>;
    Corvane::SubscriptionEvent& Relay(Slot& slot,
                                      engine::Event<>& (AbstractTweeningVisibilityAnimation::*source)());
    AbstractTweeningVisibilityAnimation& Animation() const;
    static void Raise(const Slot& slot);

    Slot onStartShow;
    Slot onEndShow;
    Slot onStartHide;
    Slot onEndHide;
    engine::Ref<AbstractTweeningVisibilityAnimation> m_TweeningVisibilityAnimation;
};
