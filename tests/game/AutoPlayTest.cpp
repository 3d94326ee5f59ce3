// The auto-play run as the game runs it: `zr --autoplay`, its lines and its exit code.
#include "tests/support/GameProcessTestSupport.h"
#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::test::GameProcess;
using engine::test::TempFolder;

const std::filesystem::path k_Assets =
    std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets";

struct Played {
    int exitCode = -1;
    std::string lines; // the auto-play's own lines, in order
    std::string all;
};

Played AutoPlay(const std::vector<std::string>& args, const std::filesystem::path& assets = k_Assets) {
    TempFolder work;
    std::vector<std::string> words = {"--autoplay", "--log-level", "warning", "--assets", assets.string()};
    words.insert(words.end(), args.begin(), args.end());
    GameProcess game(words, work.path());
    Played played;
    played.exitCode = game.Wait();
    played.all = game.output();
    std::istringstream text(played.all);
    for (std::string line; std::getline(text, line);)
        if (line.rfind("autoplay: ", 0) == 0) played.lines += line + "\n";
    return played;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Every part found in `text`, each after the one before it.
template <size_t N>
::testing::AssertionResult InOrder(const std::string& text, const char* const (&parts)[N]) {
    size_t at = 0;
    for (const char* part : parts) {
        const size_t found = text.find(part, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << part << "\nafter offset " << at << " of\n" << text;
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}

// The first chapter won level by level, with the end screens' pay (80 coins each in chapter 1), and
// the same seed plays it byte for byte.
TEST(AutoPlay, SeedOneWinsBothLevelsOfChapterOneTheSameWayTwice) {
    const Played first = AutoPlay({"--seed", "1", "--chapters", "1"});
    EXPECT_EQ(first.exitCode, 0) << first.all;
    EXPECT_EQ(Count(first.lines, "autoplay: C1_L1 attempt 1: won, waves 3/3, coins +80 = 80,"), 1)
        << first.lines;
    EXPECT_EQ(Count(first.lines, "autoplay: C1_L2 attempt 1: won, waves 3/3, coins +80 = 160,"), 1)
        << first.lines;
    EXPECT_EQ(Count(first.lines, "error"), 0) << first.lines;
    EXPECT_NE(first.lines.find("autoplay: design events: Complete 6 Start 6 Tiles 4\n"), std::string::npos)
        << first.lines;
    EXPECT_NE(first.lines.find("autoplay: result: completed\n"), std::string::npos) << first.lines;

    const Played second = AutoPlay({"--seed", "1", "--chapters", "1"});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.lines, first.lines);
}

TEST(AutoPlay, AnotherSeedCompletesTheChapterToo) {
    const Played played = AutoPlay({"--seed", "7", "--chapters", "1"});
    EXPECT_EQ(played.exitCode, 0) << played.all;
    EXPECT_EQ(Count(played.lines, ": won, waves 3/3,"), 2) << played.lines;
    EXPECT_NE(played.lines.find("autoplay: result: completed\n"), std::string::npos) << played.lines;
}

// The cubes a run of the chapter ended its runners with, summed over the attempt lines.
int TilesCarried(const std::string& lines) {
    int total = 0;
    const std::regex list(R"(tiles \[([^\]]*)\])");
    const std::regex entry(R"(\S+ (\d+))");
    for (auto it = std::sregex_iterator(lines.begin(), lines.end(), list); it != std::sregex_iterator();
         ++it) {
        const std::string runners = (*it)[1];
        for (auto e = std::sregex_iterator(runners.begin(), runners.end(), entry);
             e != std::sregex_iterator(); ++e)
            total += std::stoi((*e)[1]);
    }
    return total;
}

// The tracks hold cube groups off the middle and hurdle rows with a gap at one side: the finger that
// steers ends its runs with more cubes than one that only starts them, and both finish the chapter.
TEST(AutoPlay, SteeringEndsTheRunsWithMoreCubesThanAStraightRun) {
    const Played steered = AutoPlay({"--seed", "1", "--chapters", "1"});
    const Played straight = AutoPlay({"--seed", "1", "--chapters", "1", "--no-steering"});
    EXPECT_EQ(steered.exitCode, 0) << steered.all;
    EXPECT_EQ(straight.exitCode, 0) << straight.all;
    EXPECT_NE(straight.lines.find("autoplay: result: completed\n"), std::string::npos) << straight.lines;
    EXPECT_EQ(Count(straight.lines, ": won, "), 2) << straight.lines;
    EXPECT_GT(TilesCarried(straight.lines), 0) << straight.lines;
    EXPECT_GT(TilesCarried(steered.lines), TilesCarried(straight.lines)) << steered.lines << "\n"
                                                                         << straight.lines;
}

// The file with every match of the pattern replaced; the test fails when there is none.
void Replace(const std::filesystem::path& file, const std::string& pattern, const std::string& replacement) {
    const std::string text = engine::test::ReadText(file);
    const std::regex expression(pattern);
    ASSERT_TRUE(std::regex_search(text, expression)) << file << ": " << pattern;
    engine::test::WriteText(file, std::regex_replace(text, expression, replacement));
}

// Every perk priced beyond what a fight can earn, a tier that deals them all and a reroll as dear: the
// first shop can never be paid, and the run says so, naming the shop, instead of waiting.
TEST(AutoPlay, AShopNobodyCanPayIsASoftLockNamingTheShop) {
    TempFolder content;
    std::filesystem::copy(k_Assets, content.path(), std::filesystem::copy_options::recursive);
    for (const char* perk : {"AttackUp", "HealthUp", "Crit", "LifeSteal", "Heal"}) {
        const auto file = content.path() / "levels" / "perks" / (std::string(perk) + ".asset.json");
        Replace(file, R"("priceByStack": \[[^\]]*\])", R"("priceByStack": [1000])");
        if (std::string(perk) == "Heal") Replace(file, R"("maxStack": 0)", R"("maxStack": 1)");
    }
    // The free pick of the tier becomes a pick of any perk, and the reroll costs as much.
    const auto scene = content.path() / "scenes" / "Gameplay.scene.json";
    Replace(scene, R"("\$type": "FreePerkFilter")",
            R"("$$type": "CurrencyPerkFilter", "_currencyType": "Tile", "_min": 0, "_max": 1000000)");
    Replace(scene, R"("refreshCost": 5)", R"("refreshCost": 1000)");

    const Played played = AutoPlay({"--seed", "1", "--chapters", "1"}, content.path());
    EXPECT_EQ(played.exitCode, 1) << played.all;
    EXPECT_NE(played.lines.find(
                  "autoplay: error: C1_L1 attempt 1: soft lock in the shop of wave 2: no card costs at "
                  "most "),
              std::string::npos)
        << played.lines;
    EXPECT_NE(played.lines.find("Tiles and the refresh costs 1000\n"), std::string::npos) << played.lines;
    EXPECT_NE(played.lines.find("autoplay: result: failed\n"), std::string::npos) << played.all;
    EXPECT_NE(played.all.find("Content check failed: scenes/Gameplay.scene.json: no perk is free"),
              std::string::npos);
}

// Two chapters from a fresh player: each time the menu loads its leaderboard closed first; after the
// first win the highlighted start button, after the second
// level the forced skill-tree tab, node and claim button three times (20, 30 and 40 of the 160 coins the
// first two levels pay, one upgrade event each), then the start button on the main page; byte for byte
// the same on a second run, and no error logged on the way.
TEST(AutoPlay, TwoChaptersGoThroughTheMenuAndTheThreeForcedUpgradesTheSameWayTwice) {
    const Played first = AutoPlay({"--seed", "1", "--chapters", "2"});
    EXPECT_EQ(first.exitCode, 0) << first.all;
    EXPECT_EQ(Count(first.all, "[Error]"), 0) << first.all;
    EXPECT_EQ(Count(first.lines, "error"), 0) << first.lines;
    EXPECT_EQ(Count(first.lines, ": won, waves 3/3,"), 4) << first.lines;
    const char* inOrder[] = {
        "autoplay: C1_L1 attempt 1: won, waves 3/3, coins +80 = 80,",
        "autoplay: main menu: leaderboard closed\n",
        "autoplay: main menu: start (highlighted), coins 80\n",
        "autoplay: C1_L2 attempt 1: won, waves 3/3, coins +80 = 160,",
        "autoplay: main menu: leaderboard closed\n",
        "autoplay: main menu: skill-tree tab (highlighted)\n",
        "autoplay: skill tree: node Node_Attack_1 (highlighted)\n",
        "autoplay: skill tree: claim 1 Node_Attack_1 \"+5 Dmg\", coins -20 = 140, "
        "UpgradedSkillTree:Skill_1:Chapter_2\n",
        "autoplay: skill tree: node Node_Health_1 (highlighted)\n",
        "autoplay: skill tree: claim 2 Node_Health_1 \"+20 HP\", coins -30 = 110, "
        "UpgradedSkillTree:Skill_2:Chapter_2\n",
        "autoplay: skill tree: node Node_Attack_2 (highlighted)\n",
        "autoplay: skill tree: claim 3 Node_Attack_2 \"+10% Dmg\", coins -40 = 70, "
        "UpgradedSkillTree:Skill_3:Chapter_2\n",
        "autoplay: main menu: main tab\n",
        "autoplay: main menu: start, coins 70\n",
        "autoplay: C2_L1 attempt 1: won, waves 3/3, coins +88 = 158,",
        "autoplay: main menu: leaderboard closed\n",
        "autoplay: main menu: start, coins 158\n",
        "autoplay: C2_L2 attempt 1: won, waves 3/3, coins +88 = 246,",
        "autoplay: design events: Complete 12 Start 12 Tiles 8 UpgradedSkillTree 3\n",
        "autoplay: result: completed\n",
    };
    ASSERT_TRUE(InOrder(first.lines, inOrder));
    EXPECT_EQ(Count(first.lines, "skill tree: claim "), 3) << first.lines;
    EXPECT_EQ(Count(first.lines, "main menu: start"), 3) << first.lines;
    // The leaderboard opens over the menu each time it loads and takes every tap until it is closed.
    EXPECT_EQ(Count(first.lines, "main menu: leaderboard closed"), 3) << first.lines;
    EXPECT_EQ(Count(first.lines, "autoplay: menu: "), 0) << "the menu actions are off by default";

    const Played second = AutoPlay({"--seed", "1", "--chapters", "2"});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.lines, first.lines);
}

// With the menu actions: the second level paused and resumed, then left (a fail, nothing paid) and
// played again; after the forced upgrades every setting switched off and on again and the reached
// chapter picked; the run still completes both chapters.
TEST(AutoPlay, MenuActionsPauseLeaveSwitchAndPickOnTheWay) {
    const Played played = AutoPlay({"--seed", "1", "--chapters", "2", "--menu-actions"});
    EXPECT_EQ(played.exitCode, 0) << played.all;
    EXPECT_EQ(Count(played.all, "[Error]"), 0) << played.all;
    const char* inOrder[] = {
        "autoplay: C1_L1 attempt 1: won,",
        "autoplay: menu: paused at time scale 0, resumed\n",
        "autoplay: menu: paused again\n",
        "autoplay: menu: left the level\n",
        "autoplay: C1_L2 attempt 1: left, waves ",
        ", coins 80\n",
        "autoplay: main menu: start (highlighted), coins 80\n",
        "autoplay: C1_L2 attempt 2: won, waves 3/3, coins +80 = 160,",
        "autoplay: skill tree: claim 3 Node_Attack_2 ",
        "autoplay: menu: settings haptics off\n",
        "autoplay: menu: settings sounds off\n",
        "autoplay: menu: settings music off\n",
        "autoplay: menu: settings haptics on\n",
        "autoplay: menu: settings sounds on\n",
        "autoplay: menu: settings music on\n",
        "autoplay: menu: chapter 2 picked\n",
        "autoplay: menu: chapter confirmed, selected 2 of reached 2\n",
        "autoplay: C2_L1 attempt 1: won,",
        "autoplay: C2_L2 attempt 1: won,",
        "autoplay: design events: Complete 13 Fail 1 Start 14 Tiles 8 UpgradedSkillTree 3\n",
        "autoplay: result: completed\n",
    };
    ASSERT_TRUE(InOrder(played.lines, inOrder));
    EXPECT_EQ(Count(played.lines, "menu: left the level"), 1) << played.lines;
}

// The second forced node priced beyond the coins of two levels: the overlay leaves the player nothing
// else to press, and the run says so instead of waiting out the level's budget.
TEST(AutoPlay, AForcedClaimNobodyCanPayIsASoftLockNamingTheNode) {
    TempFolder content;
    std::filesystem::copy(k_Assets, content.path(), std::filesystem::copy_options::recursive);
    Replace(content.path() / "skilltree" / "Node_Health_1.asset.json", R"("m_RequiredAmountOfCurrency": 30)",
            R"("m_RequiredAmountOfCurrency": 1000)");

    const Played played = AutoPlay({"--seed", "1", "--chapters", "2"}, content.path());
    EXPECT_EQ(played.exitCode, 1) << played.all;
    EXPECT_NE(played.lines.find("autoplay: skill tree: claim 1 Node_Attack_1 "), std::string::npos)
        << played.lines;
    EXPECT_NE(
        played.lines.find("autoplay: error: soft lock in the skill tree: the highlighted claim button of "
                          "Node_Health_1 cannot be pressed with 140 coins\n"),
        std::string::npos)
        << played.lines;
    EXPECT_NE(played.lines.find("UpgradedSkillTree 1\n"), std::string::npos) << played.lines;
    EXPECT_NE(played.lines.find("autoplay: result: failed\n"), std::string::npos) << played.lines;
}

TEST(AutoPlay, HelpListsTheAutoPlayOptions) {
    TempFolder work;
    GameProcess game({"--help"}, work.path());
    ASSERT_EQ(game.Wait(), 0);
    for (const char* option :
         {"--autoplay", "--chapters K", "--no-steering", "--screenshot-at", "--seed N", "--menu-actions"})
        EXPECT_NE(game.output().find("\n  " + std::string(option) + " "), std::string::npos) << option;
}

TEST(AutoPlay, ChaptersWithoutAutoPlayOrABadCountIsACommandLineError) {
    TempFolder work;
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c :
         {Case{{"--chapters", "1"}, "--chapters is an option of --autoplay"},
          Case{{"--menu-actions"}, "--menu-actions is an option of --autoplay"},
          Case{{"--no-steering"}, "--no-steering is an option of --autoplay"},
          Case{{"--screenshot-at", "win=w.png"}, "--screenshot-at is an option of --autoplay"},
          Case{{"--autoplay", "--seed", "1", "--screenshot-at", "dance=d.png"},
               "--screenshot-at needs PHASE=FILE with a phase of runner, shop, fight or win"},
          Case{{"--autoplay", "--seed", "1", "--screenshot-at"}, "--screenshot-at needs PHASE=FILE"},
          Case{{"--autoplay", "--chapters", "0", "--seed", "1"}, "--chapters needs a number"},
          Case{{"--autoplay", "--chapters", "1"}, "--autoplay needs --seed N"}}) {
        SCOPED_TRACE(c.message);
        GameProcess game(c.args, work.path());
        EXPECT_EQ(game.Wait(), 2) << c.message;
        EXPECT_NE(game.output().find(c.message), std::string::npos) << game.output();
    }
}

} // namespace
