/*
 * Tests the perk offer, the paying for and stacking of perks, and the selection screen driven by
 * them, against an in-memory economy. PerkSystem draws an offer from its pool, PerkSystemUI puts
 * it into card slots, and clicks on cards or buttons lead back to PerkSystem, which charges the
 * currency and counts the stack. The tests script the random keys to fix the order of an offer and
 * set the coin balance directly to choose what is affordable. Screen tests call BuildScreen before
 * showing an offer. Time scale, random script and log callbacks are global, so the fixture resets
 * them around each test.
 */
#include "tests/support/EconomyTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "rpg/RpgTypes.h"
#include "rpg/entities/Entity.h"
#include "rpg/perks/PerkSystem.h"
#include "rpg/perks/PerkSystemUI.h"
#include "rpg/perks/SimplePerkCardUI.h"
#include "rpg/perks/SimplePerkSO.h"
#include "rpg/perks/StatModifierPerkSO.h"
#include "tests/support/EntityTestSupport.h"
#include "ui/visibility/IUIVisibilityController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Corvane::RPG;

// Shows and hides at once, raising start and end inside the call.
class InstantPanel : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    // Because the end event is raised before Show or Hide returns, tests can check what follows a
    // finished transition without stepping the world. Inside the call, listeners already see the
    // raised counter.
    void Show() override {
        ++shows;
        m_StartShow.Invoke();
        m_EndShow.Invoke();
    }
    void Hide() override {
        ++hides;
        m_StartHide.Invoke();
        m_EndHide.Invoke();
    }
    // The immediate variants go through Show and Hide, so they count towards shows and hides as
    // well.
    void ShowImmediately() override { Show(); }
    void HideImmediately() override { Hide(); }
    Corvane::SubscriptionEvent& GetOnStartShowEvent() override { return m_StartShow; }
    Corvane::SubscriptionEvent& GetOnEndShowEvent() override { return m_EndShow; }
    Corvane::SubscriptionEvent& GetOnStartHideEvent() override { return m_StartHide; }
    Corvane::SubscriptionEvent& GetOnEndHideEvent() override { return m_EndHide; }

    int shows = 0;
    int hides = 0;

private:
    Corvane::SubscriptionEvent m_StartShow, m_EndShow, m_StartHide, m_EndHide;
};

// Answers the one question that sets the player apart from other entities, so a perk meant for the
// local player has a target in the stat test.
class LocalPlayer : public EntityTestKit::TestEntity {
public:
    bool IsLocalPlayer() const override { return true; }
};

engine::SceneObject& UiObject(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.AddComponent<engine::RectTransform>();
    // Without a parent the object stays at the top level, as the screen's own root does.
    if (parent != nullptr) {
        object.transform().SetParent(&parent->transform(), false);
    }
    return object;
}

// One card slot with every part a card can have.
struct CardRig {
    // The rig only points at components of the card's scene object and its children; copying it
    // into a vector copies pointers, not parts.
    SimplePerkCardUI* card = nullptr;
    engine::Image* outline = nullptr;
    engine::Image* icon = nullptr;
    engine::RichText* name = nullptr;
    engine::RichText* cost = nullptr;
    engine::RichText* stacks = nullptr;
    engine::Button* select = nullptr;
    engine::Button* confirm = nullptr;
};

class PerkTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        economy_test::EconomyTest::SetUp();
        RegisterRpgTypes();
        LoadEconomy();
        // The scale is global and may have been changed by an earlier test, so it is set both here
        // and in TearDown.
        engine::Time::timeScale(1.0f);
        engine::SceneObject& object = engine::SceneObject::Create("Perks");
        system = object.AddComponent<PerkSystem>();
        m_LogId =
            engine::Log::AddCallback([this](std::string_view text, std::string_view, engine::LogLevel level) {
                // Only errors are kept, in order, so a test can compare the whole list with the
                // messages it expects.
                if (level == engine::LogLevel::Error) errors.emplace_back(text);
            });
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        engine::Log::RemoveCallback(m_LogId);
        // Scripted values that a test did not use up would otherwise feed the next test's draws.
        engine::Random::ClearScript();
        engine::Time::timeScale(1.0f);
    }

    // By default a perk is free and can be applied without limit; -1 stands for no limit on
    // stacks. The item id is "perk_" plus the name, which the spending test looks for in the
    // recorded change.
    SimplePerkSO& Perk(const std::string& name, int32_t maxStacks = -1, int32_t cost = 0) {
        auto& perk = engine::CreateAsset<SimplePerkSO>();
        perk.displayName(name);
        perk.maxStacks(maxStacks);
        perk.cost(cost);
        perk.resourceLocationProvider(ResourceLocationProvider(ResourceLocation::Upgrade, "perk_" + name));
        return perk;
    }
    // The order given here is the pool order, in which random keys are dealt out and ties are
    // settled.
    void Pool(const std::vector<PerkSO*>& perks) {
        std::vector<engine::Ref<PerkSO>> refs;
        for (PerkSO* perk : perks)
            refs.emplace_back(perk);
        system->SetInitialPerkSOs(std::move(refs));
    }
    // Comparing names instead of pointers makes a failed check print the order that was actually
    // drawn.
    static std::vector<std::string> Names(const std::vector<PerkSO*>& perks) {
        std::vector<std::string> names;
        for (const PerkSO* perk : perks)
            names.push_back(perk->displayName());
        return names;
    }

    CardRig Card(const std::string& name, engine::SceneObject& parent) {
        CardRig rig;
        engine::SceneObject& object = UiObject(name, &parent);
        // The card stays inactive until its parts are assigned, so code that runs on activation
        // finds them in place.
        object.SetActive(false);
        rig.card = object.AddComponent<SimplePerkCardUI>();
        rig.outline = UiObject(name + "Outline", &object).AddComponent<engine::Image>();
        rig.icon = UiObject(name + "Icon", &object).AddComponent<engine::Image>();
        rig.name = UiObject(name + "Name", &object).AddComponent<engine::RichText>();
        rig.cost = UiObject(name + "Cost", &object).AddComponent<engine::RichText>();
        // The card reads this text as a template and replaces {value} with the price: a cost of 50
        // shows as "50 coins".
        rig.cost->text("{value} coins");
        rig.stacks = UiObject(name + "Stacks", &object).AddComponent<engine::RichText>();
        rig.select = UiObject(name + "Select", &object).AddComponent<engine::Button>();
        rig.confirm = UiObject(name + "Confirm", &object).AddComponent<engine::Button>();
        rig.card->outline(rig.outline);
        rig.card->icon(rig.icon);
        rig.card->nameText(rig.name);
        rig.card->costText().textType(Tessarine::GUI::TextAdapter::TextType::RichText);
        rig.card->costText().richText(rig.cost);
        rig.card->stackCountText(rig.stacks);
        rig.card->selectButton(rig.select);
        rig.card->confirmSelectionButton(rig.confirm);
        object.SetActive(true);
        return rig;
    }

    // The screen with three card slots, a reroll button priced in coins and a confirm button.
    void BuildScreen() {
        engine::SceneObject& object = UiObject("PerkScreen");
        // Kept inactive for the same reason as a card: buttons, texts and slots have to be
        // assigned before the screen first becomes active.
        object.SetActive(false);
        screen = object.AddComponent<PerkSystemUI>();
        engine::SceneObject& panelObject = UiObject("Panel", &object);
        panel = panelObject.AddComponent<InstantPanel>();
        // The screen is given the scene object, not the InstantPanel, and works with the panel
        // through the visibility interface.
        screen->visibilityControllers().emplace_back(&panelObject);
        reroll = UiObject("Reroll", &object).AddComponent<engine::Button>();
        rerollText = UiObject("RerollText", &object).AddComponent<engine::RichText>();
        rerollText->text("Reroll {value}");
        confirm = UiObject("Confirm", &object).AddComponent<engine::Button>();
        screen->rerollButton(reroll);
        screen->rerollCostText().textType(Tessarine::GUI::TextAdapter::TextType::RichText);
        screen->rerollCostText().richText(rerollText);
        screen->confirmSelectionButton(confirm);
        std::vector<engine::Ref<PerkCardUI>> slots;
        for (int i = 0; i < 3; ++i) {
            cards.push_back(Card("Card" + std::to_string(i), object));
            // Slot order is fill order: the first perk of an offer goes to cards[0], the second to
            // cards[1].
            slots.emplace_back(cards.back().card);
        }
        screen->perkCardUIs(std::move(slots));
        system->systemUI(screen);
        object.SetActive(true);
        // One frame passes so that the screen has started before a test shows anything on it.
        world.Step();
    }

    PerkSystem* system = nullptr;
    PerkSystemUI* screen = nullptr;
    InstantPanel* panel = nullptr;
    engine::Button* reroll = nullptr;
    engine::RichText* rerollText = nullptr;
    engine::Button* confirm = nullptr;
    std::vector<CardRig> cards;
    std::vector<std::string> errors;

