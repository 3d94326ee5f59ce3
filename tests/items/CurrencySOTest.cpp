/*
 * Exercises a currency asset's balance arithmetic, the amounts it refuses, its change
 * notifications, its economy events and its saved value. The fixture loads two currencies and a
 * dictionary, then subscribes to the coin balance and to the consume and acquire events. Its
 * callbacks fill a counter and two lists, which the tests compare with expected rows. The table
 * tests set a starting balance first and reset the recordings afterwards, so that only the
 * operation under test is counted. The restart test stands outside the fixture because it needs
 * two worlds, one after the other, with the saved files carried between them.
 */
#include "tests/support/ContentTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencySO.h"
#include "items/EconomyEventCode.h"
#include "items/ItemsTypes.h"
#include "items/ResourceLocationProvider.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using engine::LogLevel;
using engine::Prefs;
using persistence_test::Asset;
using persistence_test::LoadContent;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

constexpr float k_NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float k_Inf = std::numeric_limits<float>::infinity();

// Built on the first call and shared from then on. The dictionary pairs m_Keys with m_Values by
// index, so Standard leads to c/Coins and Premium to c/Gems.
const std::vector<engine::ContentFile>& CurrencyContent() {
    static const std::vector<engine::ContentFile> files = {
        {"c/Coins.asset.json", R"({"type": "CurrencySO", "fields": {"m_Key": "coins", "m_InitialValue": 50,
            "currencyType": "Standard", "spriteAssetID": "coin"}})"},
        {"c/Gems.asset.json", R"({"type": "CurrencySO", "fields": {"m_Key": "gems", "m_InitialValue": 5,
            "currencyType": "Premium", "spriteAssetID": "gem"}})"},
        {"c/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
            "m_Keys": ["Standard", "Premium"], "m_Values": [{"$asset": "c/Coins"},
            {"$asset": "c/Gems"}]}}})"},
    };
    return files;
}

// One recorded economy event, with its fields in the order of the payload.
struct Change {
    CurrencyType type;
    float amount;
    ResourceLocation location;
    std::string itemId;
};

class CurrencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before loading because the content names its types as strings.
        RegisterItemsTypes();
        LoadContent(CurrencyContent());
        coins = &Asset<CurrencySO>("c/Coins");
        coins->onValueChanged.Add([this](Tessarine::Events::ValueDataChanged<float>) { ++valueChanges; });
        // The handler captures code by value, since the loop variable is gone by the time an event
        // arrives.
        for (const auto code : {EconomyEventCode::ConsumeResource, EconomyEventCode::AcquireResource}) {
            GameEventHandler::AddActionEvent(
                code, GameEventHandler::ParamAction([this, code](const Payload& p) {
                    auto& into = code == EconomyEventCode::ConsumeResource ? consumed : acquired;
                    // Guards the four reads below. Inside the lambda a failed ASSERT leaves just
                    // the handler, so the test itself runs on.
                    ASSERT_EQ(p.size(), 4u);
                    into.push_back({p[0].Get<CurrencyType>(), p[1].Get<float>(), p[2].Get<ResourceLocation>(),
                                    p[3].Get<std::string>()});
                }));
        }
    }

    // Declared first, so the world exists before the other members and is destroyed after them.
    engine::testing::World world;
    CurrencySO* coins = nullptr;
    int valueChanges = 0;
    std::vector<Change> consumed;
    std::vector<Change> acquired;
};

