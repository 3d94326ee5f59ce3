/*
 * Fills an arena banner from its arena asset and greys it out on request. The section that owns
 * the banner calls Setup with the banner height and the arena, then SetLocked whenever it
 * refreshes its locked views. Widget references are optional: an unset one is skipped and the
 * others are still filled.
 */
#include "arena/trophyroad/TrophyRoadArenaBannerUI.h"

#include "arena/PvPArenaSO.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemSOExtensions.h"
#include "items/MonoImageItemModule.h"
#include "items/requirements/Requirement_Currency.h"
#include "ui/widgets/GrayscaleUI.h"

namespace Corvane::PvP::TrophyRoad {

void TrophyRoadArenaBannerUI::SetLocked(bool isLocked) {
    if (grayscaleUI) grayscaleUI->SetGrayscale(isLocked);
}

void TrophyRoadArenaBannerUI::Setup(float height, const PvPArenaSO* arenaSO) {
    // The height is applied before the arena is checked, so a banner without an arena still takes
    // up its strip of the section.
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
    if (arenaSO == nullptr) return;
    if (arenaBackgroundImage) arenaBackgroundImage->sprite(ItemSOExtensions::GetThumbnailImage(*arenaSO));
    if (const auto image = arenaSO->GetModule<MonoImageItemModule>(); image && infoBackgroundImage)
        infoBackgroundImage->color(image->thumbnailTintColor());
    // The index counts from 0 and the label from 1, so index 0 shows as 1.
    if (arenaIndexText) arenaIndexText->text(engine::ToText(arenaSO->index() + 1));
    // Everything below serves only the amount label, so the method can end here without it.
    if (!requiredAmountText) return;
    // An arena without this module has no amount to show. The label's parent is hidden instead of
    // the label alone, which takes whatever else sits under that parent with it.
    if (!arenaSO->GetModule<UnlockableItemModule>()) {
        if (engine::Transform* parent = requiredAmountText->transform().parent())
            parent->sceneObject().SetActive(false);
        return;
    }
    const auto leaves = ItemSOExtensions::GetUnlockRequirements(*arenaSO);
    if (!leaves) return;
    // Only medal requirements are written, and other requirement kinds are passed over. With
    // several medal leaves the last one stays on the label, and with none the label keeps its
    // earlier text.
    for (const auto& leaf : *leaves) {
        const auto* currency = dynamic_cast<const Requirement_Currency*>(leaf.get());
        if (currency != nullptr && currency->currencyType() == CurrencyType::Medal)
            requiredAmountText->text(engine::ToText(currency->requiredAmountOfCurrency()));
    }
}

void TrophyRoadArenaBannerUI::Reflect(engine::TypeBuilder<TrophyRoadArenaBannerUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("arenaBackgroundImage", &TrophyRoadArenaBannerUI::arenaBackgroundImage).Private();
    t.Field("infoBackgroundImage", &TrophyRoadArenaBannerUI::infoBackgroundImage).Private();
    t.Field("arenaIndexText", &TrophyRoadArenaBannerUI::arenaIndexText).Private();
    t.Field("requiredAmountText", &TrophyRoadArenaBannerUI::requiredAmountText).Private();
    t.Field("grayscaleUI", &TrophyRoadArenaBannerUI::grayscaleUI).Private();
}

} // namespace Corvane::PvP::TrophyRoad
