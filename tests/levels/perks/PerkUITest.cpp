/*
 * Runs the perk panel on top of a PerkSystem through a deal, a purchase, a reroll and an empty
 * roll. The fixture wires three cards by hand; a typical test scripts the random draws, calls
 * Show, steps time past the entrance and presses a button. Results are read from the cards' alpha,
 * position and interactable state, the panel's alpha and the tile balance. Panel and cards have
 * separate canvas groups, so a card can be opaque itself while the panel hides it.
 */
#include "levels/perks/PerkUI.h"
#include "levels/LevelsTypes.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "tests/support/LevelHeroTestSupport.h"

#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vector3;

// Three cards with both buttons and three stars each, over a panel that shows and hides at once.
class PerkUIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        tiles = LevelHeroKit::MakeTiles(20.0f);
        LevelHeroKit::MakeEffectManager();
        LevelHeroKit::MakeLevel({{Corvane::RPG::StatType::MaxHealth, 100.0f}});
        system = SceneObject::Create("Perks").AddComponent<PerkSystem>();

        free = &Perk("Free", {0.0f}, 3, CardType::Gold);
        priced = &Perk("Priced", {12.5f}, 0, CardType::Blue);
        // One free perk, then one the tiles can pay for. With the starting 20 tiles that is Free,
        // then Priced at 12.5: a roll of two for three cards.
        PerkSystem::PerkRandomTier tier;
        tier.maxCurrency = 1000;
        tier.randomSets = {PerkSystem::PerkRandomSet{
            {PerkSystem::PerkRandomStretagy{std::make_shared<FreePerkFilter>(), 1},
             PerkSystem::PerkRandomStretagy{std::make_shared<BuyablePerkFilter>(), 1}}}};
        system->_perkRandomTiers = {tier};

        SceneObject& panel = SceneObject::Create("PerkPanel");
        // Inactive until the end of SetUp, so its components start with their references in place;
        // the refresh text already shows the cost before Show is called.
        panel.SetActive(false);
        panel.AddComponent<engine::RectTransform>();
        panelGroup = panel.AddComponent<engine::CanvasGroup>();
        panelGroup->alpha(0.0f);
        auto* visibility = panel.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(panelGroup));
        // With no fade on the panel its alpha jumps between 0 and 1, so the waits in the tests are
        // those of the cards and the hide delay.
        visibility->animationTime(0.0f);
        SceneObject& refresh = SceneObject::Create("Refresh", &panel.transform());
        refreshButton = refresh.AddComponent<engine::Button>();
        refreshText = SceneObject::Create("Cost", &panel.transform()).AddComponent<engine::RichText>();
        ui = panel.AddComponent<PerkUI>();
        ui->refreshCost = 5.0f;
        ui->refreshBtn = engine::Ref<engine::Button>(refreshButton);
        ui->refreshCostText = engine::Ref<engine::RichText>(refreshText);
        ui->visibility = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        gold = &engine::CreateAsset<engine::Sprite>();
        blue = &engine::CreateAsset<engine::Sprite>();
        ui->backgrounds.Add(CardType::Gold, engine::Ref<engine::Sprite>(gold));
        ui->backgrounds.Add(CardType::Blue, engine::Ref<engine::Sprite>(blue));
        for (int i = 0; i < 3; ++i)
            ui->perkCards.emplace_back(&Card(panel, i));
        panel.SetActive(true);
    }

    PerkSO& Perk(const std::string& name, std::vector<float> prices, int32_t maxStack, CardType type) {
        auto& perk = engine::CreateAsset<PerkSO>();
        perk.name(name);
        perk.priceByStack = std::move(prices);
        perk.maxStack = maxStack;
        perk.cardType = type;
        perk.descFormat = name + " perk";
        system->perks.emplace_back(&perk);
        return perk;
    }

    // The parts are child objects, but the canvas group and cardButton sit on the card itself, so
    // one alpha and one interactable flag cover the card with its children.
    PerkCardUI& Card(SceneObject& panel, int i) {
        SceneObject& object = SceneObject::Create("Card " + std::to_string(i), &panel.transform());
        object.AddComponent<engine::RectTransform>();
        // Cards 0, 1 and 2 rest at x -300, 0 and 300 with y 0, the place where the entrance has to
        // end.
        object.transform().localPosition({-300.0f + 300.0f * static_cast<float>(i), 0.0f, 0.0f});
        auto* card = object.AddComponent<PerkCardUI>();
        card->canvasGroup = engine::Ref<engine::CanvasGroup>(object.AddComponent<engine::CanvasGroup>());
        card->background = engine::Ref<engine::Image>(
            SceneObject::Create("Bg", &object.transform()).AddComponent<engine::Image>());
        card->icon = engine::Ref<engine::Image>(
            SceneObject::Create("Icon", &object.transform()).AddComponent<engine::Image>());
        card->description = engine::Ref<engine::RichText>(
            SceneObject::Create("Desc", &object.transform()).AddComponent<engine::RichText>());
        card->price = engine::Ref<engine::RichText>(
            SceneObject::Create("Price", &object.transform()).AddComponent<engine::RichText>());
        card->buyButton = engine::Ref<engine::Button>(
            SceneObject::Create("Buy", &object.transform()).AddComponent<engine::Button>());
        card->cardButton = engine::Ref<engine::Button>(object.AddComponent<engine::Button>());
        for (int j = 0; j < 3; ++j) {
            // Star and tick are separate objects: the star is active when the perk has a stack
            // limit, and ticks are enabled up to the stack count.
            SceneObject& star = SceneObject::Create("Star", &object.transform());
            auto* box = star.AddComponent<TickBoxUI>();
            box->tickImg = engine::Ref<engine::Image>(
                SceneObject::Create("Tick", &star.transform()).AddComponent<engine::Image>());
            card->stars.emplace_back(box);
        }
        return *card;
    }

    PerkCardUI& At(int i) { return *ui->perkCards[static_cast<std::size_t>(i)].get(); }
    float Alpha(int i) { return At(i).canvasGroup->alpha(); }
    bool Interactable(int i) { return At(i).canvasGroup->interactable(); }
    Vector3 Pos(int i) { return At(i).transform().localPosition(); }

    // Identity shuffle of the two perks and the one set.
    void ScriptRoll() { engine::Random::Script({0, 0, 0}); }

    engine::testing::World world;
    CurrencySO* tiles = nullptr;
    PerkSystem* system = nullptr;
    PerkSO* free = nullptr;
    PerkSO* priced = nullptr;
    engine::CanvasGroup* panelGroup = nullptr;
    engine::Button* refreshButton = nullptr;
    engine::RichText* refreshText = nullptr;
    PerkUI* ui = nullptr;
    engine::Sprite* gold = nullptr;
    engine::Sprite* blue = nullptr;
};

