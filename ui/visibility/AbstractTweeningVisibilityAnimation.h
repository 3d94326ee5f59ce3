#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "ui/visibility/AnimationConfigSO.h"
#include "ui/visibility/IVisibilityAnimation.h"
#include "ui/visibility/VisibilityState.h"

#include <cstdint>

// A show/hide animation of the component's own transform, configured by animation config assets. It
// ignores an operation that asks for the state it is already in, and completes the transform's running
// tweens before a new one, so an interrupted animation jumps to its end (and raises its end event).
// `m_DefaultVisibilityState` is set to how the panel is authored and then holds the current state.
class AbstractTweeningVisibilityAnimation : public engine::Behaviour, public IVisibilityAnimation {
public:
    enum class AnimationConfigPair : std::uint8_t { SeparateConfig = 0, GeneralConfig = 1 };

    engine::Event<>& onStartShowAnimation() final { return m_OnStartShowAnimation; }
    engine::Event<>& onStartHideAnimation() final { return m_OnStartHideAnimation; }
    engine::Event<>& onEndShowAnimation() final { return m_OnEndShowAnimation; }
    engine::Event<>& onEndHideAnimation() final { return m_OnEndHideAnimation; }
    // The general config when the pair is general, else the show (hide) config.
    AnimationConfigSO* showAnimationConfigSO() const final;
    AnimationConfigSO* hideAnimationConfigSO() const final;

    void Show() override = 0;
    void ShowImmediately() override = 0;
    void Hide() override = 0;
    void HideImmediately() override = 0;
    // Jumps a running animation to its end (raising its end event), so that an operation that must
    // end at once finds nothing left running. Kinds without tweens have nothing to finish.
    virtual void CompleteRunningAnimation() {}

    VisibilityState visibilityState() const noexcept { return m_DefaultVisibilityState; }
    void visibilityState(VisibilityState state) noexcept { m_DefaultVisibilityState = state; }
    AnimationConfigPair configPair() const noexcept { return m_ConfigPair; }
    void configPair(AnimationConfigPair pair) noexcept { m_ConfigPair = pair; }
    void showAnimationConfig(engine::Ref<AnimationConfigSO> config) {
        m_ShowAnimationConfigSO = std::move(config);
    }
    void hideAnimationConfig(engine::Ref<AnimationConfigSO> config) {
        m_HideAnimationConfigSO = std::move(config);
    }
    void generalAnimationConfig(engine::Ref<AnimationConfigSO> config) {
        m_GeneralAnimationConfigSO = std::move(config);
    }

    static void Reflect(engine::TypeBuilder<AbstractTweeningVisibilityAnimation>& t);

protected:
    AbstractTweeningVisibilityAnimation() = default;

    virtual void RaiseStartShowAnimationEvent() { Raise(m_OnStartShowAnimation); }
    virtual void RaiseStartHideAnimationEvent() { Raise(m_OnStartHideAnimation); }
    virtual void RaiseEndShowAnimationEvent() { Raise(m_OnEndShowAnimation); }
    virtual void RaiseEndHideAnimationEvent() { Raise(m_OnEndHideAnimation); }

    // The config of a show (or hide). A missing config asset is a content error: it is logged and the
    // default config serves.
    AnimationConfig ConfigFor(bool show) const;
    // Completes and kills the tweens of this component's transform.
    void CompleteTransformTweens();
    // Plays `tween` in a sequence whose start and completion raise the show (or hide) events.
    void PlayInSequence(const engine::TweenPtr& tween, bool show);

    VisibilityState m_DefaultVisibilityState = VisibilityState::Visible;

private:
    static void Raise(const engine::Event<>& event) {
        if (event.HasHandlers()) {
            event.Invoke();
        }
    }

    engine::Event<> m_OnStartShowAnimation;
    engine::Event<> m_OnStartHideAnimation;
    engine::Event<> m_OnEndShowAnimation;
    engine::Event<> m_OnEndHideAnimation;
    AnimationConfigPair m_ConfigPair = AnimationConfigPair::SeparateConfig;
    engine::Ref<AnimationConfigSO> m_ShowAnimationConfigSO;
    engine::Ref<AnimationConfigSO> m_HideAnimationConfigSO;
    engine::Ref<AnimationConfigSO> m_GeneralAnimationConfigSO;
};

ZR_ENUM(AbstractTweeningVisibilityAnimation::AnimationConfigPair,
        "AbstractTweeningVisibilityAnimation::AnimationConfigPair", SeparateConfig, GeneralConfig)
