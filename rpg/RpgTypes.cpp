#include "rpg/RpgTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "items/ItemsTypes.h"
#include "rpg/entities/ControlLockType.h"
#include "rpg/entities/EntitySO.h"
#include "rpg/entities/VFXAnchor.h"
#include "rpg/stats/FormulaType.h"
#include "rpg/stats/GlobalStatConfigSO.h"
#include "rpg/stats/InitialStat.h"
#include "rpg/stats/LevelBasedValueCurve.h"
#include "rpg/stats/LevelBasedValueFormula.h"
#include "rpg/stats/LevelBasedValueProvider.h"
#include "rpg/stats/LevelBasedValueTable.h"
#include "rpg/stats/ListStatItemModule.h"
#include "rpg/stats/RarityBasedStatsItemModule.h"
#include "rpg/stats/StatDefinition.h"
#include "rpg/stats/StatItemModule.h"
#include "rpg/stats/StatModifier.h"
#include "rpg/stats/StatModifierType.h"
#include "rpg/stats/StatType.h"

void RegisterRpgTypes() {
    RegisterItemsTypes();
    using namespace Corvane::RPG;
    engine::Register<StatType>();
    engine::Register<StatModifierType>();
    engine::Register<FormulaType>();
    engine::Register<StatDefinition>();
    engine::Register<GlobalStatConfigSO>();
    engine::Register<StatModifier>();
    engine::Register<LevelBasedValueProvider>();
    engine::Register<LevelBasedValueCurve>();
    engine::Register<LevelBasedValueFormula>();
    engine::Register<LevelBasedValueTable>();
    engine::Register<InitialStat>();
    engine::Register<StatItemModule>();
    engine::Register<ListStatItemModule>();
    engine::Register<RarityBasedStatsItemModule::Data>();
    engine::Register<RarityBasedStatsItemModule>();
    engine::Register<ControlLockType>();
    engine::Register<VFXAnchor>();
    engine::Register<EntitySO>();
}
