/*
 * Shows one gacha item as a card entry and switches its locked and expanded parts. Setup writes
 * the item's data, while SetLocked and SetExpanding each toggle a separate object, so they can be
 * called in any order. Unset references are skipped.
 */
#include "arena/trophyroad/TrophyRoadFoundInCardUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "gacha/GachaItemSO.h"
#include "items/ItemSOExtensions.h"

namespace Corvane::PvP::TrophyRoad {

void TrophyRoadFoundInCardUI::SetLocked(bool isLocked) {
    if (lockedView) lockedView->SetActive(isLocked);
}

void TrophyRoadFoundInCardUI::SetExpanding(bool shouldExpand) {
    if (expandContent) expandContent->SetActive(shouldExpand);
}

void TrophyRoadFoundInCardUI::Setup(const GachaItemSO& gachaItemSO) {
    // The unlocked state is read only here, so an item unlocked later gets its check mark at the
    // next Setup.
    if (checkmark) checkmark->SetActive(ItemSOExtensions::IsUnlocked(gachaItemSO));
    if (nameText) nameText->text(ItemSOExtensions::GetDisplayName(gachaItemSO));
    if (itemImage) itemImage->sprite(ItemSOExtensions::GetThumbnailImage(gachaItemSO));
}

void TrophyRoadFoundInCardUI::Reflect(engine::TypeBuilder<TrophyRoadFoundInCardUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("checkmark", &TrophyRoadFoundInCardUI::checkmark).Private();
    t.Field("expandContent", &TrophyRoadFoundInCardUI::expandContent).Private();
    t.Field("nameText", &TrophyRoadFoundInCardUI::nameText).Private();
    t.Field("itemImage", &TrophyRoadFoundInCardUI::itemImage).Private();
    t.Field("lockedView", &TrophyRoadFoundInCardUI::lockedView).Private();
}

} // namespace Corvane::PvP::TrophyRoad
