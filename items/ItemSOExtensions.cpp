#include "items/ItemSOExtensions.h"

#include "items/CardItemModule.h"
#include "items/ImageItemModule.h"
#include "items/NameItemModule.h"
#include "items/NewItemModule.h"
#include "items/RarityItemModule.h"
#include "items/VarietyItemModule.h"
#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_RewardedAd.h"
#include "rpg/stats/StatItemModule.h"

#include <algorithm>
#include <limits>

namespace {

// Null when the item has no unlock module or no currency requirement among its unlock leaves. An
// item asking for 100 of one currency and 5 of another is described by whichever comes first.
std::shared_ptr<Requirement_Currency> PriceOf(const ItemSO& item) {
    return ItemSOExtensions::GetUnlockRequirement<Requirement_Currency>(item);
}

std::shared_ptr<Requirement_RewardedAd> AdsOf(const ItemSO& item) {
    return ItemSOExtensions::GetUnlockRequirement<Requirement_RewardedAd>(item);
}

// The current upgrade requirements that are (or are not) met, in order.
std::optional<RequirementList> CurrentRequirementsWhere(const ItemSO& item, bool met) {
    // No module gives no list at all, while a module with nothing matching gives an empty list.
    // For requirements that are met, unmet and met, asking for true returns the first and third.
    // Null entries appear in neither result, so the two lists together can be shorter than the
    // full one.
    const auto module = item.GetModule<UpgradableItemModule>();
    if (!module) return std::nullopt;
    RequirementList chosen;
    for (const auto& requirement : module->GetCurrentUpgradeRequirements()) {
        if (requirement && requirement->IsMeetRequirement() == met) chosen.push_back(requirement);
    }
    return chosen;
}

} // namespace

// Identity, names and images.

std::string ItemSOExtensions::GetItemID(const ItemSO& item) {
    return item.guid();
}

std::string ItemSOExtensions::GetDisplayName(const ItemSO& item) {
    const auto module = item.GetModule<NameItemModule>();
    return module ? module->displayName() : item.name();
}

std::string ItemSOExtensions::GetInternalName(const ItemSO& item) {
    const auto module = item.GetModule<NameItemModule>();
    return module ? module->internalName() : item.name();
}

std::string ItemSOExtensions::GetAnalyticsName(const ItemSO& item) {
    // Without a name module the asset's own name is used, so renaming such an asset also changes
    // its analytics name.
    const auto module = item.GetModule<NameItemModule>();
    return module ? module->analyticsName() : item.name();
}

engine::Ref<engine::Sprite> ItemSOExtensions::GetThumbnailImage(const ItemSO& item) {
    const auto module = item.GetModule<ImageItemModule>();
    return module ? module->thumbnailImage() : engine::Ref<engine::Sprite>();
}

engine::Image& ItemSOExtensions::CreateIconImage(const ItemSO& item, engine::Image& iconImage) {
    const auto module = item.GetModule<ImageItemModule>();
    // The caller gets an image back either way and needs no check for a missing module.
    return module ? module->CreateThumbnailImage(iconImage) : iconImage;
}

RarityType ItemSOExtensions::GetRarityType(const ItemSO& item) {
    const auto module = item.GetModule<RarityItemModule>();
    return module ? module->rarityType() : RarityType::Common;
}

void ItemSOExtensions::SetRarityType(const ItemSO& item, RarityType rarityType) {
    // Dropped when there is no rarity module, unlike binding a variety, which adds one.
    if (const auto module = item.GetModule<RarityItemModule>()) module->rarityType(rarityType);
}

int32_t ItemSOExtensions::GetVarietyID(const ItemSO& item) {
    const auto module = item.GetModule<VarietyItemModule>();
    // The same -1 that unbinding a variety writes, so "no module" and "no variety bound" read
    // alike.
    return module ? module->varietyID() : -1;
}

engine::Ref<engine::ObjectTemplate> ItemSOExtensions::GetModelPrefabAsGameObject(const ItemSO& item) {
    const auto module = item.GetModule<ModelPrefabItemModule<>>();
    return module ? module->GetModelPrefabAsGameObject() : engine::Ref<engine::ObjectTemplate>();
}

int32_t ItemSOExtensions::GetMaxStatLevel(const ItemSO& item) {
    const auto module = item.GetModule<Corvane::RPG::StatItemModule>();
    // The largest int acts as "no cap": taking the minimum of a level and this value leaves the
    // level as it is.
    return module ? module->MaxStatLevel() : std::numeric_limits<int32_t>::max();
}

// Unlocking and the new flag.

bool ItemSOExtensions::IsUnlocked(const ItemSO& item) {
    const auto module = item.GetModule<UnlockableItemModule>();
    // An item without an unlock module counts as unlocked, yet every try operation below returns
    // false for it. A false from those therefore does not prove that the item is locked.
    return !module || module->isUnlocked();
}

