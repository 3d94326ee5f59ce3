// The level content check on the shipped first level, each case with one fault put in.
#include "tests/support/ShippedGameTestSupport.h"

#include "levels/GameController.h"
#include "levels/LevelContentCheck.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/characters/EntityAssets.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "services/audio/SoundManager.h"

#include "engine/assets/AssetDatabase.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using shipped_game::ShippedGameTest;

// An empty list gives an empty string, so comparing with "" means no failures, and a mismatch
// prints all the messages at once. Each line ends in a newline, the last one too.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// One case of the suite: the name becomes the test's suffix, put damages the loaded data, and
// expected is the exact and only message the checks must then give.
struct Fault {
    const char* name;
    std::function<void(ZR_LevelAsset&, PerkSystem&)> put;
    const char* expected;
};

class LevelContentCheckTest : public ShippedGameTest, public ::testing::WithParamInterface<Fault> {};

TEST_F(ShippedGameTest, TheShippedLevelsPassTheCheck) {
    const ZR_LevelController* level = GameController::Instance()->LevelController();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Joined(LevelContentCheck::CheckLevel(*level->LevelAsset(), *level)), "");
    EXPECT_EQ(Joined(LevelContentCheck::CheckPerks(*PerkSystem::Instance(), "scenes/Gameplay.scene.json")),
              "");
    EXPECT_EQ(Joined(LevelContentCheck::CheckSounds(Corvane::Template::SoundManager::Instance(),
                                                    LevelContentCheck::PlayedSoundKeys(),
                                                    "scenes/Gameplay.scene.json")),
              "");
    // These assets are loaded by path and checked against the controller of the one level that is
    // running.
    for (const char* name : {"C1_L1", "C1_L2", "C2_L1", "C2_L2"}) {
        auto* asset = engine::AssetDatabase::Load<ZR_LevelAsset>(std::string("levels/chapters/") + name);
        ASSERT_NE(asset, nullptr) << name;
        EXPECT_EQ(Joined(LevelContentCheck::CheckLevel(*asset, *level)), "") << name;
    }
}

TEST_P(LevelContentCheckTest, NamesTheFileAndTheFault) {
    ZR_LevelController* level = GameController::Instance()->LevelController();
    ASSERT_NE(level, nullptr);
    ZR_LevelAsset& asset = *level->LevelAsset();
    PerkSystem& perks = *PerkSystem::Instance();
    // The fault goes into the objects the game is using, not into copies, so the checks below see
    // it at once.
    GetParam().put(asset, perks);
    std::vector<std::string> failures = LevelContentCheck::CheckLevel(asset, *level);
    // Both checks feed one list, so a fault that sets off a second message in either of them fails
    // the size test.
    for (std::string& failure : LevelContentCheck::CheckPerks(perks, "scenes/Gameplay.scene.json"))
        failures.push_back(failure);
    // Has to stop the test when it fails, since the next line reads failures[0].
    ASSERT_EQ(failures.size(), 1u) << Joined(failures);
    EXPECT_EQ(failures[0], GetParam().expected);

    // Report returns false when it is given failures, and logs the message as an error under a
    // fixed prefix; the newest error is therefore the one to compare.
    EXPECT_FALSE(LevelContentCheck::Report(failures));
    const auto errors = world.log().Texts(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), std::string("Content check failed: ") + GetParam().expected);
}

