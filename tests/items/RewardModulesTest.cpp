/*
 * Tests the item modules that give or take something: gacha cards, currency, boosters and random
 * packs. The fixture loads a small economy and one holder item; Module creates a fresh module on
 * that holder, the test sets its properties, and GrantReward or TakePunishment does the work.
 * Results are read from elsewhere, such as the item's cards and flags, the coin and gem balances,
 * the list of logged changes, the preferences or the raised events. Balances and logged changes
 * outlive a single case, so the table-driven currency tests reset them in each round.
 */
#include "tests/support/EconomyTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/LogCapture.h"
#include "engine/object/Destroy.h"
#include "engine/storage/Prefs.h"
#include "gacha/GachaItemSO.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaPacksCollection.h"
#include "gacha/UnpackEventCode.h"
#include "items/CurrencyPunishmentModule.h"
#include "items/CurrencyRewardModule.h"
#include "items/GachaItemCardRewardModule.h"
#include "items/ItemSOExtensions.h"
#include "items/PvPBoosterRewardModule.h"
#include "items/RandomGachaPackRewardModule.h"
#include "items/ResourceLocationProvider.h"
#include "items/UnlockableItemModule.h"

#include <memory>
#include <string>
#include <vector>

using economy_test::EconomyTest;
using persistence_test::Asset;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;
using X = ItemSOExtensions;

namespace RewardTest {

// Gear a pack can drop.
class Gear : public GachaItemSO {
public:
    static void Reflect(engine::TypeBuilder<Gear>& t) { t.Base<GachaItemSO>(); }
};

class Pack : public GachaSystem::Core::GachaPack {
public:
    static void Reflect(engine::TypeBuilder<Pack>& t) { t.Base<GachaSystem::Core::GachaPack>(); }
};

} // namespace RewardTest

namespace {

// A locked gear with cards and a new flag; `unlockTree` is its unlock requirement tree (none: none).
std::string GearJson(const std::string& guid, const std::string& unlockTree) {
    // unlockTree is inserted as raw JSON, so it must be a complete object. When it is empty the
    // requirement field is left out altogether: a guid of sword with no tree gives an unlock
    // module that holds just the false default.
    std::string unlock = R"({"$type": "UnlockableItemModule", "m_DefaultIsUnlocked": false)";
    if (!unlockTree.empty()) unlock += R"(, "m_UnlockRequirementTree": )" + unlockTree;
    unlock += "}";
    return R"({"type": "RewardTest::Gear", "fields": {"m_guid": ")" + guid + R"(", "m_ItemModules": [)" +
           unlock + R"(, {"$type": "CardItemModule"}, {"$type": "NewItemModule"}]}})";
}

class RewardModulesTest : public EconomyTest {
protected:
    void SetUp() override {
        // The base set-up runs first, and the two types are registered before the content that
        // names them is loaded.
        EconomyTest::SetUp();
        engine::Register<RewardTest::Gear>();
        engine::Register<RewardTest::Pack>();
        // The Shield's requirement points back at the Shield itself, so it counts the Shield's own
        // cards. The pack collection holds one pack with probability 1, which makes the draw
        // predictable.
        LoadEconomy({
            {"g/Sword.asset.json", GearJson("sword", "")},
            {"g/Shield.asset.json", GearJson("shield", R"({"$type": "Requirement_GachaCard",
                "m_RequiredNumOfCards": 3, "m_GachaItemSO": {"$asset": "g/Shield"}})")},
            {"g/Boosters.asset.json",
             R"({"type": "PPrefIntVariable", "fields": {"m_Key": "attackBoosters"}})"},
            {"g/Holder.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "holder"}})"},
            {"g/Bronze.asset.json", R"({"type": "RewardTest::Pack", "fields": {"m_guid": "bronze"}})"},
            {"g/Plain.asset.json", R"({"type": "GachaSystem::Core::RandomPackStrategySO", "fields": {}})"},
            {"g/Packs.asset.json", R"({"type": "GachaSystem::Core::GachaPacksCollection", "fields": {
                "packRngInfos": [{"pack": {"$asset": "g/Bronze"}, "probability": 1}],
                "randomPackStrategySO": {"$asset": "g/Plain"}}})"},
        });
        holder = &Asset<ItemSO>("g/Holder");
    }

    template <class T> std::shared_ptr<T> Module() { return ItemModule::CreateModule<T>(*holder); }

    std::shared_ptr<GachaItemCardRewardModule> CardReward(const char* path) {
        auto reward = Module<GachaItemCardRewardModule>();
        reward->GachaItemSO(engine::Ref<GachaItemSO>(&Asset<GachaItemSO>(path)));
        return reward;
    }

    ItemSO* holder = nullptr;
};