bool ItemSOExtensions::IsMeetUnlockRequirements(const ItemSO& item) {
    const auto module = item.GetModule<UnlockableItemModule>();
    // The default is the opposite of IsUnlocked: without a module this is false although the item
    // is open. Ask IsUnlocked first.
    return module && module->IsMeetRequirements();
}

void ItemSOExtensions::ResetUnlockToDefault(const ItemSO& item) {
    if (const auto module = item.GetModule<UnlockableItemModule>()) module->ResetUnlockToDefault();
}

bool ItemSOExtensions::TryUnlockItem(const ItemSO& item, bool isNotify, bool isSetNew) {
    const auto module = item.GetModule<UnlockableItemModule>();
    if (!module || !module->TryUnlock(isNotify)) return false;
    // Runs after TryUnlock has returned, so a listener notified during the unlock can still see
    // the old flag. An item without a new-flag module stays unmarked, and the result is still
    // true.
    if (isSetNew) SetNewItem(item, true);
    return true;
}

bool ItemSOExtensions::TryUnlockIgnoreRequirement(const ItemSO& item, bool isNotify, bool isSetNew) {
    const auto module = item.GetModule<UnlockableItemModule>();
    if (!module || !module->TryUnlockIgnoreRequirement(isNotify)) return false;
    if (isSetNew) SetNewItem(item, true);
    return true;
}

bool ItemSOExtensions::TryUnlockItemByPaying(const ItemSO& item, bool isNotify, bool isSetNew,
                                             std::shared_ptr<IResourceLocationProvider> provider) {
    const auto module = item.GetModule<UnlockableItemModule>();
    // A refused unlock or payment returns here, before the flag is touched.
    if (!module || !module->TryUnlockByPaying(isNotify, std::move(provider))) return false;
    if (isSetNew) SetNewItem(item, true);
    return true;
}

std::optional<RequirementList> ItemSOExtensions::GetUnlockRequirements(const ItemSO& item) {
    const auto module = item.GetModule<UnlockableItemModule>();
    // An empty optional has two possible causes: the item has no unlock module, or the module
    // itself answered with none.
    return module ? module->GetUnlockRequirements() : std::nullopt;
}

bool ItemSOExtensions::IsPricedItem(const ItemSO& item) {
    return PriceOf(item) != nullptr;
}

CurrencyType ItemSOExtensions::GetPriceCurrencyType(const ItemSO& item) {
    const auto price = PriceOf(item);
    return price ? price->currencyType() : CurrencyType::Standard;
}

float ItemSOExtensions::GetPrice(const ItemSO& item) {
    const auto price = PriceOf(item);
    // -1 means "no price" and must not be compared with a balance: 0 >= -1 would make an unpriced
    // item look affordable. IsPricedItem tells the cases apart.
    return price ? price->requiredAmountOfCurrency() : -1.0f;
}

bool ItemSOExtensions::IsRVItem(const ItemSO& item) {
    return AdsOf(item) != nullptr;
}

int32_t ItemSOExtensions::GetRequiredRVCount(const ItemSO& item) {
    const auto ads = AdsOf(item);
    return ads ? ads->requiredRewardedAd() : -1;
}

int32_t ItemSOExtensions::GetRVWatchedCount(const ItemSO& item) {
    const auto ads = AdsOf(item);
    // Both counts are -1 without an ad requirement, so "watched >= required" holds for an item
    // that has no ads at all. Check IsRVItem before comparing.
    return ads ? ads->progressRewardedAd() : -1;
}

