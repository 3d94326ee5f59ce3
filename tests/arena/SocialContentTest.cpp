// The shipped social content, booted as the game boots: the country lookup's request is refused by the
// test world, so nothing leaves the machine.
#include "arena/Leaderboard.h"
#include "arena/LeaderboardManagerSO.h"
#include "arena/LeaderboardUI.h"
#include "arena/NationalFlagManagerSO.h"
#include "arena/PlayerDatabaseSO.h"
#include "core/persistence/PPrefStringVariable.h"
#include "game/GameTypes.h"
#include "tests/support/ShippedGameTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/object/FindObjects.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Checks the real content, so edits to the social assets can fail here: the bot count, milestones
// and periods below are limits on that content.
TEST(ShippedSocialContent, FlagsRivalsAndTheBoardAreInPlace) {
    engine::testing::World world;
    shipped_game::BootInto(world, "MainScene");

    const auto* flags = engine::AssetDatabase::Load<NationalFlagManagerSO>("social/NationalFlagManager");
    ASSERT_NE(flags, nullptr);
    EXPECT_TRUE(NationalFlagManagerSO::IsSecureAddress(flags->geoPluginUrl()));
    EXPECT_TRUE(flags->ContainsCountry("US"));
    // A lower bound only, so countries can be added without touching the test.
    EXPECT_GE(flags->countryInfoDictionary().Count(), 4);
    EXPECT_EQ(flags->playerCountryCode()->key(), "PlayerCountryCode");
    EXPECT_FALSE(engine::Prefs::HasKey("PlayerCountryCode")); // the lookup was refused: nothing stored

    const auto* database = engine::AssetDatabase::Load<PlayerDatabaseSO>("social/PlayerDatabase");
    ASSERT_NE(database, nullptr);
    EXPECT_GE(database->botInfos().size(), 10u);
    EXPECT_LE(database->botInfos().size(), 20u);
    // Each bot's country needs an entry in the flag manager; a bot from a new country has to come
    // with its flag.
    for (const auto& bot : database->botInfos())
        EXPECT_TRUE(flags->ContainsCountry(bot->countryCode())) << bot->name();

    auto* board = engine::AssetDatabase::Load<LeaderboardManagerSO>("social/LeaderboardManager");
    ASSERT_NE(board, nullptr);
    // The order matters in this comparison: milestones are listed from the largest to the
    // smallest.
    EXPECT_EQ(board->TrackingMilestones(), (std::vector<int32_t>{100, 50, 10, 3}));
    ASSERT_EQ(board->Periods().size(), 2u);
    EXPECT_EQ(board->Periods()[1].Seconds, 3600);
    EXPECT_EQ(board->Periods()[1].Times, 5);
    // The board holds one entry more than there are bots.
    EXPECT_EQ(board->Entries().size(), database->botInfos().size() + 1);

    // The main scene's board opened itself and stored the opening.
    world.StepSeconds(1.0);
    EXPECT_EQ(engine::FindObjectsOfType<LeaderboardUI>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Leaderboard>().size(), 1u);
    EXPECT_NE(board->LastOpenTime(), 0);
    // The first error is streamed only when the check fails, that is, when the list has an element
    // 0.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error)[0];
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

} // namespace
