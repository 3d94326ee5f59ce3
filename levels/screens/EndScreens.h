#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <cstdint>

namespace engine {
class Button;
class Image;
class ParticleSystem;
class RichText;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane {
class CanvasGroupVisibility;
} // namespace Corvane

// The screen after the last phase: confetti, then (1 s of game time later) the win reward in Standard
// coins and the chapter's advance. A second level-completed event while it waits restarts it, so the
// first never pays; one after the payment pays and advances again. A tap goes to the main scene.
class WinScreen : public engine::Behaviour {
public:
    static constexpr float k_CelebrationWait = 1.0f;
    static constexpr float k_MinimumLoadTime = 0.25f;

    engine::Ref<engine::Button> tapScreenBtn;
    engine::Ref<Corvane::CanvasGroupVisibility> visibility;
    engine::Ref<engine::RichText> rewardCoinsText;
    // The coins fly from this image to the counter's.
    engine::Ref<engine::Image> rewardCoinsImage;
    engine::Ref<engine::Image> coinUIImage;
    engine::Ref<engine::ParticleSystem> leftConfetti;
    engine::Ref<engine::ParticleSystem> rightConfetti;
    engine::Ref<engine::ParticleSystem> rainConfetti;

    // (Re)starts the show: the side confetti and its sound at once, the rest after the wait.
    void Show();

    static void Reflect(engine::TypeBuilder<WinScreen>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelCompleted();
    // Marks at most one step: the first win, then the next finished level.
    void FTUE_OnLevelCompleted();
    void RewardCoin();
    engine::Routine CR_Show();
    void OnTapScreen();

    engine::RoutineHandle showRoutine;
};

// The screen of a lost level: the wave reached, the lose reward, the fail music. The chapter stays
// where it is; a tap replays Gameplay until the first level has been won, then goes to the main scene.
class LoseScreen : public engine::Behaviour {
public:
    static constexpr float k_MinimumLoadTime = 0.25f;

    engine::Ref<engine::Button> tapScreenBtn;
    engine::Ref<Corvane::CanvasGroupVisibility> visibility;
    engine::Ref<engine::RichText> waveAmountTxt;
    engine::Ref<engine::RichText> rewardCoinsText;
    engine::Ref<engine::Image> rewardCoinsImage;
    engine::Ref<engine::Image> coinUIImage;

    // Fades the screen in with the fail music and a heavy haptic.
    void Show();

    static void Reflect(engine::TypeBuilder<LoseScreen>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelFailed();
    void SetWaveOverview();
    void RewardCoin();
    void FTUE_OnLevelFailed();
    void OnTapScreen();
};
