/*
 * Checks how an item catalogue unlocks, sells, uses, selects and announces its items. The fixture
 * loads four items that differ in lock and price, then listens on the event bus and turns each
 * payload into a small text record, together with the coin balance at that moment. Tests act
 * through the catalogue or the item extensions and compare the recorded key sequence, the balance,
 * the stored preferences and the logged currency changes. Loading must come before listening,
 * because the listener checks that notices come from the loaded catalogue.
 */
#include "tests/support/EconomyTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/base/Enum.h"
#include "engine/object/Destroy.h"
#include "engine/runtime/Random.h"
#include "engine/storage/Prefs.h"
#include "items/CardItemModule.h"
#include "items/ItemManagementEventCode.h"
#include "items/ItemManagerSO.h"
#include "items/ItemSOExtensions.h"
#include "items/PPrefItemSOVariable.h"
#include "items/UnlockableItemModule.h"
#include "items/requirements/Requirement_Currency.h"

#include <map>
#include <string>
#include <vector>

// The catalogue's own bus keys in these tests.
enum class CatalogueTestCode { Used = 0, Selected = 1, Unlocked = 2, Cards = 3, Upgraded = 4, NewState = 5 };
// Gives the codes the text form that the content uses in "m_EventCode" and that Watch() records as
// the notice key, so a new code has to be listed here as well as in the enum.
ZR_ENUM(CatalogueTestCode, "CatalogueTestCode", Used, Selected, Unlocked, Cards, Upgraded, NewState)

using economy_test::EconomyTest;
using persistence_test::Asset;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;
using X = ItemSOExtensions;

namespace {

// Writes an event key as content JSON: Code("Used") gives {"m_EventType": "CatalogueTestCode",
// "m_EventCode": "Used"}.
std::string Code(const char* name) {
    return std::string(R"({"m_EventType": "CatalogueTestCode", "m_EventCode": ")") + name + R"("})";
}

// One bus notice: the key, the item it names, and the extra entry as text.
struct Notice {
    std::string key;
    // Null when the notice carries no item, as after using a null reference.
    const ItemSO* item;
    // Holds a card count such as "5", a flag as "true" or "false", or the previous item's name; it
    // stays empty when the payload has no third entry.
    std::string extra;
};

class ItemManagerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Comes before loading because the content refers to this enum by name.
        core::RegisterEventCodeEnum<CatalogueTestCode>();
        LoadContent(Code("Cards"));
    }