TEST_F(CurrencyTest, ReadsItsInitialValueAndWritesUnderItsKey) {
    EXPECT_FLOAT_EQ(coins->value(), 50.0f);
    // Reading the initial value must not store it; the key appears with the first change, here 50
    // + 1.5 = 51.5.
    EXPECT_FALSE(Prefs::HasKey("coins"));
    coins->AcquireWithoutLogEvent(1.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("coins", 0.0f), 51.5f);
    EXPECT_EQ(coins->CurrencyType(), CurrencyType::Standard);
    EXPECT_EQ(coins->InlineSprite(), "<sprite name=coin>");
    EXPECT_EQ(Asset<CurrencySO>("c/Gems").InlineSprite(), "<sprite name=gem>");
    auto& all = Asset<CurrencyDictionarySO>("c/All");
    // Compares addresses: the dictionary must hand out the loaded asset itself, not a copy.
    EXPECT_EQ(all.Get(CurrencyType::Premium).get(), &Asset<CurrencySO>("c/Gems"));
    EXPECT_EQ(all.Get(CurrencyType::Standard).get(), coins);
}

struct SpendCase {
    const char* name;
    float start;
    float amount;
    // The expected return value. Together with logged it tells two refusals apart: too small a
    // balance is refused quietly, an unusable amount with an error.
    bool spent;
    float balance;
    int valueChanges;
    bool logged; // an error log
};

