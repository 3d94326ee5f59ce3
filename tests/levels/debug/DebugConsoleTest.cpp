/*
 * Runs debug console commands by name against a level with a hero and a perk shop, and checks the
 * log lines and the game state they leave. SetUp registers the commands by hand and runs no frame,
 * because the console deactivates itself at its first one. Most checks go through Run, which
 * returns the info lines a command added; errors are counted separately in the world's log.
 */
#include "levels/LevelsTypes.h"
#include "levels/ZR_LevelController.h"
#include "levels/debug/DebugConsoleScreen.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "levels/runner/SurferCharacterController.h"
#include "tests/support/EffectTestSupport.h"
#include "tests/support/LevelHeroTestSupport.h"

#include "engine/log/LogCapture.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "items/CurrencySO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::RPG::StatType;

class PerkEffect : public Corvane::RPG::ICombatEffectData {
public:
    // Ignores the tag and the stats and hands out a new effect for the given owner at each call.
    std::shared_ptr<Corvane::RPG::CombatEffect> GetEffect(Corvane::RPG::CombatEffectTag, int32_t owner,
                                                          const Corvane::RPG::EntityStats*) const override {
        return std::make_shared<EffectTestKit::ProbeEffect>("perk", nullptr, 0.0f, owner);
    }
};

// A level with its hero, a perk shop of two perks ("Rage" for 5 tiles, "Guard" free) and a console
// with its commands.
class DebugConsole : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        tiles = LevelHeroKit::MakeTiles(0.0f);
        LevelHeroKit::MakeEffectManager();
        level = LevelHeroKit::MakeLevel({{StatType::MaxHealth, 100.0f}});
        shop = engine::SceneObject::Create("Perks").AddComponent<PerkSystem>();
        AddPerk("Rage", "hits hard", {5.0f});
        AddPerk("Guard", "blocks", {0.0f});
        console = engine::SceneObject::Create("Console").AddComponent<DebugConsoleScreen>();
        console->InitializeCommands();
    }

    // The order of calls sets the index the perk commands take: Rage is 0 and Guard is 1. The
    // description is shown after the name, as in "Rage hits hard".
    void AddPerk(const std::string& name, const std::string& description, std::vector<float> prices) {
        auto& perk = engine::CreateAsset<PerkSO>();
        perk.name(name);
        perk.descFormat = description;
        perk.priceByStack = std::move(prices);
        perk.effectData = std::make_shared<PerkEffect>();
        shop->perks.emplace_back(&perk);
    }

    // The info lines the command wrote.
    std::vector<std::string> Run(const std::string& command, const std::vector<std::string>& args = {}) {
        // Remembers how many info lines exist and returns those past that point, so output from
        // earlier commands is left out. A command that logs nothing, or only errors, gives an
        // empty vector.
        const std::size_t before = world.log().Texts(engine::LogLevel::Info).size();
        console->RunCommand(command, args);
        const auto all = world.log().Texts(engine::LogLevel::Info);
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    engine::testing::World world;
    CurrencySO* tiles = nullptr;
    LevelHeroKit::Level level;
    PerkSystem* shop = nullptr;
    DebugConsoleScreen* console = nullptr;
};

TEST_F(DebugConsole, HelpListsTheCommandsInRegistrationOrder) {
    const auto lines = Run("HELP");
    // One header line plus twelve commands, so the command at position n of the registration order
    // is in lines[n], counting from 1.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "=== Available Commands ===");
    EXPECT_EQ(lines[1], "help: ");
    EXPECT_EQ(lines[2], "speed: Set Timescale");
    EXPECT_EQ(lines[12], "haslvlplayed: Check if a hasPlayed from levelAsset is true");

    console->RegisterCommand(
        "Speed", [](const std::vector<std::string>&) {}, "replaced");
    console->RegisterCommand(
        "Extra", [](const std::vector<std::string>&) {}, "added");
    // Replacing speed leaves the count alone, Extra adds one and removing clear takes one away: 12
    // + 1 - 1 commands and the header make 13 lines again. Names match in any letter case and are
    // listed in lower case.
    console->UnregisterCommand("CLEAR");
    const auto again = Run("help");
    ASSERT_EQ(again.size(), 13u);
    EXPECT_EQ(again[2], "speed: replaced") << "a new registration replaces the old one in its place";
    EXPECT_EQ(again[12], "extra: added");
    EXPECT_EQ(Run("clear"),
              std::vector<std::string>{"Unknown command: 'clear'. Type 'help' to see available commands."});
}