    // The card key is a parameter so that a derived fixture can load the same catalogue with that
    // key left blank.
    void LoadContent(const std::string& cardsCode) {
        // An unfinished fragment: it opens the module and ends in a comma, so whoever appends it
        // must add the requirement tree and the closing brace.
        const std::string locked = R"({"$type": "UnlockableItemModule", "m_DefaultIsUnlocked": false, )";
        // The four items cover the cases the tests need: Free has no modules at all, Priced is
        // locked behind coins or ads, Owned is unlocked by default yet still carries a price of
        // 10, and Ads is locked behind three ads with no coin price.
        LoadEconomy({
            {"m/Free.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "free"}})"},
            // 100 coins or 3 ads.
            {"m/Priced.asset.json",
             R"({"type": "ItemSO", "fields": {"m_guid": "priced", "m_ItemModules": [
                {"$type": "NameItemModule", "m_DisplayName": "Blue Hat"}, )" +
                 locked +
                 R"("m_UnlockRequirementTree": {"$type": "CompositeRequirement", "m_Operator": "Or",
                   "m_Requirements": [
                    {"$type": "Requirement_Currency", "m_RequiredAmountOfCurrency": 100,
                    "m_CurrencyType": "Standard"},
                    {"$type": "Requirement_RewardedAd", "m_RequiredRewardedAd": 3,
                    "m_ItemSO": {"$asset": "m/Priced"}}]}},
                {"$type": "CardItemModule"}, {"$type": "NewItemModule"}]}})"},
            {"m/Owned.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "owned", "m_ItemModules": [
                {"$type": "UnlockableItemModule", "m_DefaultIsUnlocked": true, "m_UnlockRequirementTree":
                    {"$type": "Requirement_Currency", "m_RequiredAmountOfCurrency": 10,
                    "m_CurrencyType": "Standard"}}]}})"},
            {"m/Ads.asset.json",
             R"({"type": "ItemSO", "fields": {"m_guid": "ads", "m_ItemModules": [)" + locked +
                 R"("m_UnlockRequirementTree": {"$type": "Requirement_RewardedAd", "m_RequiredRewardedAd": 3,
                    "m_ItemSO": {"$asset": "m/Ads"}}}, {"$type": "NewItemModule"}]}})"},
            {"m/InUse.asset.json", R"({"type": "PPrefItemSOVariable", "fields": {"m_Key": "hatInUse",
                "m_ItemSOList": {"$asset": "m/Hats"}}})"},
            {"m/Hats.asset.json", R"({"type": "ItemManagerSO", "fields": {"m_InitialValue": [
                {"$asset": "m/Free"}, {"$asset": "m/Priced"}, {"$asset": "m/Owned"}, {"$asset": "m/Ads"}],
                "m_ItemUsedEventCode": )" +
                                      Code("Used") + R"(, "m_ItemSelectedEventCode": )" + Code("Selected") +
                                      R"(, "m_ItemUnlockedEventCode": )" + Code("Unlocked") +
                                      R"(, "m_ItemCardChangedEventCode": )" + cardsCode +
                                      R"(, "m_ItemNewStateChangedEventCode": )" + Code("NewState") + R"(,
                "m_AnalyticsName": "hats", "m_AdsLocation": "RVFreeBoxMainScreen",
                "m_ResourceLocation": "Box",
                "m_CurrentItemInUse": {"$asset": "m/InUse"}}})"},
        });
        hats = &Asset<ItemManagerSO<>>("m/Hats");
        Watch();
    }

    void Watch() {
        // The name is captured by value, since the stored callbacks run long after this function
        // has returned.
        const auto listen = [this](engine::EnumKey key, std::string name) {
            GameEventHandler::AddActionEvent(
                key, GameEventHandler::ParamAction([this, name](const Payload& p) {
                    // Payload order is catalogue, item, then an optional extra entry. A notice
                    // from another catalogue fails here with the key's name.
                    EXPECT_EQ(p[0].Get<engine::Ref<ItemManagerSO<>>>().get(), hats) << name;
                    std::string extra;
                    if (p.size() > 2) {
                        // The third entry's type depends on the event, so each possible type is
                        // tried in turn: a number for cards, a flag for the new state, an item for
                        // the previous selection.
                        if (const auto count = p[2].TryGet<int>())
                            extra = std::to_string(*count);
                        else if (const auto flag = p[2].TryGet<bool>())
                            extra = *flag ? "true" : "false";
                        else if (const auto previous = p[2].TryGet<engine::Ref<ItemSO>>())
                            extra = *previous ? (*previous)->name() : "none";
                    }
                    notices.push_back({name, p[1].Get<engine::Ref<ItemSO>>().get(), extra});
                    // Added in step with notices, which lets a test tell whether coins were taken
                    // before or after an announcement. The two lists match by index only if they
                    // are cleared together.
                    coinsAtNotice.push_back(coins->value());
                }));
        };
        // Use, selection and unlock are announced under a general code and then under the
        // catalogue's own, so one action gives two records, as "OnItemUsed" then "Used". Card and
        // new-state changes are listened for only under the catalogue's own codes.
        listen(ItemManagementEventCode::OnItemUsed, "OnItemUsed");
        listen(ItemManagementEventCode::OnItemSelected, "OnItemSelected");
        listen(ItemManagementEventCode::OnItemUnlocked, "OnItemUnlocked");
        for (const auto code :
             {CatalogueTestCode::Used, CatalogueTestCode::Selected, CatalogueTestCode::Unlocked,
              CatalogueTestCode::Cards, CatalogueTestCode::Upgraded, CatalogueTestCode::NewState})
            listen(code, engine::EnumText(code));
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const Notice& notice : notices)
            keys.push_back(notice.key);
        return keys;
    }

    const ItemSO& Item(const char* path) { return Asset<ItemSO>(path); }

    ItemManagerSO<>* hats = nullptr;
    std::vector<Notice> notices;
    std::vector<float> coinsAtNotice;
};

TEST_F(ItemManagerTest, EditorDataReadsBack) {
    EXPECT_EQ(hats->analyticsName(), "hats");
    EXPECT_EQ(hats->adsLocation(), AdsLocation::RVFreeBoxMainScreen);
    EXPECT_EQ(hats->resourceLocation(), ResourceLocation::Box);
    EXPECT_EQ(hats->itemCount(), 4);
    EXPECT_EQ(hats->currentItemInUse().get(), nullptr);
}

struct BuyCase {
    const char* name;
    const char* item;
    float coins;
    // The expected return value, which is not the same as ending up unlocked: an item already
    // owned is refused but still unlocked.
    bool bought;
    float coinsAfter;
    bool unlockedAfter;
    std::vector<std::string> keys;
};

