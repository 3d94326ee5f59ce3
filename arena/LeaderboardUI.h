#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
template <class T> class TypeBuilder;
} // namespace engine
class Leaderboard;
class LeaderboardManagerSO;

// The leaderboard screen: slides the board in with a darkened background, and each time it is shown
// lets the rivals catch up for the time since the last opening, then refreshes the board. It opens by
// itself 0.01 s after its first frame; Hide is bound to the close control.
class LeaderboardUI : public engine::Behaviour {
public:
    static constexpr float k_OpenDelay = 0.01f;

    virtual void Show();
    // A duration of -1 takes transitionDuration.
    virtual void Hide(float duration = -1.0f);

    static void Reflect(engine::TypeBuilder<LeaderboardUI>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine OpenAfterFirstFrame();

    engine::Ref<engine::Image> darkness;
    engine::Ref<engine::RectTransform> board;
    float transitionDuration = 0.5f;
    float boardHiddingOffset = 20.0f;
    engine::AnimationCurve easeIn;
    engine::Ease easeOut = engine::Ease::InBack;
    engine::Ref<LeaderboardManagerSO> leaderboardManagerSO;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Leaderboard> leaderboard;
    float darknessAlpha = 0.0f; // run time
    float boardStartY = 0.0f;
};
