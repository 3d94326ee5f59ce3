/*
 * Tests pack data and the plain weighted choice between packs. Each test loads a small set of
 * assets whose collection lists packs with probabilities and points to a RandomPackStrategySO.
 * Drawing from the collection passes through that strategy, which compares a roll with the chances
 * and otherwise picks uniformly. Registration comes first, then Load, and only then are the
 * fixture's pointers set.
 */
#include "gacha/GachaTypes.h"
#include "tests/support/ContentTestSupport.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/testing/World.h"
#include "gacha/GachaItemSO.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaPacksCollection.h"
#include "gacha/RandomPackStrategySO.h"
#include "items/ItemsTypes.h"
#include "items/NameItemModule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using GachaSystem::Core::GachaPack;
using GachaSystem::Core::GachaPacksCollection;
using GachaSystem::Core::PackRngInfo;
using GachaSystem::Core::RandomPackStrategySO;
using persistence_test::Asset;

namespace GachaTest {

// Adds no behaviour to GachaPack; it provides a registered type that the JSON below can name.
class Pack : public GachaPack {
public:
    static void Reflect(engine::TypeBuilder<Pack>& t) { t.Base<GachaPack>(); }
};

class Gear : public GachaItemSO {
public:
    static void Reflect(engine::TypeBuilder<Gear>& t) { t.Base<GachaItemSO>(); }
};

} // namespace GachaTest

namespace {

// The pointers stay null until a test calls Load, because each test supplies its own list of
// chances.
class GachaPacksTest : public ::testing::Test {
protected:
    // RegisterGachaTypes does not cover the two test types, so they are registered here, before
    // content that names them is loaded.
    void SetUp() override {
        RegisterGachaTypes();
        engine::Register<GachaTest::Pack>();
        engine::Register<GachaTest::Gear>();
    }

    // `collectionInfos` is pasted into the JSON unchanged, so it must be a complete array; "[]"
    // gives a collection without packs.
    void Load(const std::string& collectionInfos) {
        persistence_test::LoadContent({
            {"p/Classic.asset.json", R"({"type": "GachaTest::Pack", "fields": {"m_guid": "classic",
                "totalCardsCount": 8, "unlockedDuration": 3600,
                "m_ItemModules": [{"$type": "NameItemModule", "m_DisplayName": "Classic Box"}]}})"},
            {"p/Great.asset.json", R"({"type": "GachaTest::Pack", "fields": {"m_guid": "great"}})"},
            {"p/Gear.asset.json", R"({"type": "GachaTest::Gear", "fields": {"m_guid": "gear"}})"},
            {"p/Plain.asset.json", R"({"type": "GachaSystem::Core::RandomPackStrategySO", "fields": {}})"},
            {"p/All.asset.json", R"({"type": "GachaSystem::Core::GachaPacksCollection", "fields": {
                "packRngInfos": )" + collectionInfos +
                                     R"(, "randomPackStrategySO": {"$asset": "p/Plain"}}})"},
        });
        classic = &Asset<GachaPack>("p/Classic");
        great = &Asset<GachaPack>("p/Great");
        collection = &Asset<GachaPacksCollection>("p/All");
    }

    engine::testing::World world;
    GachaPack* classic = nullptr;
    GachaPack* great = nullptr;
    GachaPacksCollection* collection = nullptr;
};

TEST_F(GachaPacksTest, PackDataAndItsDefaults) {
    Load("[]");
    EXPECT_EQ(classic->TotalCardsCount(), 8);
    EXPECT_EQ(classic->UnlockedDuration(), 3600);
    EXPECT_EQ(classic->GetDisplayName(), "Classic Box");
    // Great is loaded without a NameItemModule, and "empty" is the name such a pack reports.
    EXPECT_EQ(great->GetDisplayName(), "empty");
    // The JSON for the gear sets no arena, so 1 is the default.
    EXPECT_EQ(Asset<GachaItemSO>("p/Gear").foundInArena(), 1);
    EXPECT_EQ(great->ResourceLocationProvider(), nullptr);
}

