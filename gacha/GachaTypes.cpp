#include "gacha/GachaTypes.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaItemSO.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaPacksCollection.h"
#include "gacha/GuaranteedCardsCount.h"
#include "gacha/PackRngInfo.h"
#include "gacha/RandomPackStrategySO.h"
#include "gacha/UnpackEventCode.h"
#include "items/ItemsTypes.h"

void RegisterGachaTypes() {
    RegisterItemsTypes();
    engine::Register<GachaItemSO>();
    engine::Register<GachaSystem::Core::GuaranteedCardsCount>();
    engine::Register<GachaSystem::Core::GachaPack>();
    engine::Register<GachaSystem::Core::PackRngInfo>();
    engine::Register<GachaSystem::Core::RandomPackStrategySO>();
    engine::Register<GachaSystem::Core::GachaPacksCollection>();
    core::RegisterEventCodeEnum<UnpackEventCode>();
}
