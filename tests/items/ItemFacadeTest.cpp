/*
 * Runs the operations of the ItemSOExtensions facade against items that carry no module or one
 * module of a given kind. Rows() lists each operation with two expected texts, and the main test
 * crosses every row with every kind, taking a fresh item from MakeItem for each pair. An item with
 * the row's own module must give the "present" text and any other item the "absent" one. Results
 * are flattened to strings by the Text overloads and Describe, so that one table can hold
 * booleans, numbers, assets and requirement lists. A separate test covers unlocking together with
 * the new flag.
 */
#include "tests/support/EconomyTestSupport.h"

#include "engine/object/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "items/BaseForm.h"
#include "items/CardItemModule.h"
#include "items/FormItemModule.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"
#include "items/NewItemModule.h"
#include "items/UnlockableItemModule.h"
#include "items/UpgradableItemModule.h"
#include "rpg/stats/StatItemModule.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using economy_test::Describe;
using economy_test::EconomyTest;
using economy_test::Price;
using persistence_test::Asset;
using X = ItemSOExtensions;

namespace FacadeTest {

// Opens up the inherited module list so that MakeItem can append modules built in code. Reflect
// ties the type to ItemSO's own reflection, which is how content of this type can fill m_guid and
// m_ItemModules.
class Item : public ItemSO {
public:
    ModuleList& modules() { return m_ItemModules; }
    static void Reflect(engine::TypeBuilder<Item>& t) { t.Base<ItemSO>(); }
};

// A sibling of Item under ItemSO, there only so that a Cast to it has to yield null.
class OtherItem : public ItemSO {};

// Stats configured up to level 7.
class CappedStats : public Corvane::RPG::StatItemModule {
public:
    // This override and GetInitialStat give empty answers, because the rows ask this module for
    // nothing but its maximum level.
    Corvane::RPG::Generator<BaseValueStat> GetBaseValueStats() const override { return {}; }
    int32_t MaxStatLevel() const override { return 7; }
    const Corvane::RPG::InitialStat* GetInitialStat(Corvane::RPG::StatType) const override { return nullptr; }
};

// Three levels; level L costs 10 x L coins; the default level is 0, before the first purchase.
class Ladder : public UpgradableItemModule {
public:
    int32_t maxUpgradeLevel() const override { return 3; }
    int32_t defaultUpgradeLevel() const override { return 0; }
    // The argument is the level being bought, not the one held: an item at level 2 asks for level
    // 3 and is charged 30.
    RequirementList GetUpgradeRequirementsOfLevel(int32_t level) const override {
        return {Price(CurrencyType::Standard, 10.0f * static_cast<float>(level))};
    }
};

struct Shape : BaseForm {
    explicit Shape(std::string n) : name(std::move(n)) {}
    std::string name;
};

// A form's index is its position in m_Forms, so the order of the Add calls decides which form an
// index returns.
class Shapes : public FormItemModule<Shape> {
public:
    void Add(const char* name) { m_Forms.push_back(std::make_shared<Shape>(name)); }
};

} // namespace FacadeTest

using FacadeTest::Item;