TEST_F(DebugConsole, SpeedSetsTheTimeScaleForValuesNotBelowZero) {
    struct Case {
        std::vector<std::string> args;
        float scale;
        bool error;
    };
    // The cases build on each other: "2" sets the scale, then "-1" and "abc" must both leave it at
    // 2. The negative value is dropped silently, while the unreadable one logs an error. Zero is
    // accepted.
    const Case cases[] = {
        {{"2"}, 2.0f, false}, {{"-1"}, 2.0f, false}, {{"abc"}, 2.0f, true}, {{"0"}, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const std::size_t errors = world.log().Texts(engine::LogLevel::Error).size();
        Run("SpEeD", c.args);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale);
        EXPECT_FLOAT_EQ(console->baseTimeScale(), c.scale);
        EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), errors + (c.error ? 1u : 0u));
    }
    // Changes the engine's scale behind the console's back, so it is 1.5 while the base scale is
    // still 0 from the last case. The command without arguments prints the former, and Close puts
    // back the latter.
    engine::Time::timeScale(1.5f);
    EXPECT_EQ(Run("speed"), std::vector<std::string>{"Timescale: 1.5"});
    console->Close();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "closing restores the base scale";
}

TEST_F(DebugConsole, PerkCommandsReadAndGrantTheShopsPerks) {
    EXPECT_EQ(Run("checkperk", {"0"}), std::vector<std::string>{"Rage hits hard"});
    // Index 2 equals the number of perks, so it is the first one past the end. A bad range is
    // reported as an info line, unlike an index that does not parse, which goes to the error log.
    EXPECT_EQ(Run("checkperk", {"2"}), std::vector<std::string>{"Index was out of range."});
    EXPECT_EQ(Run("checkperk", {"-1"}), std::vector<std::string>{"Index was out of range."});
    EXPECT_EQ(Run("checkperkall"), (std::vector<std::string>{"0: Rage hits hard", "1: Guard blocks"}));
    const std::size_t errors = world.log().Texts(engine::LogLevel::Error).size();
    Run("giveperk", {"x"});
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), errors + 1) << "a malformed index is logged";

    // Rage costs 5 and the tiles start at 0, so a balance of 0 afterwards means 5 were added and 5
    // spent.
    Run("giveperk", {"0"});
    EXPECT_EQ(shop->GetStackCount(shop->perks[0].get()), 1);
    EXPECT_FLOAT_EQ(tiles->value(), 0.0f) << "the granted tiles pay the purchase";
    EXPECT_EQ(Run("giveperk", {"7"}), std::vector<std::string>{"Index was out of range."});
}

TEST_F(DebugConsole, LevelCommandsReachTheLevel) {
    int completed = 0;
    int failed = 0;
    const auto onCompleted = ZR_LevelController::OnLevelCompleted.Add([&completed] { ++completed; });
    const auto onFailed = ZR_LevelController::OnLevelFailed.Add([&failed] { ++failed; });
    Run("win");
    Run("Lose");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);
    // The events are static and the handlers hold references to this test's local counters, so
    // they must be removed before it returns. This is done ahead of the ASSERT below, which would
    // leave the test early.
    ZR_LevelController::OnLevelCompleted.Remove(onCompleted);
    ZR_LevelController::OnLevelFailed.Remove(onFailed);

    auto* runner = level.player->surferCharacterController.get();
    ASSERT_NE(runner, nullptr);
    // "1" makes the runner ignore obstacles and "0" makes it respect them again.
    Run("clip", {"1"});
    EXPECT_TRUE(runner->ignoreObstacles);
    Run("clip", {"0"});
    EXPECT_FALSE(runner->ignoreObstacles);
    EXPECT_EQ(Run("nope", {"1"}),
              std::vector<std::string>{"Unknown command: 'nope'. Type 'help' to see available commands."});
}

TEST_F(DebugConsole, TheConsoleDeactivatesItselfAtItsFirstFrame) {
    // Confirms the console is active after SetUp, so the change below comes from the frame and not
    // from its creation.
    ASSERT_TRUE(console->sceneObject().activeSelf());
    world.Step(1);
    EXPECT_FALSE(console->sceneObject().activeSelf());
}

} // namespace