TEST_F(GachaPacksTest, GuaranteedCountsChangeOnlyForTheRaritiesThePackLists) {
    Load("[]");
    struct Case {
        RarityType rarity;
        int set;
        int read;
    };
    // Great's JSON lists no counts, yet Epic and Legendary are present by default with 0. Rare is
    // not listed, so setting it to 2 is ignored and it still reads 0.
    const Case cases[] = {{RarityType::Epic, 2, 2}, {RarityType::Legendary, 1, 1}, {RarityType::Rare, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumText(c.rarity));
        EXPECT_EQ(great->GetGuaranteedCardsCount(c.rarity), 0);
        great->SetGuaranteedCardsCount(c.rarity, c.set);
        EXPECT_EQ(great->GetGuaranteedCardsCount(c.rarity), c.read);
    }
    // Still two entries: setting an unlisted rarity does not add it.
    EXPECT_EQ(great->guaranteedCardsCountList().size(), 2u);
}

TEST_F(GachaPacksTest, AvailablePacksSkipOnlyAChanceOfExactlyZero) {
    Load(
        R"([{"pack": {"$asset": "p/Classic"}, "probability": 0}, {"pack": {"$asset": "p/Great"},
          "probability": 0.001}])");
    // Even 0.001 keeps Great available; there is no lower limit other than 0 itself.
    const auto available = collection->GetAllAvailablePacks();
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].get(), great);
}

TEST_F(GachaPacksTest, PlainChoiceFollowsTheChancesAndFallsBackToAUniformPick) {
    // 0.2 + 0.3 fall short of most rolls: those rolls pick either pack with equal chance.
    Load(
        R"([{"pack": {"$asset": "p/Classic"}, "probability": 0.2}, {"pack": {"$asset": "p/Great"},
          "probability": 0.3}])");
    // A fixed seed makes the draws repeatable. With 4000 draws the standard deviation of a share
    // is about 0.008, so the tolerance of 0.04 leaves wide room.
    engine::Random::InitState(7);
    std::map<const GachaPack*, int> picks;
    constexpr int k_Draws = 4000;
    for (int i = 0; i < k_Draws; ++i)
        ++picks[collection->GetRandom().get()];
    // Exactly two keys means both packs came up and no draw gave null, which would have added a
    // third key.
    ASSERT_EQ(picks.size(), 2u);
    // Expected shares: Classic 0.2 + 0.5 x 0.5 = 0.45, Great 0.3 + 0.25 = 0.55.
    EXPECT_NEAR(picks[classic] / static_cast<double>(k_Draws), 0.45, 0.04);
    EXPECT_NEAR(picks[great] / static_cast<double>(k_Draws), 0.55, 0.04);
}

TEST_F(GachaPacksTest, ACertainPackIsAlwaysChosenAndAnEmptyCollectionChoosesNone) {
    Load(
        R"([{"pack": {"$asset": "p/Classic"}, "probability": 0}, {"pack": {"$asset": "p/Great"},
          "probability": 1}])");
    // No seed is set, as the result must not depend on the rolls: Great's chance of 1 covers them
    // all.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(collection->GetRandom().get(), great);
    RandomPackStrategySO& plain = Asset<RandomPackStrategySO>("p/Plain");
    // Calls the strategy directly with an empty list, for which it returns null instead of
    // indexing into nothing.
    EXPECT_EQ(plain.GetRandom({}).get(), nullptr);
    // A collection nobody gave a strategy draws nothing rather than failing.
    auto& unconfigured = engine::CreateAsset<GachaPacksCollection>();
    // CreateAsset leaves the strategy reference unset, unlike the collection loaded from JSON.
    EXPECT_EQ(unconfigured.GetRandom().get(), nullptr);
}

} // namespace