// Card 2 lies past the two rolled perks and starts over with the first. A price of 0 is written as
// the word Free, not as a number.
TEST_F(PerkUIFixture, TwoPerksOnThreeCardsWithPricesStarsAndBackgrounds) {
    EXPECT_EQ(refreshText->text(), "5");
    ScriptRoll();
    ASSERT_TRUE(ui->Show());
    EXPECT_EQ(At(0).perk(), free);
    EXPECT_EQ(At(1).perk(), priced);
    EXPECT_EQ(At(2).perk(), free) << "the roll repeats over the card row";
    EXPECT_EQ(At(0).price->text(), "Free");
    EXPECT_EQ(At(1).price->text(), "12.5");
    EXPECT_EQ(At(1).description->text(), "Priced perk");
    EXPECT_EQ(At(0).background->sprite().get(), gold);
    EXPECT_EQ(At(1).background->sprite().get(), blue);
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(At(0).stars[static_cast<std::size_t>(j)]->sceneObject().activeSelf()) << "maxStack 3";
        EXPECT_FALSE(At(0).stars[static_cast<std::size_t>(j)]->tickImg->enabled()) << "never bought";
        EXPECT_FALSE(At(1).stars[static_cast<std::size_t>(j)]->sceneObject().activeSelf())
            << "no limit, no stars";
    }

    // After a purchase the stars tick up to the stack count.
    system->BuyPerk(free, true);
    // Init reads the stack count again: with one stack, star 0 is ticked and star 1 is not.
    At(0).Init(free);
    EXPECT_TRUE(At(0).stars[0]->tickImg->enabled());
    EXPECT_FALSE(At(0).stars[1]->tickImg->enabled());
}

