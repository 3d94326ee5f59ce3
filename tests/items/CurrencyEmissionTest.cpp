/*
 * Runs currency icon flights through the emitter and the manager on a simulated world and checks
 * what the player would see. The fixture loads a small economy from JSON, wires one scene object
 * with both components and switches it on. Tests then start a flight, step the world's clock and
 * look at the live icons, the callbacks and the currency's shown and hidden values. Callbacks are
 * attached before an emission starts, since one without icons finishes inside the start call.
 * Emissions in a test share one emitter, so earlier icons must land before later ones can be
 * counted alone.
 */
#include "tests/support/ContentTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/haptics/Haptics.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/EconomyEventCode.h"
#include "items/ItemsTypes.h"
#include "items/TestCurrecyEmitter.h"
#include "services/haptics/HapticManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using persistence_test::Asset;
using persistence_test::LoadContent;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// Coins: 1 icon per 10 coins (5 for 50); gems: always 2 icons; medals: a curve that gives none.
class CurrencyEmissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The JSON below names its types as strings, so they are registered before anything is
        // loaded.
        RegisterItemsTypes();
        // The coin curve rises from 0 to 100 icons over 1000 coins. Its tangents of 0.1 equal that
        // slope (100 / 1000), which keeps it a straight line, so 20, 30 and 50 coins give exactly
        // 2, 3 and 5 icons. Both delay ranges end at 0.3 s, and the step lengths used in the tests
        // depend on that. Only coins name an icon sprite.
        LoadContent({
            {"c/Coins.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "coins", "currencyType": "Standard",
                "emittedIcon": {"$asset": "c/CoinSprite"}}})"},
            {"c/CoinSprite.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
            {"c/Gems.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "gems", "currencyType": "Premium"}})"},
            {"c/Medals.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "medals", "currencyType": "Medal"}})"},
            {"c/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
                "m_Keys": ["Standard", "Premium", "Medal"],
                "m_Values": [{"$asset": "c/Coins"}, {"$asset": "c/Gems"}, {"$asset": "c/Medals"}]}}})"},
            {"c/Config.asset.json", R"({"type": "CurrencyEmitterConfigSO", "fields": {
                "radiateDelayRange": [0, 0.3], "moveDelayRange": [0, 0.3], "currencyIconAmountCurve": {
                "m_Keys": ["Standard", "Premium", "Medal"], "m_Values": [
                    {"keys": [[0, 0, 0.1, 0.1], [1000, 100, 0.1, 0.1]]},
                    {"keys": [[0, 2, 0, 0], [1000, 2, 0, 0]]},
                    {"keys": [[0, 0, 0, 0], [1000, 0, 0, 0]]}]}}})"},
            {"t/Icon.template.json", R"({"object": {"name": "Icon", "components": [
                {"type": "engine::RectTransform"}, {"type": "engine::Image"}]}})"},
            {"t/Marker.template.json", R"({"object": {"name": "Marker", "components": [
                {"type": "engine::RectTransform"}]}})"},
        });
        coins = &Asset<CurrencySO>("c/Coins");
        engine::SceneObject& object = engine::SceneObject::Create("Emitter");
        // The object stays inactive while its references are set, so whatever the components do on
        // activation finds the templates, dictionary and config in place.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        emitter = object.AddComponent<CurrencyIconsEmitter>();
        emitter->currencyIconPrefab(&Asset<engine::ObjectTemplate>("t/Icon"));
        emitter->marker(&Asset<engine::ObjectTemplate>("t/Marker"));
        emitter->dictionary(&Asset<CurrencyDictionarySO>("c/All"));
        emitter->configSO(&Asset<CurrencyEmitterConfigSO>("c/Config"));
        manager = object.AddComponent<CurrencyManager>();
        manager->emitter(emitter);
        object.SetActive(true);
    }

    // Icons on the way: active children of the emitter with an image, not parked far above the screen
    // where fresh pool icons wait.
    std::vector<engine::RectTransform*> FlyingIcons() const {
        std::vector<engine::RectTransform*> icons;
        for (engine::Transform* child : emitter->transform().children()) {
            // The image check leaves out children made from the marker template, which has a
            // RectTransform but no image. Without it markers would be counted as icons.
            if (child->sceneObject().activeSelf() &&
                child->sceneObject().GetComponent<engine::Image>() != nullptr &&
                child->position().y < 50000.0f) {
                icons.push_back(child->sceneObject().GetComponent<engine::RectTransform>());
            }
        }
        return icons;
    }

    // As a member, the world exists before SetUp creates objects and lasts until the test is over.
    // The raw pointers below own nothing.
    engine::testing::World world;
    CurrencySO* coins = nullptr;
    CurrencyIconsEmitter* emitter = nullptr;
    CurrencyManager* manager = nullptr;
};

