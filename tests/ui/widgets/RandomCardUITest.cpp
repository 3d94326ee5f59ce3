/*
 * Checks that a card enables the background mapped to a rarity and writes the amount as an x
 * followed by the number. Each case builds a card with one image per mapping, applies its setups
 * in order, then compares the text and the enabled images, the latter as a string of 0 and 1.
 */
#include "ui/widgets/RandomCardUI.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "items/RarityType.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Position i of enabled stands for mappings[i], so 010 means that only the second background is
// on.
struct CardCase {
    const char* name;
    std::vector<RarityType> mappings; // one background image per entry, in order
    std::vector<std::pair<RarityType, int>> setups;
    std::string enabled; // which backgrounds are enabled afterwards, by index
    std::string text;
};

TEST(RandomCardUI, ShowsTheRarityBackgroundAndTheAmount) {
    using R = RarityType;
    // An unmapped rarity such as Mythic leaves the Common background showing while the text still
    // moves on to x7. The smallest int is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit an int.
    const std::vector<CardCase> cases = {
        {"rare 12", {R::Common, R::Rare, R::Epic}, {{R::Rare, 12}}, "010", "x12"},
        {"a later setup switches the background",
         {R::Common, R::Rare, R::Epic},
         {{R::Rare, 12}, {R::Epic, 3}},
         "001",
         "x3"},
        {"unknown rarity keeps the background, sets the text",
         {R::Common, R::Rare},
         {{R::Common, 1}, {R::Mythic, 7}},
         "10",
         "x7"},
        {"several mappings of one rarity: the last stays on",
         {R::Rare, R::Common, R::Rare},
         {{R::Rare, 5}},
         "001",
         "x5"},
        {"negative and large amounts in plain form",
         {R::Common},
         {{R::Common, -2147483647 - 1}},
         "1",
         "x-2147483648"},
        {"zero", {R::Common}, {{R::Legendary, 0}}, "0", "x0"},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        engine::SceneObject& object = engine::SceneObject::Create("Card");
        auto* card = object.AddComponent<RandomCardUI>();
        card->amountText =
            engine::SceneObject::Create("Amount", &object.transform()).AddComponent<engine::RichText>();
        std::vector<engine::Image*> backgrounds;
        for (RarityType rarity : c.mappings) {
            auto* image =
                engine::SceneObject::Create("Background", &object.transform()).AddComponent<engine::Image>();
            // Backgrounds start disabled, so a 1 in the result can only come from Setup.
            image->enabled(false);
            backgrounds.push_back(image);
            card->rarityBackgroundMappings.push_back({rarity, image});
        }
        // One card takes the setups in turn, which is how the second one is seen to turn the first
        // background off.
        for (const auto& [rarity, amount] : c.setups) {
            card->Setup(rarity, amount);
        }
        std::string enabled;
        for (const engine::Image* image : backgrounds) {
            enabled += image->enabled() ? '1' : '0';
        }
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(card->amountText->text(), c.text);
    }
}

} // namespace