TEST_F(ItemManagerTest, BuyingWithCoinsPaysInFullThenUnlocksNotifiesAndMarksNew) {
    // With a price of 100, a balance of 150 leaves 50 and exactly 100 leaves 0, while 99 is
    // refused and stays untouched. The last three rows have plenty of coins but are refused for
    // other reasons: already unlocked, no coin price, or nothing to unlock.
    const BuyCase cases[] = {
        {"affordable", "m/Priced", 150.0f, true, 50.0f, true, {"OnItemUnlocked", "Unlocked", "NewState"}},
        {"exactly affordable",
         "m/Priced",
         100.0f,
         true,
         0.0f,
         true,
         {"OnItemUnlocked", "Unlocked", "NewState"}},
        {"not affordable", "m/Priced", 99.0f, false, 99.0f, false, {}},
        {"already owned", "m/Owned", 500.0f, false, 500.0f, true, {}},
        {"ad-priced", "m/Ads", 500.0f, false, 500.0f, false, {}},
        {"no price", "m/Free", 500.0f, false, 500.0f, true, {}},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemSO& item = Item(c.item);
        // Three rows share m/Priced, so a purchase in one row has to be undone before the next;
        // otherwise "exactly affordable" would meet an item already owned.
        X::ResetUnlockToDefault(item);
        X::SetNewItem(item, false);
        coins->value(c.coins);
        // The logs are emptied after the resets and the balance change, so that whatever those
        // steps record is not counted as part of the purchase.
        notices.clear();
        coinsAtNotice.clear();
        changes.clear();

        EXPECT_EQ(hats->TryUnlockByCurrency(item), c.bought);
        EXPECT_FLOAT_EQ(coins->value(), c.coinsAfter);
        EXPECT_EQ(X::IsUnlocked(item), c.unlockedAfter);
        EXPECT_EQ(Keys(), c.keys);
        if (c.bought) {
            EXPECT_TRUE(X::IsNew(item));
            // The unlock is stored under a fixed prefix plus the guid, here
            // "UnlockableItemModule_priced", with 1 for unlocked.
            EXPECT_EQ(engine::Prefs::GetInt("UnlockableItemModule_" + item.guid(), 0), 1);
            // The price is already paid when the unlock is announced.
            for (const float balance : coinsAtNotice)
                EXPECT_FLOAT_EQ(balance, c.coinsAfter);
            // Exactly one spend for the full price, tagged with the catalogue's resource location;
            // the size is asserted first because the next lines index into the list.
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes[0].kind, "spend");
            EXPECT_FLOAT_EQ(changes[0].amount, 100.0f);
            EXPECT_EQ(changes[0].location, ResourceLocation::Box);
            EXPECT_EQ(changes[0].itemId, X::GetAnalyticsName(item));
        } else {
            EXPECT_TRUE(changes.empty());
        }
    }
}

TEST_F(ItemManagerTest, AffordabilityReadsTheFirstCurrencyLeaf) {
    coins->value(100.0f);
    EXPECT_TRUE(hats->IsAffordable(Item("m/Priced")));
    // The comparison is not rounded: 99.9 coins do not cover a price of 100.
    coins->value(99.9f);
    EXPECT_FALSE(hats->IsAffordable(Item("m/Priced")));
    // Without a currency requirement the answer is false whatever the balance, so for m/Free it
    // means "has no price", not "too expensive".
    EXPECT_FALSE(hats->IsAffordable(Item("m/Ads")));
    EXPECT_FALSE(hats->IsAffordable(Item("m/Free")));
}

TEST_F(ItemManagerTest, ThreeWatchedAdsUnlockOnTheThirdAndNoFurther) {
    const ItemSO& ads = Item("m/Ads");
    // One entry per call. The third ad reaches the required count and returns true; the fourth
    // returns false because the item is already unlocked, and the count stays at 3.
    const bool expected[] = {false, false, true, false};
    const int progress[] = {1, 2, 3, 3};
    for (int call = 0; call < 4; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(hats->TryUnlockByRewardedAd(ads), expected[call]);
        EXPECT_EQ(X::GetRVWatchedCount(ads), progress[call]);
    }
    EXPECT_TRUE(X::IsUnlocked(ads));
    EXPECT_TRUE(X::IsNew(ads));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"OnItemUnlocked", "Unlocked", "NewState"}));
    // An item with no ad requirement is refused, although it counts as unlocked.
    EXPECT_FALSE(hats->TryUnlockByRewardedAd(Item("m/Free")));
}

TEST_F(ItemManagerTest, UnlockTestsRequirementsWithoutPaying) {
    coins->value(150.0f);
    // Already unlocked by default, so there is nothing to do even though 150 coins would meet its
    // requirement of 10.
    EXPECT_FALSE(hats->TryUnlock(Item("m/Owned"), true));
    // The requirements are joined by "Or", so holding 100 coins is enough with no ad watched. The
    // second argument is false, which keeps the unlock itself quiet, while the new mark is still
    // announced under its own key.
    EXPECT_TRUE(hats->TryUnlock(Item("m/Priced"), false));
    EXPECT_FLOAT_EQ(coins->value(), 150.0f);
    EXPECT_TRUE(X::IsNew(Item("m/Priced")));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"NewState"}))
        << "an unlock without notification is not announced";
}

