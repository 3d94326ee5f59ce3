/*
 * Fades the background and the canvas group and moves the board along y. Awake records the alpha
 * and height that Show later returns to, so it has to run before any fade or move. Show activates
 * the objects before fading them in, and Hide deactivates them only when its fade-out completes. A
 * missing reference just leaves out its part of the transition.
 */
#include "arena/LeaderboardUI.h"

#include "arena/Leaderboard.h"
#include "arena/LeaderboardManagerSO.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/TweenMath.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweenShortcuts.h"

namespace {

// x is read again at each step, so the tween drives y alone. Both lambdas refer to rect, which
// must outlive the tween.
std::shared_ptr<engine::Tweener<float>> AnchorY(engine::RectTransform& rect, float end, float duration) {
    return engine::TweenProperty<float>(
        rect, [&rect] { return rect.anchoredPosition().y; },
        [&rect](float y) { rect.anchoredPosition(engine::Vector2(rect.anchoredPosition().x, y)); }, end,
        duration);
}

} // namespace

void LeaderboardUI::Awake() {
    if (darkness) darknessAlpha = darkness->color().a;
    if (board) boardStartY = board->anchoredPosition().y;
    if (canvasGroup) canvasGroup->alpha(0.0f);
}

void LeaderboardUI::Start() {
    StartRoutine(OpenAfterFirstFrame());
}

engine::Routine LeaderboardUI::OpenAfterFirstFrame() {
    co_yield engine::WaitForSeconds(k_OpenDelay);
    // Without a canvas group the screen does not open by itself, though Show can still be called
    // directly.
    if (canvasGroup) Show();
}

void LeaderboardUI::Show() {
    if (darkness) {
        darkness->sceneObject().SetActive(true);
        engine::DOFade(*darkness, darknessAlpha, transitionDuration);
    }
    if (canvasGroup) {
        canvasGroup->sceneObject().SetActive(true);
        engine::DOFade(*canvasGroup, 1.0f, transitionDuration);
    }
    if (board) AnchorY(*board, boardStartY, transitionDuration)->SetEase(engine::CurveEase(easeIn));
    // The simulation comes first so that the refresh below sees its results.
    if (leaderboardManagerSO) leaderboardManagerSO->TriggerSimulation();
    if (leaderboard) leaderboard->Refresh();
}

void LeaderboardUI::Hide(float duration) {
    // Only exactly -1 selects the default; any other value is passed on as it is.
    if (duration == -1.0f) duration = transitionDuration;
    if (darkness) {
        engine::Ref<engine::Image> image = darkness;
        // The callback holds its own reference instead of this, and tests it again when the fade
        // ends.
        engine::DOFade(*darkness, 0.0f, duration)->OnComplete([image] {
            if (image) image->sceneObject().SetActive(false);
        });
    }
    if (canvasGroup) {
        engine::Ref<engine::CanvasGroup> group = canvasGroup;
        engine::DOFade(*canvasGroup, 0.0f, duration)->OnComplete([group] {
            if (group) group->sceneObject().SetActive(false);
        });
    }
    // With a board height of 800 and the default offset of 20 the target is y = -820.
    if (board) AnchorY(*board, -(board->rect().height() + boardHiddingOffset), duration)->SetEase(easeOut);
}

void LeaderboardUI::Reflect(engine::TypeBuilder<LeaderboardUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("darkness", &LeaderboardUI::darkness).Private();
    t.Field("board", &LeaderboardUI::board).Private();
    t.Field("transitionDuration", &LeaderboardUI::transitionDuration).Private();
    t.Field("boardHiddingOffset", &LeaderboardUI::boardHiddingOffset).Private();
    t.Field("easeIn", &LeaderboardUI::easeIn).Private();
    t.Field("easeOut", &LeaderboardUI::easeOut).Private();
    t.Field("leaderboardManagerSO", &LeaderboardUI::leaderboardManagerSO).Private();
    t.Field("canvasGroup", &LeaderboardUI::canvasGroup).Private();
    t.Field("leaderboard", &LeaderboardUI::leaderboard).Private();
    // darknessAlpha and boardStartY are not registered above because Awake computes them. A member
    // pointer carries no default argument, so the -1 of Hide is not part of what is registered
    // here.
    t.Method("Show", &LeaderboardUI::Show);
    t.Method("Hide", &LeaderboardUI::Hide);
}
