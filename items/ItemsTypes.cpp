/*
 * Enters the items module's types into the engine's type registry, one call per type.
 * RegisterItemsTypes is the only way in: it registers the core types, then the item types in a
 * fixed order, calling the file-local helpers at set points for the larger groups. No call is
 * guarded here, so a second run repeats every registration and relies on the registry accepting a
 * type it already has. The list is kept by hand, so a new type needs its own line.
 */
#include "items/ItemsTypes.h"

#include "core/CoreTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "items/CardItemModule.h"
#include "items/CurrencyBuyButton.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyEmitterConfigSO.h"
#include "items/CurrencyExchangePopupEventCode.h"
#include "items/CurrencyExchangePopupUI.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/CurrencyProductSO.h"
#include "items/CurrencyPunishmentModule.h"
#include "items/CurrencyRewardModule.h"
#include "items/CurrencySO.h"
#include "items/CurrencyType.h"
#include "items/CurrencyUI.h"
#include "items/DescriptionItemModule.h"
#include "items/EconomyEventCode.h"
#include "items/FormItemModule.h"
#include "items/GachaItemCardRewardModule.h"
#include "items/GachaUpgradableItemModule.h"
#include "items/GachaUpgradeRequirementData.h"
#include "items/GameObjectModelPrefabItemModule.h"
#include "items/ImageItemModule.h"
#include "items/ItemCell.h"
#include "items/ItemCursor.h"
#include "items/ItemListSO.h"
#include "items/ItemListView.h"
#include "items/ItemManagementEventCode.h"
#include "items/ItemManagerSO.h"
#include "items/ItemSO.h"
#include "items/ItemVariables.h"
#include "items/MainCurrencyUI.h"
#include "items/ModelPrefabItemModule.h"
#include "items/MonoImageItemModule.h"
#include "items/MultiImageItemModule.h"
#include "items/MultiplyRewardArc.h"
#include "items/NameItemModule.h"
#include "items/NewItemModule.h"
#include "items/PPrefItemSOVariable.h"
#include "items/ProductType.h"
#include "items/PunishmentModule.h"
#include "items/PvPBoosterRewardModule.h"
#include "items/PvPBoosterType.h"
#include "items/RandomGachaPackRewardModule.h"
#include "items/RarityBasedUpgradableItemModule.h"
#include "items/RarityItemModule.h"
#include "items/RarityType.h"
#include "items/ResourceLocation.h"
#include "items/ResourceLocationProvider.h"
#include "items/RewardModule.h"
#include "items/SaveFileItemSOsVariable.h"
#include "items/ShopBuyButton.h"
#include "items/ShopProductExchangeRatioVariable.h"
#include "items/ShopProductSO.h"
#include "items/TestCurrecyEmitter.h"
#include "items/TestUpgradableItemModule.h"
#include "items/UnlockableItemModule.h"
#include "items/UpgradableItemModule.h"
#include "items/VarietyItemModule.h"
#include "items/avatars/AvatarItemSO.h"
#include "items/avatars/AvatarManagerSO.h"
#include "items/avatars/PlayerAvatarUI.h"
#include "items/fusion/IItemFusionMaterial.h"
#include "items/fusion/IItemFusionValidator.h"
#include "items/fusion/ItemFusionMaterial.h"
#include "items/fusion/ItemFusionRecipe.h"
#include "items/fusion/ItemFusionSO.h"
#include "items/fusion/SameItemFusionValidator.h"
#include "items/requirements/CompositeRequirement.h"
#include "items/requirements/Requirement.h"
#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_Empty.h"
#include "items/requirements/Requirement_GachaCard.h"
#include "items/requirements/Requirement_IAP.h"
#include "items/requirements/Requirement_RewardedAd.h"
#include "items/rewards/DayBasedRewardSO.h"
#include "items/rewards/TimeBasedRewardSO.h"
#include "items/rewards/TimeBasedTextUpdater.h"
#include "items/rewards/TimeSpanFormat.h"
#include "items/rewards/UpdateTimeBasedRewardSO.h"

