#pragma once
#include "engine/object/Ref.h"
#include "items/CurrencyType.h"
#include "items/FormItemModule.h"
#include "items/ItemSO.h"
#include "items/ModelPrefabItemModule.h"
#include "items/RarityType.h"
#include "items/UnlockableItemModule.h"
#include "items/UpgradableItemModule.h"
#include "items/requirements/Requirement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class ObjectTemplate;
class Sprite;
} // namespace engine

class IResourceLocationProvider;

// The one way the rest of the game reads and changes an item: each operation looks up the module it
// needs (the first of that class or a derived one) and forwards to it, or answers a fixed default when
// the item lacks it. Nothing is cached: every call reads the preference store where the module does.
class ItemSOExtensions {
public:
    template <class T> using Predicate = std::function<bool(const T&)>;

    ItemSOExtensions() = delete;

    // Identity, names and images.
    static std::string GetItemID(const ItemSO& item);
    static std::string GetDisplayName(const ItemSO& item);
    static std::string GetInternalName(const ItemSO& item);
    static std::string GetAnalyticsName(const ItemSO& item);
    static engine::Ref<engine::Sprite> GetThumbnailImage(const ItemSO& item);
    // Builds the thumbnail into the image; without an image module the image stays as it was.
    static engine::Image& CreateIconImage(const ItemSO& item, engine::Image& iconImage);
    static RarityType GetRarityType(const ItemSO& item);
    static void SetRarityType(const ItemSO& item, RarityType rarityType);
    static int32_t GetVarietyID(const ItemSO& item);
    static engine::Ref<engine::ObjectTemplate> GetModelPrefabAsGameObject(const ItemSO& item);
    template <class T> static engine::Ref<engine::ObjectTemplate> GetModelPrefab(const ItemSO& item) {
        const auto module = item.GetModule<ModelPrefabItemModule<>>();
        return module ? module->GetModelPrefab<T>() : engine::Ref<engine::ObjectTemplate>();
    }
    static int32_t GetMaxStatLevel(const ItemSO& item);
    template <class T> static T* Cast(ItemSO& item) { return dynamic_cast<T*>(&item); }
    template <class T> static const T* Cast(const ItemSO& item) { return dynamic_cast<const T*>(&item); }

    // Unlocking and the new flag.
    static bool IsUnlocked(const ItemSO& item);
    static bool IsMeetUnlockRequirements(const ItemSO& item);
    static void ResetUnlockToDefault(const ItemSO& item);
    // Tests the requirements without paying them; on success with isSetNew the item is marked new.
    static bool TryUnlockItem(const ItemSO& item, bool isNotify, bool isSetNew);
    static bool TryUnlockIgnoreRequirement(const ItemSO& item, bool isNotify, bool isSetNew);
    // Tests and pays the unlock price, storing the unlock only once it is paid (see
    // UnlockableItemModule::TryUnlockByPaying); marks the item new as TryUnlockItem does.
    static bool TryUnlockItemByPaying(const ItemSO& item, bool isNotify, bool isSetNew,
                                      std::shared_ptr<IResourceLocationProvider> provider = nullptr);
    static std::optional<RequirementList> GetUnlockRequirements(const ItemSO& item);
    template <class T>
    static bool TryGetUnlockRequirement(const ItemSO& item, std::shared_ptr<T>& requirement,
                                        const Predicate<T>& predicate = {}) {
        requirement = nullptr;
        const auto module = item.GetModule<UnlockableItemModule>();
        return module && module->TryGetUnlockRequirement<T>(requirement, predicate);
    }
    template <class T>
    static std::shared_ptr<T> GetUnlockRequirement(const ItemSO& item, const Predicate<T>& predicate = {}) {
        std::shared_ptr<T> requirement;
        TryGetUnlockRequirement<T>(item, requirement, predicate);
        return requirement;
    }
    // The price is the first currency leaf among the available unlock leaves.
    static bool IsPricedItem(const ItemSO& item);
    static CurrencyType GetPriceCurrencyType(const ItemSO& item);
    static float GetPrice(const ItemSO& item);
    // The ad count is the first rewarded-ad leaf among the available unlock leaves.
    static bool IsRVItem(const ItemSO& item);
    static int32_t GetRequiredRVCount(const ItemSO& item);
    static int32_t GetRVWatchedCount(const ItemSO& item);
    // Adds to the watched count, kept within [0, required].
    static void UpdateRVWatched(const ItemSO& item, int32_t rvWatched);
    static bool IsNew(const ItemSO& item);
    static void SetNewItem(const ItemSO& item, bool isNew);
    static bool IsProgressionItem(const ItemSO& item);
    static bool IsProgressionItemExposed(const ItemSO& item);

    // Upgrading and cards.
    static bool IsUpgradable(const ItemSO& item);
    static bool IsMaxUpgradeLevel(const ItemSO& item);
    static int32_t GetDefaultUpgradeLevel(const ItemSO& item);
    static int32_t GetCurrentUpgradeLevel(const ItemSO& item);
    // The level after the current one, never above the maximum.
    static int32_t GetNextUpgradeLevel(const ItemSO& item);
    static int32_t GetMaxUpgradeLevel(const ItemSO& item);
    static void SetUpgradeLevel(const ItemSO& item, int32_t level);
    static void ResetUpgradeLevelToDefault(const ItemSO& item);
    static bool TryUpgrade(const ItemSO& item, bool isNotify);
    static bool TryUpgradeIgnoreRequirement(const ItemSO& item, bool isNotify);
    static void ExecuteCurrentUpgradeRequirements(const ItemSO& item);
    static std::optional<RequirementList> GetUpgradeRequirementsOfLevel(const ItemSO& item,
                                                                        int32_t upgradeLevel);
    static std::optional<RequirementList> GetCurrentUpgradeRequirements(const ItemSO& item);
    static std::optional<RequirementList> GetCurrentSatisfiedUpgradeRequirements(const ItemSO& item);
    static std::optional<RequirementList> GetCurrentUnsatisfiedUpgradeRequirements(const ItemSO& item);
    template <class T>
    static bool TryGetCurrentUpgradeRequirement(const ItemSO& item, std::shared_ptr<T>& requirement) {
        requirement = nullptr;
        const auto module = item.GetModule<UpgradableItemModule>();
        return module && module->TryGetCurrentUpgradeRequirement<T>(requirement);
    }
    template <class T>
    static bool TryGetUpgradeRequirementOfLevel(const ItemSO& item, int32_t upgradeLevel,
                                                std::shared_ptr<T>& requirement) {
        requirement = nullptr;
        const auto module = item.GetModule<UpgradableItemModule>();
        return module && module->TryGetUpgradeRequirementOfLevel<T>(upgradeLevel, requirement);
    }
    static int32_t GetNumOfCards(const ItemSO& item);
    static void UpdateNumOfCards(const ItemSO& item, int32_t numOfCards, bool isNotify);

    // Forms.
    static bool HasNextForm(const ItemSO& item);
    static int32_t GetFormCount(const ItemSO& item);
    static int32_t GetCurrentFormIndex(const ItemSO& item);
    template <class T> static std::shared_ptr<T> GetForm(const ItemSO& item, int32_t formIndex) {
        const auto module = item.GetModule<FormItemModule<T>>();
        return module ? module->GetForm(formIndex) : nullptr;
    }
    template <class T> static std::shared_ptr<T> GetCurrentForm(const ItemSO& item) {
        return GetForm<T>(item, GetCurrentFormIndex(item));
    }
};