// Returns a reference into the asset, so a fault assigned to it changes the level itself. Each
// index goes through at(), which throws when the level has no such fight, sub-wave or enemy.
EnemyData& FirstGoblin(ZR_LevelAsset& asset) {
    return asset.levelBasedRPGPhaseDatas.at(0).subPhaseDatas.at(0).enemies.at(0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelContentCheckTest,
    ::testing::Values(
        Fault{
            "EnemyOutOfReach",
            [](ZR_LevelAsset& asset, PerkSystem&) {
                // Moves the first enemy from cell (0, 4), seen in the next case's message, to a
                // cell 9 away, one more than the range of 8.
                FirstGoblin(asset).gridPosition = {0, -2};
            },
            "levels/chapters/C1_L1.asset.json: fight 0 sub-wave 0 cell (0, -2): 9 from the hero, beyond its "
            "AttackRange 8"},
        Fault{"EnemyWithoutAsset",
              [](ZR_LevelAsset& asset, PerkSystem&) { FirstGoblin(asset).enemySO = nullptr; },
              "levels/chapters/C1_L1.asset.json: fight 0 sub-wave 0 cell (0, 4): no enemy asset"},
        Fault{"EnemyThatCannotMove",
              [](ZR_LevelAsset& asset, PerkSystem&) {
                  // The statue's speed table has the single value 0, so level 1 reads 0. The
                  // message names the statue's own file, not the level's.
                  const auto report = engine::AssetDatabase::LoadFiles({{"fixture/Statue.asset.json", R"({
                      "type": "EnemySO", "fields": {"m_guid": "statue", "m_ItemModules": [
                        {"$type": "Corvane::RPG::ListStatItemModule", "m_InitialStats": [
                          {"m_StatType": "MovementSpeed", "m_ValueProvider": {
                            "$type": "Corvane::RPG::LevelBasedValueTable", "m_Values": [0]}}]}]}})"}});
                  // A failed ASSERT leaves only this lambda, not the test that called it.
                  ASSERT_TRUE(report.ok()) << report.errors.front();
                  FirstGoblin(asset).enemySO = engine::AssetDatabase::Load<EnemySO>("fixture/Statue");
              },
              "fixture/Statue.asset.json: MovementSpeed at level 1 is 0, not above 0"},
        Fault{
            "NoPerkFreeForever",
            [](ZR_LevelAsset&, PerkSystem& perks) {
                // A maxStack of 0 stands for no limit; after the loop no perk has that value, so
                // none is left that can be taken without end.
                for (auto& perk : perks.perks)
                    if (perk->maxStack == 0) perk->maxStack = 1;
            },
            "scenes/Gameplay.scene.json: no perk is free at every stack without a stack limit, so a shop can "
            "offer nothing the player can take"},
        Fault{"TierWithoutSets",
              [](ZR_LevelAsset&, PerkSystem& perks) { perks._perkRandomTiers.at(0).randomSets.clear(); },
              "scenes/Gameplay.scene.json: tier 0 has no set"},
        Fault{"SetWithoutAFreeCard",
              [](ZR_LevelAsset&, PerkSystem& perks) {
                  // Taking out the first strategy leaves this set without its free card.
                  auto& strategies = perks._perkRandomTiers.at(0).randomSets.at(0).randomStretagies;
                  strategies.erase(strategies.begin());
              },
              "scenes/Gameplay.scene.json: tier 0 set 0 deals no free card"}),
    [](const ::testing::TestParamInfo<Fault>& param) { return std::string(param.param.name); });

// A key counts only in a library the sound manager plays from: GameSFX is one once the level scene has
// added it, and never before.
TEST_F(ShippedGameTest, ASoundOutsideThePlayedLibrariesNamesTheScene) {
    ASSERT_NE(Corvane::Template::SoundManager::Instance(), nullptr);
    // SFX.Win is found, so only the second key is reported.
    EXPECT_EQ(
        Joined(LevelContentCheck::CheckSounds(Corvane::Template::SoundManager::Instance(),
                                              {"SFX.Win", "SFX.NoSuchSound"}, "scenes/Gameplay.scene.json")),
        "scenes/Gameplay.scene.json: the sound \"SFX.NoSuchSound\" is in no library of the sound manager "
        "or of the loaded scenes\n");
    EXPECT_EQ(Joined(LevelContentCheck::CheckSounds(Corvane::Template::SoundManager::Instance(),
                                                    {"SFX.TileCurrency"}, "x")),
              "");
    // Leaving the gameplay scene takes its library out of play: the key found a moment ago is now
    // missing.
    engine::SceneManager::LoadScene("MainScene");
    world.Step(2);
    EXPECT_EQ(
        Joined(LevelContentCheck::CheckSounds(Corvane::Template::SoundManager::Instance(),
                                              {"SFX.TileCurrency"}, "x")),
        "x: the sound \"SFX.TileCurrency\" is in no library of the sound manager or of the loaded scenes\n");
    // Without a manager there is no library to search, so the message is about the manager and
    // does not name the key.
    EXPECT_EQ(Joined(LevelContentCheck::CheckSounds(nullptr, {"SFX.Win"}, "x")),
              "x: no sound manager plays the level's sounds\n");
}

} // namespace