namespace {

// The order matters: KindName uses the value as an array index, so a new kind needs its name at
// the same position there. A new kind must also be added to the list in the main test, or no item
// of it is tried.
enum class Kind { None, Name, Image, Rarity, Variety, Model, Stat, Unlock, New, Upgrade, Card, Form };

const char* KindName(Kind kind) {
    static const char* names[] = {"none", "name",   "image", "rarity",  "variety", "model",
                                  "stat", "unlock", "new",   "upgrade", "card",    "form"};
    return names[static_cast<int>(kind)];
}

// The content form of each kind's module, when it has one.
std::string ModulesJson(Kind kind) {
    // Stat, Upgrade and Form fall to the default and load with an empty list, because their module
    // classes are defined above in this test; MakeItem builds and appends them after loading. The
    // values here differ from the facade's defaults, such as Epic against Common, so that an
    // answer shows which source it came from.
    switch (kind) {
    case Kind::Name:
        return R"([{"$type": "NameItemModule", "m_DisplayName": "Blade of Dawn"}])";
    case Kind::Image:
        return R"([{"$type": "MonoImageItemModule", "m_ThumbnailImage": {"$asset": "f/Thumb"}}])";
    case Kind::Rarity:
        return R"([{"$type": "RarityItemModule", "m_RarityType": "Epic"}])";
    case Kind::Variety:
        return R"([{"$type": "VarietyItemModule", "_varietyID": 7}])";
    case Kind::Model:
        return R"([{"$type": "GameObjectModelPrefabItemModule", "m_ModelPrefab": {"$asset": "f/Statue"}}])";
    case Kind::Unlock:
        // Both parts must hold: 120 Premium and two watched ads. The ad count belongs to
        // f/AdTarget, a different item, so progress is saved under that item's guid and not under
        // the guid of the item being unlocked.
        return R"([{"$type": "UnlockableItemModule", "m_UnlockRequirementTree": {
            "$type": "CompositeRequirement", "m_Operator": "And", "m_Requirements": [
                {"$type": "Requirement_Currency", "m_RequiredAmountOfCurrency": 120,
                "m_CurrencyType": "Premium"},
                {"$type": "Requirement_RewardedAd", "m_RequiredRewardedAd": 2,
                "m_ItemSO": {"$asset": "f/AdTarget"}}]}}])";
    case Kind::New:
        return R"([{"$type": "NewItemModule", "m_DefaultIsNew": true}])";
    case Kind::Card:
        return R"([{"$type": "CardItemModule"}])";
    default:
        return "[]";
    }
}

std::string Text(bool value) {
    return value ? "true" : "false";
}
std::string Text(int32_t value) {
    return std::to_string(value);
}
std::string Text(float value) {
    // Drops the fraction, so a balance of 100 reads "100" and not the "100.000000" that
    // std::to_string gives for a float. The amounts in the rows are whole numbers, so nothing is
    // lost.
    return std::to_string(static_cast<int>(value));
}
std::string Text(const engine::Ref<engine::ObjectTemplate>& prefab) {
    // A null reference reads "none", the same word the rows expect when the module is missing.
    return prefab ? prefab->name() : "none";
}
std::string Text(const engine::Ref<engine::Sprite>& sprite) {
    return sprite ? sprite->name() : "none";
}
std::string Text(const std::shared_ptr<FacadeTest::Shape>& shape) {
    return shape ? shape->name : "none";
}

// One operation and its two expected results. The run function may change the item, the balances
// and the saved progress, so it needs a newly made item for each call.
struct Row {
    const char* operation;
    Kind module; // the module it forwards to; None: the same answer for every item
    std::function<std::string(Item&)> run;
    // Expected from every item that lacks the row's module, including items that carry a module of
    // another kind.
    std::string absent;
    // Left empty and never compared when module is None.
    std::string present;
};

class ItemFacadeTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // MakeItem loads content of type "FacadeTest::Item", so the type has to be registered
        // before the first item is made.
        engine::Register<Item>();
        // These are the assets that the Image, Model and Unlock modules refer to by path. They are
        // loaded once per test, ahead of the items that point to them.
        LoadEconomy({
            {"f/Thumb.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
            {"f/Statue.template.json", R"({"object": {"name": "Statue"}})"},
            {"f/AdTarget.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "ad-target"}})"},
        });
    }

    // A fresh item named "Gold Sword" whose only module is of the kind, in a fresh store.
    Item& MakeItem(Kind kind) {
        // Saved ad progress is keyed by the shared f/AdTarget, so without this wipe the two ads
        // watched in one row would count for the unlock items of the next rows. The balances are
        // set after the wipe and start at the same values for each item.
        engine::Prefs::DeleteAll();
        coins->value(100);
        gems->value(500);
        // The counter gives each item its own path and guid: the eighth item made is "unlock-8".
        // Only the folder changes; the file name stays "Gold Sword", which is the name the facade
        // falls back on.
        const std::string id = std::string(KindName(kind)) + "-" + std::to_string(++m_Made);
        persistence_test::LoadContent({{"f/" + id + "/Gold Sword.asset.json",
                                        R"({"type": "FacadeTest::Item", "fields": {"m_guid": ")" + id +
                                            R"(", "m_ItemModules": )" + ModulesJson(kind) + "}}"}});
        auto& item = Asset<Item>("f/" + id + "/Gold Sword");
        switch (kind) {
        case Kind::Stat:
            item.modules().push_back(ItemModule::CreateModule<FacadeTest::CappedStats>(item));
            break;
        case Kind::Upgrade: {
            auto ladder = ItemModule::CreateModule<FacadeTest::Ladder>(item);
            // Level 2 of 3 leaves one upgrade to go, with 30 coins as its price. It is set before
            // the listener is attached.
            ladder->upgradeLevel(2);
            ladder->onUpgradeLevelChanged.Add([this](UpgradableItemModule&) { ++upgradeEvents; });
            item.modules().push_back(ladder);
            break;
        }
        case Kind::Form: {
            auto shapes = ItemModule::CreateModule<FacadeTest::Shapes>(item);
            // "circle" takes index 0, which is the current form, and "star" takes index 1. That
            // makes HasNextForm true and index 2 the first one out of range.
            shapes->Add("circle");
            shapes->Add("star");
            item.modules().push_back(shapes);
            break;
        }
        case Kind::Card:
            // The module came from the content, so it is looked up here instead of being created.
            // The count of 4 differs from the 0 given for an item without cards.
            item.GetModule<CardItemModule>()->numOfCards(4);
            item.GetModule<CardItemModule>()->onNumOfCardsChanged.Add(
                [this](CardItemModule&) { ++cardEvents; });
            break;
        case Kind::New:
            item.GetModule<NewItemModule>()->onNewStateChanged.Add([this](NewItemModule&) { ++newEvents; });
            break;
        default:
            break;
        }
        // Clears whatever the setup above may have counted, so a row sees only the events it
        // causes itself.
        upgradeEvents = cardEvents = newEvents = 0;
        return item;
    }

    // The rows hold lambdas that capture this fixture, so they must not outlive it. Nothing runs
    // while the table is being built; each operation runs when the test calls run.
    std::vector<Row> Rows() {
        using Currency = Requirement_Currency;
        using Ads = Requirement_RewardedAd;
        // Both helpers capture only the fixture and read the balance when called, so they report
        // what is left after the operation. Rows copy them, because these locals are gone by the
        // time a row runs.
        const auto coinsText = [this] { return Text(coins->value()); };
        const auto gemsText = [this] { return Text(gems->value()); };
        // Each entry gives the operation, its module, the call, the absent text and the present
        // text. Some defaults are easy to misread: the maximum stat level without a module is the
        // largest int32_t, meaning no limit, and an absent price or ad count is -1, not 0. The
        // analytics name loses its space only when a name module is present. Asking for a model
        // prefab by a component that the statue lacks, RectTransform, gives none.
        return {
            // Identity, names and images.
            {"GetItemID", Kind::None, [](Item& i) { return Text(X::GetItemID(i) == i.guid()); }, "true", ""},
            {"GetDisplayName", Kind::Name, [](Item& i) { return X::GetDisplayName(i); }, "Gold Sword",
             "Blade of Dawn"},
            {"GetInternalName", Kind::Name, [](Item& i) { return X::GetInternalName(i); }, "Gold Sword",
             "Gold Sword"},
            {"GetAnalyticsName", Kind::Name, [](Item& i) { return X::GetAnalyticsName(i); }, "Gold Sword",
             "GoldSword"},
            {"GetThumbnailImage", Kind::Image, [](Item& i) { return Text(X::GetThumbnailImage(i)); }, "none",
             "Thumb"},
            {"CreateIconImage", Kind::Image,
             [](Item& i) {
                 engine::SceneObject& object = engine::SceneObject::Create("Icon");
                 object.AddComponent<engine::RectTransform>();
                 auto* image = object.AddComponent<engine::Image>();
                 // The call must hand back the very image it was given. Without an image module
                 // that image is still returned, with no sprite set.
                 engine::Image& result = X::CreateIconImage(i, *image);
                 return Text(&result == image) + " " + Text(image->sprite());
             },
             "true none", "true Thumb"},
            {"GetRarityType", Kind::Rarity, [](Item& i) { return engine::EnumText(X::GetRarityType(i)); },
             "Common", "Epic"},
            {"SetRarityType", Kind::Rarity,
             [](Item& i) {
                 // Without a rarity module the new value has nowhere to go, so reading it back
                 // still gives Common.
                 X::SetRarityType(i, RarityType::Legendary);
                 return engine::EnumText(X::GetRarityType(i));
             },
             "Common", "Legendary"},
            {"GetVarietyID", Kind::Variety, [](Item& i) { return Text(X::GetVarietyID(i)); }, "-1", "7"},
            {"GetModelPrefabAsGameObject", Kind::Model,
             [](Item& i) { return Text(X::GetModelPrefabAsGameObject(i)); }, "none", "Statue"},
            {"GetModelPrefab<Transform>", Kind::Model,
             [](Item& i) { return Text(X::GetModelPrefab<engine::Transform>(i)); }, "none", "Statue"},
            {"GetModelPrefab<RectTransform>", Kind::Model,
             [](Item& i) { return Text(X::GetModelPrefab<engine::RectTransform>(i)); }, "none", "none"},
            {"GetMaxStatLevel", Kind::Stat, [](Item& i) { return Text(X::GetMaxStatLevel(i)); }, "2147483647",
             "7"},
            {"Cast", Kind::None,
             [](Item& i) {
                 // A cast to the base or to the item's own type returns the same object; a cast to
                 // an unrelated type returns null.
                 return Text(X::Cast<ItemSO>(i) == &i) + " " + Text(X::Cast<Item>(i) == &i) + " " +
                        Text(X::Cast<FacadeTest::OtherItem>(i) == nullptr);
             },
             "true true true", ""},

            // Unlocking and the new flag.
            {"IsUnlocked", Kind::Unlock, [](Item& i) { return Text(X::IsUnlocked(i)); }, "true", "false"},
            {"IsMeetUnlockRequirements", Kind::Unlock,
             [](Item& i) { return Text(X::IsMeetUnlockRequirements(i)); }, "false", "false"},
            {"IsMeetUnlockRequirements after two ads", Kind::Unlock,
             [](Item& i) {
                 // The 500 gems already cover the price of 120, so the ads are the one part still
                 // open, and watching both turns the answer to true.
                 X::UpdateRVWatched(i, 2);
                 return Text(X::IsMeetUnlockRequirements(i));
             },
             "false", "true"},
            {"ResetUnlockToDefault", Kind::Unlock,
             [](Item& i) {
                 // Without a module the attempt reports false, yet the item counts as unlocked
                 // before and after: having no lock means being open. With one, the unlock
                 // succeeds and the reset locks the item again.
                 const bool unlocked = X::TryUnlockIgnoreRequirement(i, false, false);
                 X::ResetUnlockToDefault(i);
                 return Text(unlocked) + " " + Text(X::IsUnlocked(i));
             },
             "false true", "true false"},
            {"TryUnlockItem, requirements unmet", Kind::Unlock,
             [](Item& i) {
                 // No ads have been watched, so the gems alone do not satisfy the combined
                 // requirement and the item stays locked.
                 const bool ok = X::TryUnlockItem(i, true, true);
                 return Text(ok) + " " + Text(X::IsUnlocked(i));
             },
             "false true", "false false"},
            {"TryUnlockItem, requirements met", Kind::Unlock,
             [gemsText](Item& i) {
                 // Meets the ad part first. The requirements are only checked here and not
                 // charged, so the 500 gems are untouched.
                 X::UpdateRVWatched(i, 2);
                 const bool ok = X::TryUnlockItem(i, true, true);
                 return Text(ok) + " " + Text(X::IsUnlocked(i)) + " " + gemsText();
             },
             "false true 500", "true true 500"},
            {"TryUnlockIgnoreRequirement", Kind::Unlock,
             [gemsText](Item& i) {
                 // Succeeds with no ads watched and takes no gems.
                 const bool ok = X::TryUnlockIgnoreRequirement(i, true, true);
                 return Text(ok) + " " + Text(X::IsUnlocked(i)) + " " + gemsText();
             },
             "false true 500", "true true 500"},
            {"TryUnlockItemByPaying", Kind::Unlock,
             [gemsText](Item& i) {
                 // Charges the price as well as checking it: 500 - 120 = 380 gems remain.
                 X::UpdateRVWatched(i, 2);
                 const bool ok = X::TryUnlockItemByPaying(i, true, true);
                 return Text(ok) + " " + Text(X::IsUnlocked(i)) + " " + gemsText();
             },
             "false true 500", "true true 380"},
            {"GetUnlockRequirements", Kind::Unlock,
             [](Item& i) { return Describe(X::GetUnlockRequirements(i)); }, "none",
             "Currency Premium 120, Ads 2"},
            {"TryGetUnlockRequirement", Kind::Unlock,
             [](Item& i) {
                 // Starts out non-null on purpose: reading "none" afterwards shows that a failed
                 // search resets the output and does not leave the old value in place.
                 std::shared_ptr<Currency> found = Price(CurrencyType::Tile, 1); // cleared first
                 const bool ok = X::TryGetUnlockRequirement<Currency>(
                     i, found, [](const Currency& r) { return r.requiredAmountOfCurrency() > 100; });
                 return Text(ok) + " " + (found ? Text(found->requiredAmountOfCurrency()) : "none");
             },
             "false none", "true 120"},
            {"TryGetUnlockRequirement, refused by the predicate", Kind::Unlock,
             [](Item& i) {
                 // The item does have a currency requirement, but 120 is not above 500. A match on
                 // type alone is not enough, and the output is reset as it is when nothing is
                 // found.
                 std::shared_ptr<Currency> found = Price(CurrencyType::Tile, 1);
                 const bool ok = X::TryGetUnlockRequirement<Currency>(
                     i, found, [](const Currency& r) { return r.requiredAmountOfCurrency() > 500; });
                 return Text(ok) + " " + (found ? "found" : "none");
             },
             "false none", "false none"},
            {"GetUnlockRequirement", Kind::Unlock,
             [](Item& i) {
                 // Finds the ad requirement inside the composite one, and gives null when the item
                 // has no unlock module.
                 const auto ads = X::GetUnlockRequirement<Ads>(i);
                 return ads ? Text(ads->requiredRewardedAd()) : std::string("none");
             },
             "none", "2"},
            {"IsPricedItem", Kind::Unlock, [](Item& i) { return Text(X::IsPricedItem(i)); }, "false", "true"},
            {"GetPriceCurrencyType", Kind::Unlock,
             [](Item& i) { return engine::EnumText(X::GetPriceCurrencyType(i)); }, "Standard", "Premium"},
            {"GetPrice", Kind::Unlock, [](Item& i) { return Text(X::GetPrice(i)); }, "-1", "120"},
            {"IsRVItem", Kind::Unlock, [](Item& i) { return Text(X::IsRVItem(i)); }, "false", "true"},
            {"GetRequiredRVCount", Kind::Unlock, [](Item& i) { return Text(X::GetRequiredRVCount(i)); }, "-1",
             "2"},
            {"GetRVWatchedCount", Kind::Unlock, [](Item& i) { return Text(X::GetRVWatchedCount(i)); }, "-1",
             "0"},
            {"UpdateRVWatched beyond the required count", Kind::Unlock,
             [](Item& i) {
                 // Progress stops at the required count, so 5 is stored as 2. The key carries the
                 // guid of the ad target. The fallback of -1 shows that nothing is saved for an
                 // item without the module.
                 X::UpdateRVWatched(i, 5);
                 return Text(X::GetRVWatchedCount(i)) + " " +
                        Text(engine::Prefs::GetInt("RewardedAdProgress_ad-target", -1));
             },
             "-1 -1", "2 2"},
            {"IsNew", Kind::New, [](Item& i) { return Text(X::IsNew(i)); }, "false", "true"},
            {"SetNewItem", Kind::New,
             [this](Item& i) {
                 // The second call changes nothing, so it raises no event: one event for two
                 // calls.
                 X::SetNewItem(i, false);
                 X::SetNewItem(i, false);
                 return Text(X::IsNew(i)) + " " + Text(newEvents);
             },
             "false 0", "false 1"},
            {"IsProgressionItem", Kind::None, [](Item& i) { return Text(X::IsProgressionItem(i)); }, "false",
             ""},
            {"IsProgressionItemExposed", Kind::None,
             [](Item& i) { return Text(X::IsProgressionItemExposed(i)); }, "true", ""},

            // Upgrading and cards.
            {"IsUpgradable", Kind::Upgrade, [](Item& i) { return Text(X::IsUpgradable(i)); }, "false",
             "true"},
            {"IsMaxUpgradeLevel", Kind::Upgrade, [](Item& i) { return Text(X::IsMaxUpgradeLevel(i)); },
             "false", "false"},
            {"IsMaxUpgradeLevel at the top", Kind::Upgrade,
             [](Item& i) {
                 // At the top level the item is at its maximum and no longer upgradable. An item
                 // without the module is neither, so the two answers are not simply opposites.
                 X::SetUpgradeLevel(i, 3);
                 return Text(X::IsMaxUpgradeLevel(i)) + " " + Text(X::IsUpgradable(i));
             },
             "false false", "true false"},
            {"GetDefaultUpgradeLevel", Kind::Upgrade,
             [](Item& i) { return Text(X::GetDefaultUpgradeLevel(i)); }, "1", "0"},
            {"GetCurrentUpgradeLevel", Kind::Upgrade,
             [](Item& i) { return Text(X::GetCurrentUpgradeLevel(i)); }, "1", "2"},
            {"GetNextUpgradeLevel", Kind::Upgrade, [](Item& i) { return Text(X::GetNextUpgradeLevel(i)); },
             "1", "3"},
            {"GetNextUpgradeLevel at the top", Kind::Upgrade,
             [](Item& i) {
                 // The next level is held at the maximum, so it stays 3 and does not become 4.
                 X::SetUpgradeLevel(i, 3);
                 return Text(X::GetNextUpgradeLevel(i));
             },
             "1", "3"},
            {"GetMaxUpgradeLevel", Kind::Upgrade, [](Item& i) { return Text(X::GetMaxUpgradeLevel(i)); }, "1",
             "3"},
            {"SetUpgradeLevel", Kind::Upgrade,
             [this](Item& i) {
                 // Setting the level directly raises no upgrade event, unlike a successful
                 // TryUpgrade that asks for one.
                 X::SetUpgradeLevel(i, 3);
                 return Text(X::GetCurrentUpgradeLevel(i)) + " " + Text(upgradeEvents);
             },
             "1 0", "3 0"},
            {"ResetUpgradeLevelToDefault", Kind::Upgrade,
             [](Item& i) {
                 // Returns to the ladder's own default of 0, not to the 1 reported for items
                 // without the module.
                 X::ResetUpgradeLevelToDefault(i);
                 return Text(X::GetCurrentUpgradeLevel(i));
             },
             "1", "0"},
            {"TryUpgrade", Kind::Upgrade,
             [this, coinsText](Item& i) {
                 // Pays 30 for level 3, which leaves 70 of the 100 coins, and raises one event
                 // because it was asked to.
                 const bool ok = X::TryUpgrade(i, true);
                 return Text(ok) + " " + Text(X::GetCurrentUpgradeLevel(i)) + " " + coinsText() + " " +
                        Text(upgradeEvents);
             },
             "false 1 100 0", "true 3 70 1"},
            {"TryUpgradeIgnoreRequirement", Kind::Upgrade,
             [this, coinsText](Item& i) {
                 // Reaches level 3 with all 100 coins still there. The false argument keeps the
                 // event from being raised.
                 const bool ok = X::TryUpgradeIgnoreRequirement(i, false);
                 return Text(ok) + " " + Text(X::GetCurrentUpgradeLevel(i)) + " " + coinsText() + " " +
                        Text(upgradeEvents);
             },
             "false 1 100 0", "true 3 100 0"},
            {"ExecuteCurrentUpgradeRequirements", Kind::Upgrade,
             [coinsText](Item& i) {
                 // Takes the 30 coins for the next level but leaves the level at 2. Payment and
                 // level change are separate steps, so calling this alone charges without
                 // upgrading.
                 X::ExecuteCurrentUpgradeRequirements(i);
                 return coinsText() + " " + Text(X::GetCurrentUpgradeLevel(i));
             },
             "100 1", "70 2"},
            {"GetUpgradeRequirementsOfLevel", Kind::Upgrade,
             [](Item& i) { return Describe(X::GetUpgradeRequirementsOfLevel(i, 2)); }, "none",
             "Currency Standard 20"},
            {"GetCurrentUpgradeRequirements", Kind::Upgrade,
             [](Item& i) { return Describe(X::GetCurrentUpgradeRequirements(i)); }, "none",
             "Currency Standard 30"},
            {"GetCurrentSatisfiedUpgradeRequirements", Kind::Upgrade,
             [](Item& i) { return Describe(X::GetCurrentSatisfiedUpgradeRequirements(i)); }, "none",
             "Currency Standard 30"},
            {"GetCurrentUnsatisfiedUpgradeRequirements", Kind::Upgrade,
             [](Item& i) { return Describe(X::GetCurrentUnsatisfiedUpgradeRequirements(i)); }, "none", ""},
            {"GetCurrentSatisfiedUpgradeRequirements, short of coins", Kind::Upgrade,
             [this](Item& i) {
                 // With 10 coins against a price of 30, the requirement moves from the satisfied
                 // list to the unsatisfied one. The texts also tell two cases apart: "none" for an
                 // item without the module, and empty text for a list that holds nothing.
                 coins->value(10);
                 return "[" + Describe(X::GetCurrentSatisfiedUpgradeRequirements(i)) + "] [" +
                        Describe(X::GetCurrentUnsatisfiedUpgradeRequirements(i)) + "]";
             },
             "[none] [none]", "[] [Currency Standard 30]"},
            {"TryGetCurrentUpgradeRequirement", Kind::Upgrade,
             [](Item& i) {
                 // The current requirement is the one for the next level, 3, and so 30. No
                 // predicate is passed, so the type alone decides.
                 std::shared_ptr<Currency> found = Price(CurrencyType::Tile, 1);
                 const bool ok = X::TryGetCurrentUpgradeRequirement<Currency>(i, found);
                 return Text(ok) + " " + (found ? Text(found->requiredAmountOfCurrency()) : "none");
             },
             "false none", "true 30"},
            {"TryGetUpgradeRequirementOfLevel", Kind::Upgrade,
             [](Item& i) {
                 // Asks for level 2 by number and gets 20, although the item already stands at
                 // that level.
                 std::shared_ptr<Currency> found = Price(CurrencyType::Tile, 1);
                 const bool ok = X::TryGetUpgradeRequirementOfLevel<Currency>(i, 2, found);
                 return Text(ok) + " " + (found ? Text(found->requiredAmountOfCurrency()) : "none");
             },
             "false none", "true 20"},
            {"GetNumOfCards", Kind::Card, [](Item& i) { return Text(X::GetNumOfCards(i)); }, "0", "4"},
            {"UpdateNumOfCards", Kind::Card,
             [this](Item& i) {
                 // Replaces the count: 4 becomes 9, not 13, and one event follows.
                 X::UpdateNumOfCards(i, 9, true);
                 return Text(X::GetNumOfCards(i)) + " " + Text(cardEvents);
             },
             "0 0", "9 1"},

            // Forms.
            {"HasNextForm", Kind::Form, [](Item& i) { return Text(X::HasNextForm(i)); }, "false", "true"},
            {"GetFormCount", Kind::Form, [](Item& i) { return Text(X::GetFormCount(i)); }, "0", "2"},
            {"GetCurrentFormIndex", Kind::Form, [](Item& i) { return Text(X::GetCurrentFormIndex(i)); }, "0",
             "0"},
            {"GetForm", Kind::Form, [](Item& i) { return Text(X::GetForm<FacadeTest::Shape>(i, 1)); }, "none",
             "star"},
            {"GetForm out of range", Kind::Form,
             [](Item& i) { return Text(X::GetForm<FacadeTest::Shape>(i, 2)); }, "none", "none"},
            {"GetCurrentForm", Kind::Form,
             [](Item& i) { return Text(X::GetCurrentForm<FacadeTest::Shape>(i)); }, "none", "circle"},
        };
    }

    // Raised by the listeners that MakeItem attaches and read by the row lambdas. They cover one
    // item at a time.
    int upgradeEvents = 0;
    int cardEvents = 0;
    int newEvents = 0;