TEST_F(RewardModulesTest, CardRewardAddsACardAndUnlocksAnItemWithoutRequirementsOnce) {
    const ItemSO& sword = Asset<ItemSO>("g/Sword");
    int unlockEvents = 0;
    sword.GetModule<UnlockableItemModule>()->onItemUnlocked.Add(
        [&](UnlockableItemModule&) { ++unlockEvents; });
    auto reward = CardReward("g/Sword");

    reward->GrantReward();
    EXPECT_EQ(X::GetNumOfCards(sword), 1);
    EXPECT_TRUE(X::IsUnlocked(sword));
    EXPECT_TRUE(X::IsNew(sword));
    EXPECT_EQ(unlockEvents, 1);

    // The flag is cleared by hand so that a second grant that marked the item as new again would
    // show.
    X::SetNewItem(sword, false);
    reward->GrantReward();
    EXPECT_EQ(X::GetNumOfCards(sword), 2);
    EXPECT_TRUE(X::IsUnlocked(sword));
    EXPECT_FALSE(X::IsNew(sword)) << "an item already unlocked is not marked new again";
    EXPECT_EQ(unlockEvents, 1);
}

TEST_F(RewardModulesTest, CardRewardKeepsTheItemLockedUntilItsCardRequirementIsMet) {
    const ItemSO& shield = Asset<ItemSO>("g/Shield");
    auto reward = CardReward("g/Shield");
    // The card is counted before the requirement is checked: grants 1 and 2 leave the item locked,
    // and the third brings the count to 3 and unlocks it in the same call.
    for (int granted = 1; granted <= 3; ++granted) {
        reward->GrantReward();
        EXPECT_EQ(X::GetNumOfCards(shield), granted);
        EXPECT_EQ(X::IsUnlocked(shield), granted == 3) << granted << " cards";
    }
    EXPECT_TRUE(X::IsNew(shield));
}

TEST_F(RewardModulesTest, CardRewardWithoutAnItemDoesNothing) {
    auto reward = Module<GachaItemCardRewardModule>();
    EXPECT_NO_THROW(reward->GrantReward());
    EXPECT_EQ(X::GetNumOfCards(Asset<ItemSO>("g/Sword")), 0);
}

// Each row starts from 10 coins and 5 gems. 50 Standard gives 10 + 50 = 60 coins, and 7 Premium
// gives 5 + 7 = 12 gems; the other balance must not move. An amount of 0 changes no balance but is
// still logged when a provider is set.
struct CurrencyCase {
    const char* name;
    CurrencyType type;
    int amount;
    bool withProvider;
    float coinsAfter;
    float gemsAfter;
    size_t events;
};

TEST_F(RewardModulesTest, CurrencyRewardCreditsItsCurrencyLoggedOnlyWithAProvider) {
    const CurrencyCase cases[] = {
        {"50 Standard silent", CurrencyType::Standard, 50, false, 60.0f, 5.0f, 0},
        {"50 Standard logged", CurrencyType::Standard, 50, true, 60.0f, 5.0f, 1},
        {"7 Premium silent", CurrencyType::Premium, 7, false, 10.0f, 12.0f, 0},
        {"0 Premium logged", CurrencyType::Premium, 0, true, 10.0f, 5.0f, 1},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        coins->value(10.0f);
        gems->value(5.0f);
        changes.clear();
        auto reward = Module<CurrencyRewardModule>();
        reward->currencyType(c.type);
        reward->Amount(c.amount);
        if (c.withProvider)
            reward->resourceLocationProvider(
                std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "chest"));
        reward->GrantReward();
        EXPECT_FLOAT_EQ(coins->value(), c.coinsAfter);
        EXPECT_FLOAT_EQ(gems->value(), c.gemsAfter);
        // ASSERT rather than EXPECT, because changes[0] is read below and must exist.
        ASSERT_EQ(changes.size(), c.events);
        if (c.events == 1) {
            EXPECT_EQ(changes[0].kind, "acquire");
            EXPECT_EQ(changes[0].type, c.type);
            EXPECT_FLOAT_EQ(changes[0].amount, static_cast<float>(c.amount));
            EXPECT_EQ(changes[0].location, ResourceLocation::Box);
            EXPECT_EQ(changes[0].itemId, "chest");
        }
    }
}

