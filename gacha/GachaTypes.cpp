#include "gacha/GachaTypes.h"

#include "arena/ArenaTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "gacha/AbstractPack.h"
#include "gacha/BaseGachaPack.h"
#include "gacha/DropRateTables.h"
#include "gacha/GachaCard.h"
#include "gacha/GachaCardGenerator.h"
#include "gacha/GachaCardTemplates.h"
#include "gacha/GachaCard_Booster.h"
#include "gacha/GachaCard_Currency.h"
#include "gacha/GachaCard_GachaItem.h"
#include "gacha/GachaItemSO.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaPacksCollection.h"
#include "gacha/GachaPacksList.h"
#include "gacha/GuaranteedCardsCount.h"
#include "gacha/ManualGachaPack.h"
#include "gacha/PackRngInfo.h"
#include "gacha/PackRollTypes.h"
#include "gacha/RandomPackStrategySO.h"
#include "gacha/RandomPackWithConditionStrategySO.h"
#include "gacha/UnpackEventCode.h"
#include "items/ItemsTypes.h"

namespace {

void RegisterCardTypes() {
    using namespace GachaSystem::Core;
    engine::Register<GachaCard>();
    engine::Register<CurrencyTypeMap>();
    engine::Register<GachaCard_Currency>();
    engine::Register<BoosterTypeMap>();
    engine::Register<GachaCard_Booster>();
    engine::Register<GachaCard_GachaItem>();
    engine::Register<GachaCardTemplates>();
    engine::Register<GachaCardGenerator>();
}

void RegisterPackRollTypes() {
    engine::Register<BoosterCardRngInfo>();
    engine::Register<CurrencyRngInfo>();
    engine::Register<ItemCardRngInfo>();
    engine::Register<ItemType>();
    engine::Register<CharacterDropRate>();
    engine::Register<CharacterDropRateTable>();
    engine::Register<GearDropRate>();
    engine::Register<GearTypeDropRate>();
    engine::Register<GearDropRateTable>();
    engine::Register<BaseGachaPack>();
}

} // namespace

void RegisterGachaTypes() {
    using namespace GachaSystem::Core;
    RegisterItemsTypes();
    engine::Register<GachaItemSO>();
    engine::Register<GuaranteedCardsCount>();
    engine::Register<GachaPack>();
    engine::Register<PackRngInfo>();
    engine::Register<RandomPackStrategySO>();
    engine::Register<GachaPacksCollection>();
    core::RegisterEventCodeEnum<UnpackEventCode>();
    RegisterArenaTypes();
    RegisterCardTypes();
    RegisterPackRollTypes();
    engine::Register<ManualGachaPack>();
    engine::Register<GachaPacksList>();
    engine::Register<AbstractPack>();
    engine::Register<GachaPackType>();
    engine::Register<RandomPackWithConditionStrategySO>();
}