void ItemSOExtensions::UpdateRVWatched(const ItemSO& item, int32_t rvWatched) {
    const auto ads = AdsOf(item);
    if (!ads) return;
    // Added wide: the setter keeps the result within [0, required] anyway.
    const int64_t sum = static_cast<int64_t>(ads->progressRewardedAd()) + rvWatched;
    // Clamped before narrowing so that the sum cannot wrap. With 2 watched and 2147483647 added,
    // the sum 2147483649 becomes 2147483647, which the setter lowers to the required count;
    // wrapped, it would be negative and end as 0.
    ads->progressRewardedAd(static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

bool ItemSOExtensions::IsNew(const ItemSO& item) {
    const auto module = item.GetModule<NewItemModule>();
    return module && module->isNew();
}

void ItemSOExtensions::SetNewItem(const ItemSO& item, bool isNew) {
    if (const auto module = item.GetModule<NewItemModule>()) module->isNew(isNew);
}

bool ItemSOExtensions::IsProgressionItem(const ItemSO&) {
    // A constant that ignores the item, as does the true returned by IsProgressionItemExposed.
    return false;
}

bool ItemSOExtensions::IsProgressionItemExposed(const ItemSO&) {
    return true;
}

// Upgrading and cards.

bool ItemSOExtensions::IsUpgradable(const ItemSO& item) {
    const auto module = item.GetModule<UpgradableItemModule>();
    return module && module->isAbleToUpgrade();
}

bool ItemSOExtensions::IsMaxUpgradeLevel(const ItemSO& item) {
    const auto module = item.GetModule<UpgradableItemModule>();
    // False without a module, and so is IsUpgradable. "Not at maximum" alone does not mean that
    // the item can be upgraded.
    return module && module->isMaxUpgradeLevel();
}

int32_t ItemSOExtensions::GetDefaultUpgradeLevel(const ItemSO& item) {
    const auto module = item.GetModule<UpgradableItemModule>();
    return module ? module->defaultUpgradeLevel() : 1;
}

int32_t ItemSOExtensions::GetCurrentUpgradeLevel(const ItemSO& item) {
    const auto module = item.GetModule<UpgradableItemModule>();
    // Without a module the default, current, next and maximum levels all read 1, so level displays
    // need no special case.
    return module ? module->upgradeLevel() : 1;
}

int32_t ItemSOExtensions::GetNextUpgradeLevel(const ItemSO& item) {
    const auto module = item.GetModule<UpgradableItemModule>();
    if (!module) return 1;
    // Widened so that adding 1 to the largest int cannot overflow; the minimum then brings the
    // result back into range. At level 4 of 5 this gives 5, and at level 5 of 5 it stays 5.
    const int64_t next = static_cast<int64_t>(module->upgradeLevel()) + 1;
    return static_cast<int32_t>(std::min<int64_t>(next, module->maxUpgradeLevel()));
}

int32_t ItemSOExtensions::GetMaxUpgradeLevel(const ItemSO& item) {
    const auto module = item.GetModule<UpgradableItemModule>();
    return module ? module->maxUpgradeLevel() : 1;
}

void ItemSOExtensions::SetUpgradeLevel(const ItemSO& item, int32_t level) {
    if (const auto module = item.GetModule<UpgradableItemModule>()) module->upgradeLevel(level);
}

void ItemSOExtensions::ResetUpgradeLevelToDefault(const ItemSO& item) {
    if (const auto module = item.GetModule<UpgradableItemModule>()) module->ResetUpgradeLevelToDefault();
}

bool ItemSOExtensions::TryUpgrade(const ItemSO& item, bool isNotify) {
    const auto module = item.GetModule<UpgradableItemModule>();
    return module && module->TryUpgrade(isNotify);
}

bool ItemSOExtensions::TryUpgradeIgnoreRequirement(const ItemSO& item, bool isNotify) {
    const auto module = item.GetModule<UpgradableItemModule>();
    return module && module->TryUpgradeIgnoreRequirement(isNotify);
}

void ItemSOExtensions::ExecuteCurrentUpgradeRequirements(const ItemSO& item) {
    if (const auto module = item.GetModule<UpgradableItemModule>())
        module->ExecuteCurrentUpgradeRequirements();
}

std::optional<RequirementList> ItemSOExtensions::GetUpgradeRequirementsOfLevel(const ItemSO& item,
                                                                               int32_t upgradeLevel) {
    const auto module = item.GetModule<UpgradableItemModule>();
    // Lets the caller tell an item that cannot have upgrade requirements from one whose list for
    // this level is empty.
    if (!module) return std::nullopt;
    return module->GetUpgradeRequirementsOfLevel(upgradeLevel);
}

std::optional<RequirementList> ItemSOExtensions::GetCurrentUpgradeRequirements(const ItemSO& item) {
    const auto module = item.GetModule<UpgradableItemModule>();
    if (!module) return std::nullopt;
    return module->GetCurrentUpgradeRequirements();
}

std::optional<RequirementList> ItemSOExtensions::GetCurrentSatisfiedUpgradeRequirements(const ItemSO& item) {
    return CurrentRequirementsWhere(item, true);
}

std::optional<RequirementList>
ItemSOExtensions::GetCurrentUnsatisfiedUpgradeRequirements(const ItemSO& item) {
    return CurrentRequirementsWhere(item, false);
}

int32_t ItemSOExtensions::GetNumOfCards(const ItemSO& item) {
    const auto module = item.GetModule<CardItemModule>();
    // 0 covers both an item without cards and one that has collected none.
    return module ? module->numOfCards() : 0;
}

void ItemSOExtensions::UpdateNumOfCards(const ItemSO& item, int32_t numOfCards, bool isNotify) {
    if (const auto module = item.GetModule<CardItemModule>()) module->UpdateNumOfCards(numOfCards, isNotify);
}

// Forms.

bool ItemSOExtensions::HasNextForm(const ItemSO& item) {
    const auto module = item.GetModule<FormItemModule<>>();
    return module && module->hasNextForm();
}

int32_t ItemSOExtensions::GetFormCount(const ItemSO& item) {
    const auto module = item.GetModule<FormItemModule<>>();
    return module ? module->formCount() : 0;
}

int32_t ItemSOExtensions::GetCurrentFormIndex(const ItemSO& item) {
    const auto module = item.GetModule<FormItemModule<>>();
    // Index 0 is also the answer without a form module, where GetFormCount gives 0. The index
    // refers to a form only when the count is above it.
    return module ? module->currentFormIndex() : 0;
}