// With zero or a negative amount there is no last icon to report the end, so completion has to
// fire at once. The world is never stepped here, which proves that it happens inside RadiateEmit.
// A caller waiting for completion is therefore not left hanging.
TEST_F(CurrencyEmissionTest, NoIconsCompletesInsideTheStartCall) {
    for (const int amount : {0, -3}) {
        int arrivals = 0;
        int completions = 0;
        auto emission =
            emitter->CreateEmission(CurrencyType::Standard, engine::Vector3(), engine::Vector3(), amount);
        emission->OnEachMoveComplete([&arrivals] { ++arrivals; });
        emission->OnAllMoveComplete([&completions] { ++completions; });
        emission->RadiateEmit();
        EXPECT_EQ(completions, 1) << amount;
        EXPECT_EQ(arrivals, 0);
        EXPECT_TRUE(FlyingIcons().empty());
    }
}

// The expected distances are spaced evenly from 10 to 100 for a radius of 100. Four icons are 90 /
// 3 = 30 apart, giving 10, 40, 70 and 100. A single icon has no gap to divide by and takes the
// inner end, 10.
TEST_F(CurrencyEmissionTest, RadiateSpreadsFromATenthOfTheRadiusToAllOfIt) {
    const struct {
        int icons;
        std::vector<float> distances;
    } cases[] = {{1, {10.0f}}, {2, {10.0f, 100.0f}}, {4, {10.0f, 40.0f, 70.0f, 100.0f}}};
    for (const auto& c : cases) {
        auto emission =
            emitter->CreateEmission(CurrencyType::Standard, engine::Vector3(300.0f, 400.0f, 0.0f),
                                    engine::Vector3(0.0f, 0.0f, 0.0f), c.icons, 1.0f, 0.5f, 100.0f, 0.0f);
        int completions = 0;
        emission->OnAllMoveComplete([&completions] { ++completions; });
        emission->RadiateEmit();
        // Every radiate tween has ended (0.3 s delay at most + 0.2 s), no flight has begun (0.3 s first).
        world.StepSeconds(0.52, 0.01);
        std::vector<float> distances;
        // Anchored positions can be compared with the source directly because the fixture leaves
        // the emitter at its default place.
        const engine::Vector2 src(300.0f, 400.0f);
        for (const engine::RectTransform* icon : FlyingIcons()) {
            distances.push_back((icon->anchoredPosition() - src).magnitude());
            EXPECT_NEAR(icon->localScale().x, 1.0f, 1e-4f);
        }
        // Children come in hierarchy order, which need not follow their distance, so the distances
        // are sorted before they are compared pairwise.
        std::sort(distances.begin(), distances.end());
        // This check must stop the test on a mismatch, because the loop below uses one index for
        // both lists.
        ASSERT_EQ(distances.size(), c.distances.size()) << c.icons;
        for (std::size_t i = 0; i < distances.size(); ++i) {
            EXPECT_NEAR(distances[i], c.distances[i], 0.05f) << c.icons << " icons, #" << i;
        }
        // Lets the icons land before the next case. Leftovers on the shared emitter would be
        // counted among its icons.
        world.StepSeconds(2.0, 0.01);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(FlyingIcons().empty());
    }
}

