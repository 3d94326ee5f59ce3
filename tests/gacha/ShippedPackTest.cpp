/*
 * Loads the real asset files from the source tree and rolls the pack they define, so a broken
 * reference or a changed number in the content fails here. The files are read into memory under
 * the paths the asset database expects, the types are registered, and the packs list leads to the
 * one pack under test. The draws are not scripted, so the test repeats the roll and checks ranges
 * and card types instead of exact values.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/World.h"
#include "engine/ui/Sprite.h"
#include "gacha/BaseGachaPack.h"
#include "gacha/GachaCard_Booster.h"
#include "gacha/GachaCard_Currency.h"
#include "gacha/GachaPacksList.h"
#include "gacha/GachaTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace GachaSystem::Core;

namespace {

const std::filesystem::path k_Assets = std::filesystem::path(ZR_TEST_DATA_DIR) / ".." / ".." / "assets";

std::vector<engine::ContentFile> ShippedFiles(const std::vector<std::filesystem::path>& folders) {
    std::vector<engine::ContentFile> files;
    for (const auto& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(k_Assets / folder)) {
            // The iterator also returns directories, which have no content to load.
            if (!entry.is_regular_file()) continue;
            // Binary mode keeps the bytes as they are on disk, with no change of line ends or
            // damage to images.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // Asset paths use forward slashes and start below the assets folder; generic_string
            // gives that form on every platform, so that Load finds them.
            files.push_back({std::filesystem::relative(entry.path(), k_Assets).generic_string(), text.str()});
        }
    }
    return files;
}

TEST(ShippedPack, TheClassicPackRollsOneMoneyOneGemAndOneBoosterCard) {
    engine::testing::World world;
    // The types must be known before the files are loaded, since the files refer to them by name.
    RegisterGachaTypes();
    const auto report = engine::AssetDatabase::LoadFiles(
        ShippedFiles({"gacha", std::filesystem::path("items") / "currencies"}));
    // The message is evaluated only on failure, so front() is not called on the empty error list
    // of a good load.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* list = engine::AssetDatabase::Load<GachaPacksList>("gacha/packs/GachaPacksList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Packs().size(), 1u);
    auto* pack = dynamic_cast<BaseGachaPack*>(list->Packs()[0].get());
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->UnlockedDuration(), 600);
    EXPECT_EQ(pack->GetDisplayName(), "Classic Pack");
    const auto* premiumIcon =
        engine::AssetDatabase::Load<engine::Sprite>("items/currencies/sprites/PremiumIcon");

    for (int roll = 0; roll < 20; ++roll) {
        // The draws differ from run to run, so a failure names the roll it happened in.
        SCOPED_TRACE(roll);
        const auto cards = *pack->GenerateCards();
        ASSERT_EQ(cards.size(), 3u);
        const auto* money = dynamic_cast<const GachaCard_Currency*>(cards[0].get());
        const auto* gems = dynamic_cast<const GachaCard_Currency*>(cards[1].get());
        ASSERT_NE(money, nullptr);
        ASSERT_NE(gems, nullptr);
        EXPECT_EQ(money->CurrencyType(), CurrencyType::Standard);
        EXPECT_GE(money->Amount(), 20);
        EXPECT_LE(money->Amount(), 80);
        EXPECT_EQ(gems->CurrencyType(), CurrencyType::Premium);
        EXPECT_GE(gems->Amount(), 2);
        EXPECT_LE(gems->Amount(), 5);
        EXPECT_EQ(gems->Icon().get(), premiumIcon);
        const auto* booster = dynamic_cast<const GachaCard_Booster*>(cards[2].get());
        ASSERT_NE(booster, nullptr);
        EXPECT_EQ(booster->Icon(), booster->GetIconByType());
    }
    // The log is not cleared in between, so this covers the loading as well as the twenty rolls.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
}

} // namespace
