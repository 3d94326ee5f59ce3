#include "items/ItemsTypes.h"

#include "core/CoreTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "core/serialization/EditorAttributes.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyEmitterConfigSO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/CurrencyProductSO.h"
#include "items/CurrencySO.h"
#include "items/CurrencyUI.h"
#include "items/CurrencyType.h"
#include "items/DescriptionItemModule.h"
#include "items/EconomyEventCode.h"
#include "items/FormItemModule.h"
#include "items/GameObjectModelPrefabItemModule.h"
#include "items/ImageItemModule.h"
#include "items/ItemListSO.h"
#include "items/ItemManagerSO.h"
#include "items/ItemSO.h"
#include "items/ItemVariables.h"
#include "items/MainCurrencyUI.h"
#include "items/ModelPrefabItemModule.h"
#include "items/MonoImageItemModule.h"
#include "items/MultiImageItemModule.h"
#include "items/NameItemModule.h"
#include "items/PPrefItemSOVariable.h"
#include "items/RarityItemModule.h"
#include "items/RarityType.h"
#include "items/ResourceLocation.h"
#include "items/ResourceLocationProvider.h"
#include "items/SaveFileItemSOsVariable.h"
#include "items/ShopProductExchangeRatioVariable.h"
#include "items/ShopProductSO.h"
#include "items/TestCurrecyEmitter.h"
#include "items/UpgradableItemModule.h"
#include "items/VarietyItemModule.h"
#include "items/rewards/DayBasedRewardSO.h"
#include "items/rewards/TimeBasedRewardSO.h"
#include "items/rewards/TimeBasedTextUpdater.h"
#include "items/rewards/TimeSpanFormat.h"
#include "items/rewards/UpdateTimeBasedRewardSO.h"

void RegisterItemsTypes() {
    RegisterCoreTypes();
    engine::Register<ItemModule>();
    engine::Register<VarietyItemModule>();
    engine::Register<RarityItemModule>();
    engine::Register<UpgradableItemModule>();
    engine::Register<NameItemModule>();
    engine::Register<DescriptionItemModule>();
    engine::Register<ImageItemModule>();
    engine::Register<MonoImageItemModule>();
    engine::Register<MultiImageItemModule::SpriteBlock>();
    engine::Register<MultiImageItemModule>();
    engine::Register<ModelPrefabItemModule<>>();
    engine::Register<GameObjectModelPrefabItemModule>();
    engine::Register<FormItemModule<>>();
    engine::Register<ItemSO>();
    engine::Register<ItemSO::VarietyData>();
    engine::Register<ItemSOVariable>();
    engine::Register<ItemSOVariableReference>();
    engine::Register<ItemListSO>();
    engine::Register<ItemManagerSO<>>();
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
    engine::Register<ShopProductSO>();
    engine::Register<CurrencyProductSO>();
    engine::Register<ShopProductExchangeRatioVariable>();
    engine::Register<PPrefItemSOVariable>();
    engine::Register<SaveFileItemSOsVariable>();
    engine::Register<TimeSpanFormat>();
    engine::Register<TimeBasedRewardSO>();
    engine::Register<DayBasedRewardSO>();
    engine::Register<TimeBasedTextUpdater>();
    engine::Register<UpdateTimeBasedRewardSO>();
}
