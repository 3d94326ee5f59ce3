/*
 * Fills in a reward card by switching to the background mapped to the rarity and writing the
 * amount.
 */
#include "ui/widgets/RandomCardUI.h"

#include "engine/assets/TypeBuilder.h"

#include <string>

void RandomCardUI::Setup(RarityType rarity, std::int32_t amount) {
    // The loop does not stop at a match: if a rarity is listed twice, the later entry wins. If it
    // is not listed, the previous background stays.
    for (const RarityBackgroundMapping& mapping : rarityBackgroundMappings) {
        if (mapping.rarity != rarity) {
            continue;
        }
        // The old image goes off before the new one goes on, so a card set up again with the same
        // rarity ends with its background enabled.
        if (currentBackgroundImage) {
            currentBackgroundImage->enabled(false);
        }
        currentBackgroundImage = mapping.backgroundImage;
        if (currentBackgroundImage) {
            currentBackgroundImage->enabled(true);
        }
    }
    amountText->text("x" + std::to_string(amount));
}

void RandomCardUI::RarityBackgroundMapping::Reflect(engine::TypeBuilder<RarityBackgroundMapping>& t) {
    t.Field("rarity", &RarityBackgroundMapping::rarity);
    t.Field("backgroundImage", &RarityBackgroundMapping::backgroundImage);
}

void RandomCardUI::Reflect(engine::TypeBuilder<RandomCardUI>& t) {
    t.Base<engine::Behaviour>();
    t.Method("Setup", &RandomCardUI::Setup);
    t.Field("rarityBackgroundMappings", &RandomCardUI::rarityBackgroundMappings);
    t.Field("amountText", &RandomCardUI::amountText);
    t.Field("currentBackgroundImage", &RandomCardUI::currentBackgroundImage);
}