// A spend is refused with an error when rounding would move the balance by half a unit or more
// from the exact result. From 33,554,432 minus 1, the nearest floats are 33,554,430 and
// 33,554,432; the tie goes to the latter, so the item would be free. From 16,777,218 minus 1, the
// tie goes to 16,777,216, so 2 would be taken.
TEST_F(CurrencyTest, SpendTable) {
    // Spending -max from max would give twice max, which is infinity as a float.
    const float max = std::numeric_limits<float>::max();
    const SpendCase cases[] = {
        {"exactly the balance", 50.0f, 50.0f, true, 0.0f, 1, false},
        {"more than the balance", 50.0f, 50.5f, false, 50.0f, 0, false},
        {"nothing", 50.0f, 0.0f, true, 50.0f, 0, false},
        {"a fraction", 50.0f, 2.5f, true, 47.5f, 1, false},
        {"a negative amount raises the balance", 50.0f, -10.0f, true, 60.0f, 1, false},
        {"NaN", 50.0f, k_NaN, false, 50.0f, 0, true},
        {"plus infinity", 50.0f, k_Inf, false, 50.0f, 0, true},
        {"minus infinity", 50.0f, -k_Inf, false, 50.0f, 0, true},
        {"a balance that would overflow", max, -max, false, max, 0, true},
        // Past 2^24 the stored float cannot hold every whole number.
        {"past 2^25 a spend of 1 would be free", 33554432.0f, 1.0f, false, 33554432.0f, 0, true},
        {"at 16,777,218 a spend of 1 would take 2", 16777218.0f, 1.0f, false, 16777218.0f, 0, true},
        {"past 2^24 a spend of 2 is exact", 16777218.0f, 2.0f, true, 16777216.0f, 1, false},
        {"half a unit off is refused", 16777216.0f, 0.5f, false, 16777216.0f, 0, true},
        {"less than half a unit off is kept", 16777216.0f, 0.25f, true, 16777216.0f, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coins->value(c.start);
        // Reset after the starting balance is set, because that assignment can raise the same
        // notification.
        valueChanges = 0;
        consumed.clear();
        world.log().Clear();
        EXPECT_EQ(coins->Spend(c.amount, ResourceLocation::Upgrade, "sword", true), c.spent);
        // Compared exactly: EXPECT_FLOAT_EQ allows four units in the last place, which is 8 whole
        // coins just past 2^24 and would hide a lost coin.
        EXPECT_EQ(coins->value(), c.balance);
        EXPECT_EQ(valueChanges, c.valueChanges);
        EXPECT_TRUE(acquired.empty());
        if (c.spent) {
            ASSERT_EQ(consumed.size(), 1u);
            EXPECT_EQ(consumed[0].type, CurrencyType::Standard);
            // The event carries the amount asked for, not the change in balance. Spending 0.25 at
            // 16,777,216 leaves the balance as it was, yet still reports 0.25.
            EXPECT_FLOAT_EQ(consumed[0].amount, c.amount);
            EXPECT_EQ(consumed[0].location, ResourceLocation::Upgrade);
            EXPECT_EQ(consumed[0].itemId, "sword");
        } else {
            EXPECT_TRUE(consumed.empty());
        }
        EXPECT_EQ(!world.log().Texts(LogLevel::Error).empty(), c.logged);
    }
}

// Has no success flag: in these rows an event is expected exactly when no error is logged, even
// for an amount of 0.
struct AcquireCase {
    const char* name;
    float start;
    float amount;
    float balance;
    int valueChanges;
    bool logged;
};

// Acquire has no floor at 0, so 50 - 80 gives -30. The rounding rule is the same as for spending:
// 16,777,216 + 1 ties back to 16,777,216 and is refused, while adding 2 is exact. Near 1e30
// neighbouring floats lie about 7.6e22 apart.
TEST_F(CurrencyTest, AcquireTable) {
    const float max = std::numeric_limits<float>::max();
    const AcquireCase cases[] = {
        {"a whole amount", 50.0f, 25.0f, 75.0f, 1, false},
        {"a fraction", 50.0f, 0.25f, 50.25f, 1, false},
        {"nothing", 50.0f, 0.0f, 50.0f, 0, false},
        {"a negative amount goes below 0", 50.0f, -80.0f, -30.0f, 1, false},
        {"exact up to 2^24", 16777215.0f, 1.0f, 16777216.0f, 1, false},
        {"NaN", 50.0f, k_NaN, 50.0f, 0, true},
        {"plus infinity", 50.0f, k_Inf, 50.0f, 0, true},
        {"minus infinity", 50.0f, -k_Inf, 50.0f, 0, true},
        {"a balance that would overflow", max, max, max, 0, true},
        {"at 2^24 an acquire of 1 would be lost", 16777216.0f, 1.0f, 16777216.0f, 0, true},
        {"past 2^24 an acquire of 2 is exact", 16777216.0f, 2.0f, 16777218.0f, 1, false},
        {"far past 2^24 a reward of 1 would vanish", 1e30f, 1.0f, 1e30f, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coins->value(c.start);
        valueChanges = 0;
        acquired.clear();
        world.log().Clear();
        coins->Acquire(c.amount, ResourceLocation::TrophyRoad, "", true);
        EXPECT_EQ(coins->value(), c.balance);
        EXPECT_EQ(valueChanges, c.valueChanges);
        EXPECT_TRUE(consumed.empty());
        if (c.logged) {
            EXPECT_TRUE(acquired.empty());
        } else {
            ASSERT_EQ(acquired.size(), 1u);
            EXPECT_FLOAT_EQ(acquired[0].amount, c.amount);
            EXPECT_EQ(acquired[0].location, ResourceLocation::TrophyRoad);
            EXPECT_EQ(acquired[0].itemId, "");
        }
        EXPECT_EQ(!world.log().Texts(LogLevel::Error).empty(), c.logged);
    }
}

// The rows agree with amount <= balance. A cost of 0 is therefore out of reach at -30, and NaN
// fails because comparisons with it are false.
TEST_F(CurrencyTest, AffordabilityTable) {
    const struct {
        float balance;
        float amount;
        bool affordable;
    } cases[] = {
        {10.0f, 10.0f, true},  {10.0f, 10.01f, false}, {10.0f, 0.0f, true},   {10.0f, -5.0f, true},
        {-30.0f, 1.0f, false}, {-30.0f, 0.0f, false},  {10.0f, k_NaN, false}, {10.0f, k_Inf, false},
    };
    for (const auto& c : cases) {
        coins->value(c.balance);
        EXPECT_EQ(coins->IsAffordable(c.amount), c.affordable) << c.balance << " for " << c.amount;
    }
}

// Traces 50 - 20 + 5 = 35, a refused 100, then 35 - 1 = 34. The refusal raises no notification,
// hence three changes.
TEST_F(CurrencyTest, WithoutLogEventChangesOnlyTheVariable) {
    EXPECT_TRUE(coins->SpendWithoutLogEvent(20.0f));
    coins->AcquireWithoutLogEvent(5.0f);
    EXPECT_FALSE(coins->SpendWithoutLogEvent(100.0f));
    // The last argument false keeps Spend from raising its event.
    EXPECT_TRUE(coins->Spend(1.0f, ResourceLocation::Box, "x", false));
    EXPECT_FLOAT_EQ(coins->value(), 34.0f);
    EXPECT_EQ(valueChanges, 3);
    EXPECT_TRUE(consumed.empty());
    EXPECT_TRUE(acquired.empty());
}

// The shown value is the balance minus the hidden part: 50 - 20 = 30, then 50 - 15 = 35.
TEST_F(CurrencyTest, HiddenValueIsShownApartAndAnnounced) {
    int announced = 0;
    coins->OnHiddenValueChange.Add([&announced] { ++announced; });
    coins->HiddenValue(20.0f);
    EXPECT_FLOAT_EQ(coins->ShowingValue(), 30.0f);
    coins->HiddenValue(coins->HiddenValue() - 5.0f);
    EXPECT_FLOAT_EQ(coins->ShowingValue(), 35.0f);
    EXPECT_EQ(announced, 2);
    EXPECT_FLOAT_EQ(coins->value(), 50.0f); // hidden value never touches the balance
}

TEST(CurrencyRestart, BalancesSurviveAndHiddenValuesStartAtZero) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto kept =
        std::filesystem::temp_directory_path() / ("zr-currency-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(kept);
    {
        engine::testing::World world;
        RegisterItemsTypes();
        LoadContent(CurrencyContent());
        auto& coins = Asset<CurrencySO>("c/Coins");
        // Leaves 50 + 1234.5 = 1284.5 coins.
        coins.Acquire(1234.5f, ResourceLocation::FreeMoney, "", true);
        // Takes the gems to exactly 0, which must come back as a stored 0 and not as the initial
        // 5.
        EXPECT_TRUE(Asset<CurrencySO>("c/Gems").Spend(5.0f, ResourceLocation::None, "", true));
        coins.HiddenValue(100.0f);
        world.Quit();
        // Copied after Quit, so the folder holds what a finished session leaves, and inside the
        // block, while this world can still give its path.
        std::filesystem::copy(world.dataPath(), kept, std::filesystem::copy_options::recursive);
        // Drops the loaded assets so that the second half reads balances from storage, not from
        // objects still in memory.
        engine::AssetDatabase::UnloadAll();
    }
    {
        engine::testing::World world;
        // Without overwrite_existing the copy would fail on a file the new world has already
        // created.
        std::filesystem::copy(kept, world.dataPath(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // Has to follow the copy and precede loading, so that the currencies see the restored
        // values.
        Prefs::Reload();
        RegisterItemsTypes();
        LoadContent(CurrencyContent());
        auto& coins = Asset<CurrencySO>("c/Coins");
        EXPECT_FLOAT_EQ(coins.value(), 1284.5f);
        EXPECT_FLOAT_EQ(coins.HiddenValue(), 0.0f);
        EXPECT_FLOAT_EQ(Asset<CurrencySO>("c/Gems").value(), 0.0f);
    }
    std::filesystem::remove_all(kept);
}

TEST(ResourceLocationProviderTest, AnswersWhatItWasGiven) {
    const ResourceLocationProvider given(ResourceLocation::GemPack, "pack-3");
    // Reads through a const reference to the interface, as a caller that doesn't know the concrete
    // type would.
    const IResourceLocationProvider& provider = given;
    EXPECT_EQ(provider.GetLocation(), ResourceLocation::GemPack);
    EXPECT_EQ(provider.GetItemId(), "pack-3");
    EXPECT_EQ(ResourceLocationProvider().GetLocation(), ResourceLocation::None);
}

} // namespace