TEST_F(ItemManagerTest, UseStoresTheItemAndAnnouncesEveryUseButIgnoresALockedItem) {
    const ItemSO& free = Item("m/Free");
    // The casts are needed because Item() returns a const reference while Use takes a reference to
    // a mutable item.
    hats->Use(engine::Ref<ItemSO>(const_cast<ItemSO*>(&free)));
    hats->Use(engine::Ref<ItemSO>(const_cast<ItemSO*>(&free)));
    EXPECT_EQ(hats->currentItemInUse().get(), &free);
    // The guid is what gets stored. The default "?" tells a key that was never written from one
    // that was.
    EXPECT_EQ(engine::Prefs::GetString("hatInUse", "?"), "free");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"OnItemUsed", "Used", "OnItemUsed", "Used"}));

    notices.clear();
    // A locked item changes neither the current item nor the stored value, and raises no notice.
    hats->Use(engine::Ref<ItemSO>(const_cast<ItemSO*>(&Item("m/Priced"))));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(hats->currentItemInUse().get(), &free);

    // A null item is not ignored like a locked one: it replaces the stored value and is announced
    // under both keys.
    hats->Use(engine::Ref<ItemSO>());
    EXPECT_EQ(engine::Prefs::GetString("hatInUse", "?"), "");
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].item, nullptr);
}

TEST_F(ItemManagerTest, SelectStoresNothingAndCarriesBothItems) {
    const ItemSO& free = Item("m/Free");
    const ItemSO& owned = Item("m/Owned");
    hats->Select(engine::Ref<ItemSO>(const_cast<ItemSO*>(&owned)),
                 engine::Ref<ItemSO>(const_cast<ItemSO*>(&free)));
    ASSERT_EQ(Keys(), (std::vector<std::string>{"OnItemSelected", "Selected"}));
    EXPECT_EQ(notices[0].item, &owned);
    // The item selected before travels as the third payload entry, so listeners need not remember
    // it themselves.
    EXPECT_EQ(notices[0].extra, free.name());
    EXPECT_EQ(hats->currentItemInUse().get(), nullptr);
}

TEST_F(ItemManagerTest, CardChangesAreAnnouncedOnlyWhenNotified) {
    const ItemSO& priced = Item("m/Priced");
    // The count still changes to 4 here; only the announcement is held back.
    X::UpdateNumOfCards(priced, 4, false);
    EXPECT_TRUE(notices.empty());
    X::UpdateNumOfCards(priced, 5, true);
    ASSERT_EQ(Keys(), (std::vector<std::string>{"Cards"}));
    EXPECT_EQ(notices[0].item, &priced);
    // The notice carries the new total of 5, not the difference of 1 from the previous count.
    EXPECT_EQ(notices[0].extra, "5");
}

TEST_F(ItemManagerTest, ADisabledCatalogueAnnouncesNothing) {
    engine::Destroy(hats);
    // Destroy takes effect as the frame is processed, so a step is needed before the catalogue has
    // stopped listening. Its items remain loaded and can still change.
    world.Step();
    X::UpdateNumOfCards(Item("m/Priced"), 5, true);
    X::SetNewItem(Item("m/Priced"), true);
    EXPECT_TRUE(notices.empty());
}

TEST_F(ItemManagerTest, RandomItemsAreDrawnUniformlyAndAnEmptyCatalogueGivesNone) {
    // A fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail by
    // chance now and then.
    engine::Random::InitState(3);
    std::map<const ItemSO*, int> draws;
    for (int i = 0; i < 2000; ++i)
        ++draws[hats->GetRandomItem().get()];
    ASSERT_EQ(draws.size(), 4u);
    // 2000 draws over four items average 500 each, so counts from 420 to 580 pass. The size check
    // above already ensures that each item was drawn at least once.
    for (const auto& [item, count] : draws)
        EXPECT_NEAR(count, 500, 80) << item->name();
    auto& empty = engine::CreateAsset<ItemManagerSO<>>();
    EXPECT_EQ(empty.GetRandomItem().get(), nullptr);
}

class UnsetCardCodeTest : public ItemManagerTest {
protected:
    void SetUp() override {
        // Calls the economy fixture's SetUp directly and skips the parent's, which would load the
        // catalogue with a working card key first.
        EconomyTest::SetUp();
        core::RegisterEventCodeEnum<CatalogueTestCode>();
        LoadContent(R"({"m_EventType": "", "m_EventCode": ""})");
    }
};

TEST_F(UnsetCardCodeTest, CardChangesRaiseNothingWithoutTheirKey) {
    X::UpdateNumOfCards(Item("m/Priced"), 5, true);
    EXPECT_TRUE(notices.empty());
    // A blank key is a valid setting meaning "do not announce", so it must not be logged as an
    // error either.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
}

} // namespace