// Entrances run in turn: card 0 waits 0.25 s and has arrived by 0.55 s, card 1 arrives at 0.75 s
// as card 2 sets out, and the row is complete by 1.05 s. Cards drop from y 500 and become
// interactable once in place.
TEST_F(PerkUIFixture, CardsComeInOneAfterAnother) {
    ScriptRoll();
    ui->Show();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Alpha(i), 0.0f);
        EXPECT_FALSE(Interactable(i));
        EXPECT_NEAR(Pos(i).y, 500.0f, 1e-3f);
    }
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(panelGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f) << "card 0 waits 0.25 s";
    world.StepSeconds(0.35); // 0.55 s
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    EXPECT_TRUE(Interactable(0));
    EXPECT_NEAR(Pos(0).y, 0.0f, 1e-3f);
    EXPECT_NEAR(Pos(0).x, -300.0f, 1e-3f);
    EXPECT_FALSE(Interactable(1)) << "card 1 completes at 0.75 s";
    EXPECT_LT(Alpha(2), 1e-3f) << "card 2 starts at 0.75 s";
    world.StepSeconds(0.5); // 1.05 s
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Alpha(i), 1.0f);
        EXPECT_TRUE(Interactable(i));
        EXPECT_NEAR(Pos(i).y, 0.0f, 1e-3f);
    }
}

TEST_F(PerkUIFixture, APurchaseRaisesTheCardFadesTheOthersAndHidesThePanel) {
    ScriptRoll();
    ui->Show();
    // Past the last entrance, since cards are not interactable before they arrive.
    world.StepSeconds(1.1);
    At(1).buyButton->Press();
    EXPECT_FLOAT_EQ(tiles->value(), 7.5f);
    // The whole row is locked in the same call, before any time has been stepped.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Interactable(i));
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_NEAR(Pos(0).y, -20.0f, 1e-3f);
    EXPECT_NEAR(At(2).transform().localScale().x, 0.9f, 1e-3f);
    EXPECT_FLOAT_EQ(panelGroup->alpha(), 1.0f) << "hidden only after 0.5 s";
    // Now 0.55 s after the click, past the 0.5 s hide delay. The bought card keeps alpha 1 at y 20
    // and scale 1.1; the panel's group is what hides it.
    world.StepSeconds(0.25);
    EXPECT_NEAR(Pos(1).y, 20.0f, 1e-3f);
    EXPECT_NEAR(At(1).transform().localScale().x, 1.1f, 1e-3f);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    EXPECT_FLOAT_EQ(panelGroup->alpha(), 0.0f);
}

TEST_F(PerkUIFixture, AnUnaffordableClickLeavesTheCards) {
    ScriptRoll();
    ui->Show();
    world.StepSeconds(1.1);
    // Lowered after the deal: with 10 tiles the roll would have passed over Priced at 12.5.
    tiles->value(10.0f);
    At(1).cardButton->Press();
    EXPECT_FLOAT_EQ(tiles->value(), 10.0f);
    EXPECT_EQ(system->GetStackCount(priced), 0);
    // Longer than the 0.5 s hide delay, so a panel that closed after the refused click would show
    // here.
    world.StepSeconds(0.6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Interactable(i));
        EXPECT_FLOAT_EQ(Alpha(i), 1.0f);
    }
    EXPECT_FLOAT_EQ(panelGroup->alpha(), 1.0f);
}

TEST_F(PerkUIFixture, RerollOnlyWhenTheTilesAfford) {
    ScriptRoll();
    ui->Show();
    world.StepSeconds(1.1);
    // The reroll shuffles again and needs draws of its own. Its cost of 5 leaves 15 tiles, still
    // enough for Priced to be offered.
    ScriptRoll();
    refreshButton->Press();
    EXPECT_FLOAT_EQ(tiles->value(), 15.0f);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f) << "dealt again";
    world.StepSeconds(1.1);

    // 3 tiles are below the cost of 5, so the press neither spends nor deals.
    tiles->value(3.0f);
    refreshButton->Press();
    EXPECT_FLOAT_EQ(tiles->value(), 3.0f);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f) << "the cards stay";
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u) << "no roll made";
}

// Without tiers the roll is empty and Show returns false. The cards are deactivated, not just made
// transparent.
TEST_F(PerkUIFixture, AnEmptyRollHidesTheCardsAndThePanel) {
    system->_perkRandomTiers.clear();
    EXPECT_FALSE(ui->Show());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(At(i).sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(panelGroup->alpha(), 0.0f);
}

} // namespace