private:
    // Only ever goes up while a test runs, so no two items made in it share a path or guid.
    int m_Made = 0;
};

// Every operation on an item with no modules and on items with one module of each kind: the operation
// answers from its own module, and its fixed default for every other item.
TEST_F(ItemFacadeTest, EveryOperationAnswersFromItsModuleOrItsDefault) {
    const Kind kinds[] = {Kind::None, Kind::Name,   Kind::Image, Kind::Rarity,  Kind::Variety, Kind::Model,
                          Kind::Stat, Kind::Unlock, Kind::New,   Kind::Upgrade, Kind::Card,    Kind::Form};
    for (const Row& row : Rows()) {
        for (const Kind kind : kinds) {
            SCOPED_TRACE(std::string(row.operation) + " on an item with module: " + KindName(kind));
            // A new item for each pair, because many operations spend, unlock or save something
            // that would change the next answer.
            Item& item = MakeItem(kind);
            // The check against None is needed: a row with no module would otherwise match the
            // item without modules and be compared with its unused empty text.
            const bool forwards = row.module != Kind::None && row.module == kind;
            EXPECT_EQ(row.run(item), forwards ? row.present : row.absent);
        }
    }
}

// A locked item whose requirements are met unlocks quietly and is marked new, with the flag's own event.
TEST_F(ItemFacadeTest, AQuietUnlockStillMarksTheItemNew) {
    // The empty requirement is met at once, so the unlock needs no coins or ads. The new flag
    // starts from the module's own default, as none is given here.
    persistence_test::LoadContent({{"f/Helm.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "helm",
        "m_ItemModules": [{"$type": "UnlockableItemModule",
        "m_UnlockRequirementTree": {"$type": "Requirement_Empty"}},
                          {"$type": "NewItemModule"}]}})"}});
    auto& helm = Asset<ItemSO>("f/Helm");
    int unlocked = 0;
    int flagged = 0;
    helm.GetModule<UnlockableItemModule>()->onItemUnlocked.Add(
        [&unlocked](UnlockableItemModule&) { ++unlocked; });
    helm.GetModule<NewItemModule>()->onNewStateChanged.Add([&flagged](NewItemModule&) { ++flagged; });
    // The second argument decides whether onItemUnlocked is raised, the third whether the item is
    // marked new. Marking raises onNewStateChanged even though the unlock itself was asked to stay
    // silent.
    EXPECT_TRUE(X::TryUnlockItem(helm, false, true));
    EXPECT_TRUE(X::IsUnlocked(helm));
    EXPECT_TRUE(X::IsNew(helm));
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(flagged, 1);
    // Not asked to mark it new: the flag stays as it is.
    X::ResetUnlockToDefault(helm);
    // The flag is still set from the first unlock, so it has to be cleared here; otherwise the
    // check below could not tell an untouched flag from a newly set one.
    X::SetNewItem(helm, false);
    EXPECT_TRUE(X::TryUnlockItem(helm, true, false));
    EXPECT_FALSE(X::IsNew(helm));
    EXPECT_EQ(unlocked, 1);
}

} // namespace
