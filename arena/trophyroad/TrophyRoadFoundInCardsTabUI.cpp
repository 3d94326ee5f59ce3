/*
 * Drives the shared part of the cards tab: arena header, locked look, cell size and medal
 * progress. Setup stores the road and the two sections that the later calls read. Creating the
 * entries is left to the derived kinds, and the lock and expand calls are then passed on to those
 * entries.
 */
#include "arena/trophyroad/TrophyRoadFoundInCardsTabUI.h"

#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "items/ItemSOExtensions.h"
#include "ui/widgets/GrayscaleUI.h"

namespace Corvane::PvP::TrophyRoad {

void TrophyRoadFoundInCardsTabUI::Awake() {
    if (gridLayoutGroup) defaultCellSize = gridLayoutGroup->cellSize;
    // Expanding changes only the cell width. A default cell of 200 by 150 with an expand width of
    // 400 becomes 400 by 150.
    expandCellSize = engine::Vector2(expandCellWidth, defaultCellSize.y);
}

void TrophyRoadFoundInCardsTabUI::Setup(engine::Ref<TrophyRoadSO> road,
                                        std::shared_ptr<TrophyRoadSO::ArenaSection> current,
                                        std::shared_ptr<TrophyRoadSO::ArenaSection> next) {
    trophyRoadSO = std::move(road);
    currentSection = std::move(current);
    nextSection = std::move(next);
    // The sections are stored before this exit, so the progress view can use them even when the
    // header stays unfilled.
    if (!currentSection || !currentSection->arenaSO) return;
    const PvPArenaSO& arena = *currentSection->arenaSO;
    if (arenaBackgroundImage) arenaBackgroundImage->sprite(ItemSOExtensions::GetThumbnailImage(arena));
    if (arenaIndexText) arenaIndexText->text(engine::ToText(arena.index() + 1));
}

void TrophyRoadFoundInCardsTabUI::SetLocked(bool isLocked) {
    if (grayscaleUI) grayscaleUI->SetGrayscale(isLocked);
    // Only entries that already exist are reached, so this has to be called after the entries are
    // generated.
    for (const auto& entry : m_CardUIs)
        if (entry) entry->SetLocked(isLocked);
}

void TrophyRoadFoundInCardsTabUI::SetExpanding(bool shouldExpand) {
    // The last arena has nothing to progress towards, so its progress view stays hidden even when
    // expanded.
    const bool showProgress = shouldExpand && nextSection != nullptr;
    // The numbers are refreshed before the view is shown, so it does not appear with values from
    // an earlier expansion.
    if (showProgress) UpdateProgressView();
    if (progressView) progressView->SetActive(showProgress);
    if (gridLayoutGroup) gridLayoutGroup->cellSize = shouldExpand ? expandCellSize : defaultCellSize;
    for (const auto& entry : m_CardUIs)
        if (entry) entry->SetExpanding(shouldExpand);
}

// Both fills use the same range, from this arena's requirement to the next one's, and the two
// labels show its ends. Missing sections or a missing road count as 0.
void TrophyRoadFoundInCardsTabUI::UpdateProgressView() {
    const float a = currentSection ? currentSection->GetRequiredMedals() : 0.0f;
    const float b = nextSection ? nextSection->GetRequiredMedals() : 0.0f;
    const float current = trophyRoadSO ? trophyRoadSO->CurrentMedals() : 0.0f;
    const float highest = trophyRoadSO ? trophyRoadSO->HighestAchievedMedals() : 0.0f;
    if (currentFill) currentFill->fillAmount(TrophyRoadSO::Progress(current, a, b));
    if (highestAchievedFill) highestAchievedFill->fillAmount(TrophyRoadSO::Progress(highest, a, b));
    if (currentRequiredMedalsText) currentRequiredMedalsText->text(engine::ToText(a));
    if (nextRequiredMedalsText) nextRequiredMedalsText->text(engine::ToText(b));
}

void TrophyRoadFoundInCardsTabUI::Reflect(engine::TypeBuilder<TrophyRoadFoundInCardsTabUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("arenaBackgroundImage", &TrophyRoadFoundInCardsTabUI::arenaBackgroundImage).Private();
    t.Field("arenaIndexText", &TrophyRoadFoundInCardsTabUI::arenaIndexText).Private();
    t.Field("foundInCardUIPrefab", &TrophyRoadFoundInCardsTabUI::foundInCardUIPrefab).Private();
    t.Field("cardsContainer", &TrophyRoadFoundInCardsTabUI::cardsContainer).Private();
    t.Field("gridLayoutGroup", &TrophyRoadFoundInCardsTabUI::gridLayoutGroup).Private();
    t.Field("expandCellWidth", &TrophyRoadFoundInCardsTabUI::expandCellWidth).Private();
    t.Field("progressView", &TrophyRoadFoundInCardsTabUI::progressView).Private();
    t.Field("currentFill", &TrophyRoadFoundInCardsTabUI::currentFill).Private();
    t.Field("highestAchievedFill", &TrophyRoadFoundInCardsTabUI::highestAchievedFill).Private();
    t.Field("currentRequiredMedalsText", &TrophyRoadFoundInCardsTabUI::currentRequiredMedalsText).Private();
    t.Field("nextRequiredMedalsText", &TrophyRoadFoundInCardsTabUI::nextRequiredMedalsText).Private();
    t.Field("grayscaleUI", &TrophyRoadFoundInCardsTabUI::grayscaleUI).Private();
}

} // namespace Corvane::PvP::TrophyRoad