namespace {

// The general Requirement is registered ahead of the specific kinds. RegisterItemsTypes runs this
// group early, before the progress modules, ItemSO and the shop types.
void RegisterRequirementTypes() {
    engine::Register<Requirement>();
    // A nested type is a type of its own, so it has its own line, here just ahead of the class
    // that declares it.
    engine::Register<CompositeRequirement::Operator>();
    engine::Register<CompositeRequirement>();
    engine::Register<Requirement_Currency>();
    engine::Register<Requirement_GachaCard>();
    engine::Register<Requirement_RewardedAd>();
    engine::Register<Requirement_IAP>();
    engine::Register<Requirement_Empty>();
}

void RegisterProgressModuleTypes() {
    engine::Register<UnlockableItemModule>();
    engine::Register<UpgradableItemModule>();
    engine::Register<CardItemModule>();
    engine::Register<NewItemModule>();
    // Innermost first: the levels record, then the requirement data that declares it, then the
    // module template instantiated with that data.
    engine::Register<GachaUpgradeRequirementData::RequiredCurrencyLevels>();
    engine::Register<GachaUpgradeRequirementData>();
    // Each instantiation of a template is a distinct C++ type, so this line covers only the module
    // over GachaUpgradeRequirementData; a module over another requirement type would need its own
    // line.
    engine::Register<GachaUpgradableItemModule<GachaUpgradeRequirementData>>();
    engine::Register<RarityBasedUpgradableItemModule>();
    engine::Register<TestUpgradableItemModule>();
}

// Runs near the end of RegisterItemsTypes, once the currency, rarity and shop types are in. The
// two general module types come before the specific reward and punishment modules.
void RegisterRewardTypes() {
    engine::Register<RewardModule>();
    engine::Register<PunishmentModule>();
    engine::Register<CurrencyRewardModule>();
    engine::Register<GachaItemCardRewardModule>();
    engine::Register<PvPBoosterType>();
    engine::Register<PvPBoosterRewardModule>();
    engine::Register<RandomGachaPackRewardModule>();
    engine::Register<CurrencyPunishmentModule>();
}

void RegisterAvatarAndFusionTypes() {
    engine::Register<AvatarItemSO>();
    engine::Register<AvatarManagerSO>();
    engine::Register<PlayerAvatarUI>();
    // Each interface stands ahead of the class that goes with it, the validator pair first and the
    // material pair second; the recipe and ItemFusionSO close the group.
    engine::Register<IItemFusionValidator>();
    engine::Register<SameItemFusionValidator>();
    engine::Register<IItemFusionMaterial>();
    engine::Register<ItemFusionMaterial>();
    engine::Register<ItemFusionRecipe>();
    engine::Register<ItemFusionSO>();
}

// Shop products, their buy buttons, the exchange popup and the reward multiplier.
void RegisterShopTypes() {
    engine::Register<ProductType>();
    engine::Register<ShopProductSO::DiscountableValue>();
    // RegisterItemsPersistenceTypes registers this type and the next two again when it runs
    // afterwards, so Register has to accept a repeat.
    engine::Register<ShopProductSO>();
    engine::Register<CurrencyProductSO>();
    engine::Register<ShopProductExchangeRatioVariable>();
    // Both text records are nested in ShopBuyButton and are registered before it.
    engine::Register<ShopBuyButton::DiscountableValueText>();
    engine::Register<ShopBuyButton::CurrencyDiscountableValueText>();
    engine::Register<ShopBuyButton>();
    engine::Register<CurrencyBuyButton>();
    core::RegisterEventCodeEnum<CurrencyExchangePopupEventCode>();
    engine::Register<CurrencyExchangePopupUI>();
    engine::Register<MultiplyRewardArc::SegmentInfo>();
    engine::Register<MultiplyRewardArc>();
}

// The list view over a catalogue, its cells and its cursor.
void RegisterItemListViewTypes() {
    engine::Register<ItemCell>();
    engine::Register<ItemListView>();
    engine::Register<ItemCursor>();
}

} // namespace

// Bases are kept ahead of what derives from them: ItemModule before the modules, ImageItemModule
// before its mono and multi forms. The order does not follow every other link, though: ItemSO
// comes before its nested VarietyData.
void RegisterItemsTypes() {
    // Item code builds on the core variables, persistence and singletons, so the core types are in
    // place before anything below.
    RegisterCoreTypes();
    engine::Register<ItemModule>();
    engine::Register<VarietyItemModule>();
    engine::Register<RarityItemModule>();
    RegisterRequirementTypes();
    RegisterProgressModuleTypes();
    engine::Register<NameItemModule>();
    engine::Register<DescriptionItemModule>();
    engine::Register<ImageItemModule>();
    engine::Register<MonoImageItemModule>();
    engine::Register<MultiImageItemModule::SpriteBlock>();
    engine::Register<MultiImageItemModule>();
    // The empty brackets pick the default argument void, which is the abstract module. It reflects
    // under the plain name ModelPrefabItemModule; a ModelPrefabItemModule<T> is another C++ type
    // and would need its own line.
    engine::Register<ModelPrefabItemModule<>>();
    engine::Register<GameObjectModelPrefabItemModule>();
    engine::Register<FormItemModule<>>();
    engine::Register<ItemSO>();
    engine::Register<ItemSO::VarietyData>();
    // The value of this variable and the next is a Ref to ItemSO, which is already registered
    // above.
    engine::Register<ItemSOVariable>();
    engine::Register<ItemSOVariableReference>();
    engine::Register<ItemListSO>();
    engine::Register<ItemManagerSO<>>();
    // Event code enums go through the core helper, while an ordinary enum such as CurrencyType on
    // the next line uses engine::Register.
    core::RegisterEventCodeEnum<ItemManagementEventCode>();
    // MainCurrencyUI, registered further down, keys its icon dictionary by this enum.
    engine::Register<CurrencyType>();
    engine::Register<ResourceLocation>();
    core::RegisterEventCodeEnum<EconomyEventCode>();
    engine::Register<ResourceLocationProvider>();
    engine::Register<CurrencySO>();
    engine::Register<CurrencyDictionarySO>();
    engine::Register<CurrencyEmitterConfigSO>();
    engine::Register<CurrencyIconsEmitter>();
    engine::Register<CurrencyManager>();
    engine::Register<TestCurrecyEmitter>();
    engine::Register<CurrencyUI>();
    engine::Register<MainCurrencyUI>();
    engine::Register<RarityType>();
    RegisterShopTypes();
    RegisterItemListViewTypes();
    // This type and the next are also listed in RegisterItemsPersistenceTypes; keep the two lists
    // in step when such a type is renamed or dropped.
    engine::Register<PPrefItemSOVariable>();
    engine::Register<SaveFileItemSOsVariable>();
    engine::Register<TimeSpanFormat>();
    engine::Register<TimeBasedRewardSO>();
    engine::Register<DayBasedRewardSO>();
    engine::Register<TimeBasedTextUpdater>();
    engine::Register<UpdateTimeBasedRewardSO>();
    RegisterRewardTypes();
    RegisterAvatarAndFusionTypes();
}
