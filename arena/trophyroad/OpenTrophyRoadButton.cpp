/*
 * Shows the state of the trophy road on its button. Awake prepares the text and subscribes to the
 * closing event, Start launches a routine for the first refresh, and both that routine and the
 * event end in UpdateView. UpdateView reads everything anew from the road asset, so it can be
 * called again at any time after Awake.
 */
#include "arena/trophyroad/OpenTrophyRoadButton.h"

#include "arena/trophyroad/TrophyRoadEventCode.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "core/events/GameEventHandler.h"
#include "core/helpers/ExtensionMethods.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Graphic.h"
#include "ui/text/ReplacePlaceholder.h"

namespace Corvane::PvP::TrophyRoad {

using Tessarine::Events::GameEventHandler;

void OpenTrophyRoadButton::Awake() {
    currentMedalsText.Init();
    GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                     &OpenTrophyRoadButton::HandleTrophyRoadClosed);
}

void OpenTrophyRoadButton::OnDestroy() {
    // Must name the same event, object and method as the registration in Awake, so that the
    // closing event no longer calls a destroyed button.
    GameEventHandler::RemoveActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                        &OpenTrophyRoadButton::HandleTrophyRoadClosed);
}

void OpenTrophyRoadButton::Start() {
    StartRoutine(UpdateAfterFirstFrame());
}

engine::Routine OpenTrophyRoadButton::UpdateAfterFirstFrame() {
    co_yield engine::WaitForSeconds(k_FirstUpdateDelay);
    // Resumes in the frame after the delay has run out, not in the same one.
    co_yield engine::NextFrame{};
    UpdateView();
}

void OpenTrophyRoadButton::UpdateView() {
    if (!trophyRoadSO) return;
    float current = 0.0f;
    float highest = 0.0f;
    if (!trophyRoadSO->TryGetHighestArenaProgressValues(current, highest)) {
        // A failed query may have left partial values, so both bars are set back to empty.
        current = 0.0f;
        highest = 0.0f;
    }
    if (currentProgressImage) currentProgressImage->fillAmount(current);
    if (highestAchievedProgressImage) highestAchievedProgressImage->fillAmount(highest);
    // Starts from the template rather than the text on show, where an earlier refresh has already
    // replaced "{value}".
    currentMedalsText.SetText(
        ReplacePlaceholder(currentMedalsText.blueprintText(), "{value}",
                           ExtensionMethods::ToRoundedText(trophyRoadSO->CurrentMedals())));
    const int claimable = trophyRoadSO->GetClaimableCount();
    // The badge is reached through this text's parent, so without the text there is nothing to
    // switch.
    if (!claimableCountText) return;
    // The badge follows the count both ways, so it comes back once a new reward can be claimed.
    if (engine::Transform* badge = claimableCountText->transform().parent())
        badge->sceneObject().SetActive(claimable > 0);
    // At zero the old number stays in the hidden badge; it is overwritten when the count rises
    // again.
    if (claimable > 0) claimableCountText->text(engine::ToText(claimable));
}

void OpenTrophyRoadButton::Reflect(engine::TypeBuilder<OpenTrophyRoadButton>& t) {
    t.Base<engine::Behaviour>();
    t.Field("currentMedalsText", &OpenTrophyRoadButton::currentMedalsText).Private();
    t.Field("currentProgressImage", &OpenTrophyRoadButton::currentProgressImage).Private();
    t.Field("highestAchievedProgressImage", &OpenTrophyRoadButton::highestAchievedProgressImage).Private();
    t.Field("trophyRoadSO", &OpenTrophyRoadButton::trophyRoadSO).Private();
    t.Field("claimableCountText", &OpenTrophyRoadButton::claimableCountText).Private();
}

} // namespace Corvane::PvP::TrophyRoad