private:
    engine::Log::CallbackId m_LogId = 0;
};

// --- the picker ---------------------------------------------------------------------------------

TEST_F(PerkTest, OfferDrawsOneKeyPerAvailablePerkAndOrdersByIt) {
    auto& a = Perk("A", 1);
    auto& b = Perk("B", 1);
    auto& c = Perk("C");
    auto& d = Perk("D");
    auto& e = Perk("E", 2);
    Pool({&a, &b, &c, &d, &e});
    ASSERT_TRUE(system->ApplyPerkSO(a));
    ASSERT_TRUE(system->ApplyPerkSO(b));

    // Keys go to C, D, E in pool order: the used-up A and B get none.
    engine::Random::Script({0.7f, 0.1f, 0.4f});
    // Perks are sorted by ascending key: D 0.1, E 0.4, C 0.7. If A and B drew keys too, they would
    // take 0.7 and 0.1 and the order would change.
    EXPECT_EQ(Names(system->RandomizePerkSOs(3)), (std::vector<std::string>{"D", "E", "C"}));
    engine::Random::Script({0.5f, 0.5f, 0.2f});
    // E comes first with 0.2, then C and D tie at 0.5. C is ahead of D in the pool, so it takes
    // the second place and D is cut off by the count of 2.
    EXPECT_EQ(Names(system->RandomizePerkSOs(2)), (std::vector<std::string>{"E", "C"}))
        << "equal keys keep pool order";
}

TEST_F(PerkTest, OfferIsShorterWhenFewerPerksAreAvailable) {
    auto& a = Perk("A");
    auto& b = Perk("B");
    Pool({&a, &b});
    // Asking for more than is available gives what there is, without repeats or empty entries to
    // fill the gap.
    EXPECT_EQ(system->RandomizePerkSOs(3).size(), 2u);
    EXPECT_TRUE(system->RandomizePerkSOs(0).empty());
}

TEST_F(PerkTest, LimitedPerkLeavesTheOfferOnceUsedUpAndReturnsWhenCleared) {
    auto& once = Perk("Once", 1);
    auto& always = Perk("Always");
    Pool({&once, &always});
    EXPECT_TRUE(once.IsAvailable());
    ASSERT_TRUE(system->ApplyPerkSO(once));
    EXPECT_FALSE(once.IsAvailable());
    EXPECT_EQ(Names(system->RandomizePerkSOs(3)), (std::vector<std::string>{"Always"}));

    // Availability depends on the stack count, so clearing the count is enough to bring the perk
    // back into the offer.
    system->ClearStackCount(&once);
    EXPECT_EQ(system->GetStackCount(&once), 0);
    EXPECT_TRUE(once.IsAvailable());

    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(system->ApplyPerkSO(always));
    EXPECT_TRUE(always.IsAvailable());
    EXPECT_EQ(system->GetStackCount(&always), 5);
    system->ClearAllStackCount();
    // Clearing removes the entries themselves instead of leaving them at zero.
    EXPECT_TRUE(system->GetAllPerkStackCounts().empty());
}