// The whole 50 is credited at once but held back from display, and each landing releases its
// share. Five icons carry 50 / 5 = 10 each, so the shown value goes from 0 to 50 in tens while the
// real value is 50 from the start.
TEST_F(CurrencyEmissionTest, AcquireWithAnimationCreditsFirstAndCountersClimbAsIconsLand) {
    std::vector<std::string> order;
    // The second payload item is the amount. Writing this event and the start callback into one
    // list makes their relative order testable.
    GameEventHandler::AddActionEvent(EconomyEventCode::AcquireResource,
                                     GameEventHandler::ParamAction([&order](const Payload& p) {
                                         order.push_back("acquire " + std::to_string(p[1].Get<float>()));
                                     }));
    std::vector<float> shown;
    std::vector<float> perMoves;
    int done = 0;
    // Reads the shown value at each change of the hidden one. Six entries are expected: one when
    // the amount is held back and one for each of the five landings.
    coins->OnHiddenValueChange.Add([this, &shown] { shown.push_back(coins->ShowingValue()); });
    engine::Time::timeScale(0.0f); // the flight ignores the game's time scale
    manager->AcquireWithAnimation(
        CurrencyType::Standard, 50.0f, ResourceLocation::FreeMoney, "", engine::Vector3(10.0f, 10.0f, 0.0f),
        engine::Vector3(500.0f, 900.0f, 0.0f), [&done] { ++done; },
        [&order](float amount) { order.push_back("start " + std::to_string(amount)); },
        [&perMoves](float perMove) { perMoves.push_back(perMove); });
    // Checked before any stepping, so both the credit and the start callback must have run inside
    // the call, credit first.
    EXPECT_EQ(order, (std::vector<std::string>{"acquire 50.000000", "start 50.000000"}));
    EXPECT_FLOAT_EQ(coins->value(), 50.0f);
    EXPECT_EQ(FlyingIcons().size(), 5u);
    world.StepSeconds(3.0, 1.0 / 60.0);
    EXPECT_EQ(shown, (std::vector<float>{0.0f, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f}));
    EXPECT_EQ(perMoves, (std::vector<float>(5, 10.0f)));
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(coins->HiddenValue(), 0.0f);
    // Still two entries after the flight, so landings only release the held amount and do not
    // raise another acquire event.
    EXPECT_EQ(order.size(), 2u);
    EXPECT_TRUE(FlyingIcons().empty());
    // The time scale is a static setting, so it is put back rather than left at 0.
    engine::Time::timeScale(1.0f);
}

// Gems always get two icons, so 7 splits into 3.5 and 3.5 with no rounding to whole units. Both
// numbers are exact in binary, which allows the plain vector comparison.
TEST_F(CurrencyEmissionTest, ArrivalsShareTheAmountAlsoWhenFractional) {
    std::vector<float> perMoves;
    manager->PlayAcquireAnimation(CurrencyType::Premium, 7.0f, engine::Vector3(),
                                  engine::Vector3(1.0f, 1.0f, 0.0f), {}, {},
                                  [&perMoves](float perMove) { perMoves.push_back(perMove); });
    world.StepSeconds(3.0, 1.0 / 60.0);
    EXPECT_EQ(perMoves, (std::vector<float>{3.5f, 3.5f}));
}

// The emitter reports the curve's answer, 0, while the manager raises it to 1 for a positive
// amount, so a gain of medals still has an icon to deliver it. An amount of 0 stays at 0 icons.
TEST_F(CurrencyEmissionTest, AnAmountTheCurveGivesNoIconFlyingAsOneIcon) {
    auto& medals = Asset<CurrencySO>("c/Medals");
    EXPECT_EQ(emitter->IconAmount(CurrencyType::Medal, 30.0f), 0);
    EXPECT_EQ(manager->IconAmount(CurrencyType::Medal, 30.0f), 1);
    EXPECT_EQ(manager->IconAmount(CurrencyType::Medal, 0.0f), 0);
    int done = 0;
    manager->AcquireWithAnimation(CurrencyType::Medal, 30.0f, ResourceLocation::PvP, "", engine::Vector3(),
                                  engine::Vector3(), [&done] { ++done; });
    // The 30 medals are credited but stay hidden until the single icon lands.
    EXPECT_FLOAT_EQ(medals.ShowingValue(), 0.0f);
    world.StepSeconds(3.0, 1.0 / 60.0);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(medals.HiddenValue(), 0.0f);
    EXPECT_FLOAT_EQ(medals.ShowingValue(), 30.0f);
}