TEST_F(RewardModulesTest, CurrencyRewardAndPunishmentDoNothingWithoutAManager) {
    coins->value(20.0f);
    // The test steps the world after Destroy and then asserts that Instance is null, since the
    // rest proves nothing while a manager still exists.
    engine::Destroy(manager);
    world.Step();
    ASSERT_EQ(CurrencyManager::Instance(), nullptr);
    auto reward = Module<CurrencyRewardModule>();
    reward->Amount(50);
    reward->GrantReward();
    auto punishment = Module<CurrencyPunishmentModule>();
    punishment->amount(5.0f);
    punishment->TakePunishment();
    EXPECT_FLOAT_EQ(coins->value(), 20.0f);
}

// The three rows sit above, on and below the limit: 100 - 30 = 70, 30 - 30 = 0, and 20 stays 20
// because a punishment is taken in full or not at all.
struct PunishmentCase {
    float balance;
    float amount;
    float after;
};

TEST_F(RewardModulesTest, PunishmentTakesTheAmountSilentlyOrNothingWhenTheBalanceFallsShort) {
    const PunishmentCase cases[] = {{100.0f, 30.0f, 70.0f}, {30.0f, 30.0f, 0.0f}, {20.0f, 30.0f, 20.0f}};
    for (const PunishmentCase& c : cases) {
        SCOPED_TRACE(c.balance);
        gems->value(c.balance);
        // Coins act as a control: a module that ignored its Premium type and took Standard would
        // change them.
        coins->value(1000.0f);
        changes.clear();
        auto punishment = Module<CurrencyPunishmentModule>();
        punishment->currencyType(CurrencyType::Premium);
        punishment->amount(c.amount);
        punishment->TakePunishment();
        EXPECT_FLOAT_EQ(gems->value(), c.after);
        EXPECT_FLOAT_EQ(coins->value(), 1000.0f);
        EXPECT_TRUE(changes.empty());
    }
}

TEST_F(RewardModulesTest, BoosterRewardAddsOneToTheStoredCounterWhateverItsType) {
    auto& counter = Asset<PPrefIntVariable>("g/Boosters");
    counter.value(4);
    // The counter goes 4, 5, 6: the bound variable decides what is counted, and the booster type
    // makes no difference.
    for (const PvPBoosterType type : {PvPBoosterType::Attack, PvPBoosterType::Hp}) {
        auto reward = Module<PvPBoosterRewardModule>();
        reward->BoosterType(type);
        reward->BoosterSavingSO(engine::Ref<PPrefIntVariable>(&counter));
        reward->GrantReward();
    }
    // Read straight from the preferences by key, which proves that the new count was stored and
    // not just held in the variable.
    EXPECT_EQ(engine::Prefs::GetInt("attackBoosters", 0), 6);
    auto unbound = Module<PvPBoosterRewardModule>();
    EXPECT_NO_THROW(unbound->GrantReward());
}

TEST_F(RewardModulesTest, RandomPackRewardAsksOnceToOpenTheDrawnPackWithTheModulesLocation) {
    std::vector<Payload> requests;
    GameEventHandler::AddActionEvent(
        UnpackEventCode::OnUnpackStart,
        GameEventHandler::ParamAction([&](const Payload& p) { requests.push_back(p); }));
    auto reward = Module<RandomGachaPackRewardModule>();
    reward->gachaPackCollection(engine::Ref<GachaSystem::Core::GachaPacksCollection>(
        &Asset<GachaSystem::Core::GachaPacksCollection>("g/Packs")));
    auto provider = std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "daily");
    reward->resourceLocationProvider(provider);

    reward->GrantReward();

    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 3u);
    // The payload has three slots, and the packs travel in the middle one as a list, even for a
    // single pack; the outer two stay empty.
    EXPECT_TRUE(requests[0][0].IsNone());
    EXPECT_TRUE(requests[0][2].IsNone());
    const auto packs = requests[0][1].Get<std::vector<engine::Ref<GachaSystem::Core::GachaPack>>>();
    ASSERT_EQ(packs.size(), 1u);
    auto& bronze = Asset<GachaSystem::Core::GachaPack>("g/Bronze");
    EXPECT_EQ(packs[0].get(), &bronze);
    // The pack must carry the very provider object set on the module, since shared pointers
    // compare by address.
    EXPECT_EQ(bronze.ResourceLocationProvider(), provider);
}

TEST_F(RewardModulesTest, RandomPackRewardWithoutACollectionRaisesNothing) {
    int requests = 0;
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart,
                                     GameEventHandler::Action([&] { ++requests; }));
    Module<RandomGachaPackRewardModule>()->GrantReward();
    EXPECT_EQ(requests, 0);
    const auto warnings = world.log().Texts(engine::LogLevel::Warning);
    // A missing collection is reported by one warning instead of an event or an exception.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No pack to open"), std::string::npos) << warnings[0];
}

} // namespace