TEST_F(PerkTest, ApplyingPaysTheCostOrIsRefused) {
    struct Case {
        const char* name;
        int32_t cost;
        float balance;
        bool applied;
        float balanceAfter;
    };
    const Case cases[] = {
        {"free", 0, 0.0f, true, 0.0f},
        {"priced and affordable", 50, 80.0f, true, 30.0f},
        {"priced beyond the balance", 50, 30.0f, false, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        // Setting the value directly is not recorded as a change: the second case goes from 0 to
        // 80 here and still expects one entry, the spend.
        coins->value(c.balance);
        auto& perk = Perk(c.name, -1, c.cost);
        std::vector<std::string> announced;
        // The listener runs only for a perk that was really applied; a refused one must not be
        // announced.
        system->onPerkApplied.Add([&](PerkSO& p) { announced.push_back(p.displayName()); });

        EXPECT_EQ(system->ApplyPerkSO(perk), c.applied);
        EXPECT_FLOAT_EQ(coins->value(), c.balanceAfter);
        EXPECT_EQ(system->GetStackCount(&perk), c.applied ? 1 : 0);
        EXPECT_EQ(announced, c.applied ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        // A free perk leaves no spend of zero behind, so it is checked together with the refused
        // one.
        if (c.applied && c.cost > 0) {
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes[0].kind, "spend");
            EXPECT_FLOAT_EQ(changes[0].amount, 50.0f);
            EXPECT_EQ(changes[0].location, ResourceLocation::Upgrade);
            EXPECT_EQ(changes[0].itemId, std::string("perk_") + c.name);
        } else {
            EXPECT_TRUE(changes.empty());
        }
        // The listener refers to this pass's announced vector, which ends with the loop body. Left
        // in place, it would write to a dead object on the next pass.
        system->onPerkApplied.Clear();
    }
}

TEST_F(PerkTest, StatModifierPerkGivesTheLocalPlayerOneCopyPerApplication) {
    auto& asset = EntityTestKit::MakeAsset({{StatType::AttackDamage, 10.0f}});
    engine::SceneObject& heroObject = engine::SceneObject::Create("Hero");
    // The entity gets its stats asset while inactive, so that activation already finds the base
    // attack damage of 10.
    heroObject.SetActive(false);
    auto* hero = heroObject.AddComponent<LocalPlayer>();
    hero->entitySO(&asset);
    heroObject.SetActive(true);
    auto& other = EntityTestKit::MakeEntity(&asset, {}, "Goblin");

    auto& perk = engine::CreateAsset<StatModifierPerkSO>();
    StatModifier flat;
    flat.statType(StatType::AttackDamage);
    flat.value(5.0f);
    perk.statModifiers({flat});
    ASSERT_TRUE(system->ApplyPerkSO(perk));
    ASSERT_TRUE(system->ApplyPerkSO(perk));
    // Base 10 plus two copies of 5 makes 20. The goblin shares the same asset and stays at 10, so
    // the modifiers sit on the entity and not on the asset.
    EXPECT_FLOAT_EQ(hero->GetStatValue(StatType::AttackDamage, 0.0f), 20.0f);
    EXPECT_FLOAT_EQ(other.GetStatValue(StatType::AttackDamage, 0.0f), 10.0f);
    EXPECT_FALSE(perk.statModifiers()[0].isFromPool()) << "the template itself stays out of the stat";

    // The perk is the source of both copies, so one call removes them together and 20 falls back
    // to 10.
    hero->RemoveAllModifiersFromSource(&perk);
    EXPECT_FLOAT_EQ(hero->GetStatValue(StatType::AttackDamage, 0.0f), 10.0f);

    coins->value(10.0f);
    // The price is now 50 against a balance of 10. Payment is settled before the modifiers are
    // handed out, so the stat stays as it was.
    perk.cost(50);
    EXPECT_FALSE(system->ApplyPerkSO(perk));
    EXPECT_FLOAT_EQ(hero->GetStatValue(StatType::AttackDamage, 0.0f), 10.0f) << "an unpaid perk adds nothing";
}

TEST_F(PerkTest, ShowingWithoutAvailablePerksFailsAndShowsNothing) {
    BuildScreen();
    auto& once = Perk("Once", 1);
    Pool({&once});
    ASSERT_TRUE(system->ApplyPerkSO(once));
    system->ShowPerkSelectionUI(false);
    // The failure is reported as an error in the log, and the panel is never asked to show, not
    // even briefly.
    EXPECT_EQ(errors, (std::vector<std::string>{"No available perk to show"}));
    EXPECT_EQ(panel->shows, 0);
    EXPECT_FALSE(screen->isShowing());
}

TEST_F(PerkTest, PerksLoadFromContent) {
    // Enum values are written by name and fields by their member names, so renaming either would
    // break stored content and this test.
    persistence_test::LoadContent(
        {{"p/Fury.asset.json", R"({"type": "Corvane::RPG::StatModifierPerkSO", "fields": {
        "m_DisplayName": "Fury", "m_Description": "Hit harder", "m_RarityType": "Epic", "m_Cost": 40,
        "m_CostCurrencyType": "Premium", "m_MaxStacks": 2,
        "m_ResourceLocationProvider": {"m_ResourceLocation": "Upgrade", "m_ItemId": "perk_fury"},
        "m_StatModifiers": [{"m_StatType": "AttackDamage", "m_ModifierType": "PercentageAdditive",
        "m_Value": 0.25}]}})"}});
    const auto& fury = persistence_test::Asset<StatModifierPerkSO>("p/Fury");
    EXPECT_EQ(fury.displayName(), "Fury");
    EXPECT_EQ(fury.description(), "Hit harder");
    EXPECT_EQ(fury.rarityType(), RarityType::Epic);
    EXPECT_EQ(fury.cost(), 40);
    EXPECT_EQ(fury.costCurrencyType(), CurrencyType::Premium);
    EXPECT_EQ(fury.maxStacks(), 2);
    EXPECT_EQ(fury.GetLocation(), ResourceLocation::Upgrade);
    EXPECT_EQ(fury.GetItemId(), "perk_fury");
    ASSERT_EQ(fury.statModifiers().size(), 1u);
    EXPECT_FLOAT_EQ(fury.statModifiers()[0].value(), 0.25f);
    // Content names these types as strings, so each has to be found in the registry under its full
    // name, including the nested Status.
    for (const char* name :
         {"Corvane::RPG::PerkSystem", "Corvane::RPG::PerkSystemUI", "Corvane::RPG::SimplePerkCardUI",
          "Corvane::RPG::SkillTreeSectionBasedUI", "Corvane::RPG::SkillTreeNodeUI::Status"})
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
}

// --- the screen ---------------------------------------------------------------------------------

TEST_F(PerkTest, OfferOfTwoFillsTwoCardsAndHidesTheThird) {
    BuildScreen();
    auto& a = Perk("A");
    auto& b = Perk("B");
    Pool({&a, &b});
    engine::Random::Script({0.9f, 0.1f});
    system->ShowPerkSelectionUI(false);
    EXPECT_TRUE(screen->isShowing());
    EXPECT_EQ(panel->shows, 1);
    // A draws 0.9 and B 0.1, so B takes the first slot although A comes first in the pool.
    EXPECT_EQ(cards[0].card->perkSO(), &b);
    EXPECT_EQ(cards[1].card->perkSO(), &a);
    EXPECT_EQ(cards[0].name->text(), "B");
    EXPECT_TRUE(cards[0].card->sceneObject().activeSelf());
    EXPECT_TRUE(cards[1].card->sceneObject().activeSelf());
    EXPECT_FALSE(cards[2].card->sceneObject().activeSelf());
    EXPECT_FALSE(confirm->sceneObject().activeSelf()) << "no card is selected yet";
}

TEST_F(PerkTest, CardTextsShowPriceAndStacks) {
    BuildScreen();
    auto& free = Perk("Free", 3, 0);
    auto& priced = Perk("Priced", -1, 50);
    Pool({&free, &priced});
    ASSERT_TRUE(system->ApplyPerkSO(free));
    engine::Random::Script({0.1f, 0.2f});
    system->ShowPerkSelectionUI(false);
    // A cost of zero replaces the whole template with "Free" instead of giving "0 coins".
    EXPECT_EQ(cards[0].cost->text(), "Free");
    // Applied once out of at most three. With a limit of -1 there is nothing to count against, so
    // the other card says "Unlimited".
    EXPECT_EQ(cards[0].stacks->text(), "1/3");
    EXPECT_EQ(cards[1].cost->text(), "50 coins");
    EXPECT_EQ(cards[1].stacks->text(), "Unlimited");
}

TEST_F(PerkTest, PricedButtonsFollowTheBalanceWhileShown) {
    BuildScreen();
    auto& priced = Perk("Priced", -1, 150);
    Pool({&priced});
    // A reroll costs 100 and the perk 150. The balance goes 60, 110, 150, 50: neither is
    // affordable, then the reroll only, then both, as exactly 150 is enough, and finally neither
    // again. The buttons follow each change without the screen being shown again.
    coins->value(60.0f);
    system->ShowPerkSelectionUI(false);
    EXPECT_EQ(rerollText->text(), "Reroll 100");
    EXPECT_FALSE(reroll->interactable());
    EXPECT_FALSE(cards[0].confirm->interactable());

    manager->Acquire(CurrencyType::Standard, 50.0f, ResourceLocation::FreeMoney, "gift");
    EXPECT_TRUE(reroll->interactable()) << "110 coins cover a reroll";
    EXPECT_FALSE(cards[0].confirm->interactable());
    manager->Acquire(CurrencyType::Standard, 40.0f, ResourceLocation::FreeMoney, "gift");
    EXPECT_TRUE(cards[0].confirm->interactable());
    manager->Spend(CurrencyType::Standard, 100.0f, ResourceLocation::None, "elsewhere");
    EXPECT_FALSE(reroll->interactable());
}

TEST_F(PerkTest, RerollSpendsItsPriceAndRefillsTheCardsKeepingTheSlotSelected) {
    BuildScreen();
    auto& a = Perk("A");
    auto& b = Perk("B");
    Pool({&a, &b});
    coins->value(150.0f);
    engine::Random::Script({0.1f, 0.2f});
    system->ShowPerkSelectionUI(false);
    cards[0].select->onClick().Invoke();
    ASSERT_EQ(screen->selectedPerkCardUI(), cards[0].card);
    EXPECT_TRUE(cards[0].outline->enabled());

    // The keys are swapped: A had 0.1 and came first, now B has 0.1 and takes slot 0. This shows
    // that the selection belongs to the slot and not to the perk.
    engine::Random::Script({0.2f, 0.1f});
    reroll->onClick().Invoke();
    // 150 minus the reroll price of 100 leaves 50, which is too little for the second click below.
    EXPECT_FLOAT_EQ(coins->value(), 50.0f);
    EXPECT_EQ(cards[0].card->perkSO(), &b);
    EXPECT_EQ(screen->selectedPerkCardUI(), cards[0].card);
    EXPECT_FALSE(cards[0].outline->enabled()) << "the refilled card is shown unhighlighted";
    EXPECT_EQ(panel->shows, 1) << "already showing";

    reroll->onClick().Invoke();
    EXPECT_FLOAT_EQ(coins->value(), 50.0f) << "an unaffordable reroll does nothing";
}

TEST_F(PerkTest, ConfirmOnAnUnselectedCardSelectsAndConfirmsIt) {
    BuildScreen();
    auto& a = Perk("A");
    auto& b = Perk("B");
    Pool({&a, &b});
    engine::Random::Script({0.1f, 0.2f});
    system->ShowPerkSelectionUI(false);
    cards[0].select->onClick().Invoke();
    // Card 0 is selected, but the click on card 1 decides: its own perk B is applied and the
    // earlier selection of A has no effect.
    cards[1].confirm->onClick().Invoke();
    EXPECT_EQ(system->GetStackCount(&b), 1);
    EXPECT_EQ(system->GetStackCount(&a), 0);
    EXPECT_FALSE(screen->isShowing()) << "auto-hide";
    // The selection is cleared when hiding ends, which InstantPanel signals inside Hide, so it can
    // be checked right after the click.
    EXPECT_EQ(screen->selectedPerkCardUI(), nullptr) << "the end of hiding clears the selection";
    EXPECT_FALSE(confirm->sceneObject().activeSelf());
    EXPECT_FALSE(cards[0].outline->enabled());
    EXPECT_FALSE(cards[1].outline->enabled());
}

TEST_F(PerkTest, UnaffordableSelectionCannotBeConfirmed) {
    BuildScreen();
    auto& priced = Perk("Priced", -1, 50);
    Pool({&priced});
    coins->value(20.0f);
    system->ShowPerkSelectionUI(false);
    cards[0].select->onClick().Invoke();
    // Two separate rules: a selection makes the button visible, while the balance decides whether
    // it can be used.
    EXPECT_TRUE(confirm->sceneObject().activeSelf());
    EXPECT_FALSE(confirm->interactable());

    // Invoke raises the click event directly, although the button is not interactable; the perk
    // still must not be applied nor any coins taken.
    confirm->onClick().Invoke();
    EXPECT_EQ(system->GetStackCount(&priced), 0);
    EXPECT_FLOAT_EQ(coins->value(), 20.0f);
    EXPECT_TRUE(screen->isShowing()) << "a refused perk keeps the screen open";

    // 20 plus 30 is exactly the price of 50, so the button opens at equality and the balance ends
    // at 0.
    manager->Acquire(CurrencyType::Standard, 30.0f, ResourceLocation::FreeMoney, "gift");
    EXPECT_TRUE(confirm->interactable());
    confirm->onClick().Invoke();
    EXPECT_EQ(system->GetStackCount(&priced), 1);
    EXPECT_FLOAT_EQ(coins->value(), 0.0f);
}

TEST_F(PerkTest, AutoPauseStopsTimeWhileShown) {
    BuildScreen();
    auto& a = Perk("A");
    Pool({&a});
    system->isAutoPauseWhenShow(true);
    engine::Time::timeScale(1.5f);
    system->ShowPerkSelectionUI(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    screen->Hide();
    // Hiding sets the scale to 1, not back to the 1.5 that was in force before the screen was
    // shown.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The second call must not reach the panel, as the screen already counts as hidden.
    screen->Hide();
    EXPECT_EQ(panel->hides, 1) << "hiding a hidden screen does nothing";

    system->isAutoPauseWhenShow(false);
    engine::Time::timeScale(1.5f);
    system->ShowPerkSelectionUI(false);
    screen->Hide();
    // With auto-pause off, neither showing nor hiding touches the scale. A value other than 1 is
    // needed here to tell this apart from a reset.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

} // namespace