// PlayAcquireAnimation only animates. The credit is made beforehand, and the value is still 20 at
// the end, not 40. Starting the animation hides the 20 and the landings reveal it again.
TEST_F(CurrencyEmissionTest, TheShortFormHoldsBackAnAmountCreditedAlready) {
    coins->AcquireWithoutLogEvent(20.0f);
    manager->PlayAcquireAnimation(CurrencyType::Standard, 20.0f, engine::Vector3(), {});
    EXPECT_FLOAT_EQ(coins->ShowingValue(), 0.0f);
    world.StepSeconds(3.0, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(coins->ShowingValue(), 20.0f);
    EXPECT_FLOAT_EQ(coins->value(), 20.0f);
}

TEST_F(CurrencyEmissionTest, EveryStyleLandsEveryIconOnceAndSharesThePool) {
    struct Count {
        int starts = 0;
        int arrivals = 0;
        int completions = 0;
        // Starts at -1 so that a completion that never ran differs from one that ran before any
        // icon arrived.
        int arrivalsAtCompletion = -1;
    };
    const char* styles[] = {"radiate", "sequential", "burst", "burst from a spawn point"};
    for (const char* style : styles) {
        SCOPED_TRACE(style);
        Count a, b;
        // The callbacks keep a reference to the count, so a and b must outlive the stepping below.
        // The emission handle itself goes out of scope when this lambda returns, and the flight
        // has to carry on without it.
        auto start = [&](Count& count, int icons) {
            auto emission =
                emitter->CreateEmission(CurrencyType::Standard, engine::Vector3(50.0f, 50.0f, 0.0f),
                                        engine::Vector3(400.0f, 800.0f, 0.0f), icons);
            emission->OnEachMoveStart([&count] { ++count.starts; });
            emission->OnEachMoveComplete([&count] { ++count.arrivals; });
            emission->OnAllMoveComplete([&count] {
                ++count.completions;
                count.arrivalsAtCompletion = count.arrivals;
            });
            const std::string name = style;
            if (name == "radiate") {
                emission->RadiateEmit();
            } else if (name == "sequential") {
                emission->Emit();
            } else if (name == "burst") {
                emission->BurstEmit();
            } else {
                // The spawn point and the time to travel from it are set before the burst starts.
                emission->SetSpawnPosition(engine::Vector3(5.0f, 5.0f, 0.0f)).SetSpawnToFromPosDuration(0.2f);
                emission->BurstEmit();
            }
        };
        // Two emissions of different sizes overlap on one emitter, so an arrival credited to the
        // wrong one would spoil the 12 or the 3.
        start(a, 12);
        start(b, 3);
        world.StepSeconds(4.0, 1.0 / 60.0);
        for (const Count* count : {&a, &b}) {
            EXPECT_EQ(count->completions, 1);
            // Completion must come with or after the last arrival: by then all 12 or 3 icons have
            // been counted. The next check rules out arrivals after it.
            EXPECT_EQ(count->arrivalsAtCompletion, count == &a ? 12 : 3);
            EXPECT_EQ(count->arrivals, count->arrivalsAtCompletion);
        }
        EXPECT_TRUE(FlyingIcons().empty());
    }
}

TEST_F(CurrencyEmissionTest, IconsWearTheEmittedSprite) {
    // Source and destination are the same point, which does not matter because the icons are
    // inspected before any time passes.
    manager->PlayAcquireAnimation(CurrencyType::Standard, 30.0f, engine::Vector3(), engine::Vector3(), {}, {},
                                  {});
    const auto icons = FlyingIcons();
    ASSERT_EQ(icons.size(), 3u);
    for (const engine::RectTransform* icon : icons) {
        // Compares addresses: the icon must use the very sprite asset that the coin currency
        // refers to.
        EXPECT_EQ(icon->sceneObject().GetComponent<engine::Image>()->sprite().get(),
                  &Asset<engine::Sprite>("c/CoinSprite"));
    }
}

TEST_F(CurrencyEmissionTest, TheBenchSendsFiftyGemsFromSourceToDestination) {
    engine::SceneObject& bench = engine::SceneObject::Create("Bench");
    auto* from = engine::SceneObject::Create("From").AddComponent<engine::RectTransform>();
    auto* to = engine::SceneObject::Create("To").AddComponent<engine::RectTransform>();
    from->position(engine::Vector3(100.0f, 100.0f, 0.0f));
    to->position(engine::Vector3(600.0f, 1200.0f, 0.0f));
    auto* test = bench.AddComponent<TestCurrecyEmitter>();
    test->emitter(emitter);
    test->ends(from, to);
    test->Play();
    // For an amount of 50 the curves would give 5 coin icons or 2 gem icons. Seeing 50 means the
    // bench's number is used as the icon count itself.
    EXPECT_EQ(FlyingIcons().size(), 50u);
    world.StepSeconds(0.52, 0.01);
    float farthest = 0.0f;
    for (const engine::RectTransform* icon : FlyingIcons()) {
        farthest =
            std::max(farthest, (icon->anchoredPosition() - engine::Vector2(100.0f, 100.0f)).magnitude());
    }
    // After 0.52 s the icons have spread but not set off, so the outermost one marks the full
    // radius, 200 here.
    EXPECT_NEAR(farthest, 200.0f, 0.05f);
    world.StepSeconds(2.0, 0.01);
    EXPECT_TRUE(FlyingIcons().empty());
}

// Each coin or gem landing gives one heavy impact: 20 coins make 2 icons and 7 gems also make 2.
// Medals do send one icon, but its landing stays silent.
TEST_F(CurrencyEmissionTest, StandardAndPremiumArrivalsVibrate) {
    engine::Haptics::isSupported(true);
    engine::SceneObject::Create("Haptics").AddComponent<HapticManager>();
    engine::Haptics::ClearCalls();
    const struct {
        CurrencyType type;
        float amount;
        std::size_t flashes;
    } cases[] = {{CurrencyType::Standard, 20.0f, 2},
                 {CurrencyType::Premium, 7.0f, 2},
                 {CurrencyType::Medal, 30.0f, 0}};
    for (const auto& c : cases) {
        // The call log is static and grows across cases, so it is emptied before each one.
        engine::Haptics::ClearCalls();
        manager->PlayAcquireAnimation(c.type, c.amount, engine::Vector3(), engine::Vector3(), {}, {}, {});
        world.StepSeconds(3.0, 1.0 / 60.0);
        std::size_t heavy = 0;
        for (const engine::HapticCall& call : engine::Haptics::calls()) {
            // Other presets are ignored; only heavy impacts count as arrivals.
            heavy += call.preset == static_cast<int>(HapticTypes::HeavyImpact) ? 1 : 0;
        }
        EXPECT_EQ(heavy, c.flashes) << static_cast<int>(c.type);
    }
}

TEST_F(CurrencyEmissionTest, ManagerLooksUpThroughTheEmitter) {
    EXPECT_EQ(CurrencyManager::Instance(), manager);
    EXPECT_EQ((*manager)[CurrencyType::Standard], coins);
    EXPECT_EQ(manager->GetEmitterConfigSO(), &Asset<CurrencyEmitterConfigSO>("c/Config"));
    // Spending nothing succeeds even with an empty balance, while one coin is out of reach at
    // zero.
    EXPECT_TRUE(manager->Spend(CurrencyType::Premium, 0.0f, ResourceLocation::None, ""));
    EXPECT_FALSE(manager->IsAffordable(CurrencyType::Standard, 1.0f));
    manager->Acquire(CurrencyType::Standard, 4.0f, ResourceLocation::None, "");
    // Spending the exact balance is allowed.
    EXPECT_TRUE(manager->SpendWithoutLogEvent(CurrencyType::Standard, 4.0f));
    // The dictionary has no Tile entry, and the lookup throws instead of reporting the amount as
    // unaffordable.
    EXPECT_THROW(manager->IsAffordable(CurrencyType::Tile, 1.0f), engine::KeyNotFoundError);
}

} // namespace
