#include "arena/trophyroad/TrophyRoadTypes.h"

#include "arena/trophyroad/TrophyRoad.h"
#include "arena/trophyroad/TrophyRoadEventCode.h"
#include "arena/trophyroad/TrophyRoadPopupSO.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaTypes.h"
#include "ui/UiToolkitTypes.h"

void RegisterTrophyRoadTypes() {
    using namespace Corvane::PvP::TrophyRoad;
    RegisterGachaTypes();
    RegisterUiToolkitTypes();
    core::RegisterEventCodeEnum<TrophyRoadEventCode>();
    engine::Register<TrophyRoadSavedData::MilestoneState>();
    engine::Register<TrophyRoadSavedData>();
    engine::Register<TrophyRoadSO::Milestone>();
    engine::Register<TrophyRoadSO::ArenaSection>();
    engine::Register<TrophyRoadSO>();
    engine::Register<TrophyRoadPopupSO>();
    engine::Register<TrophyRoad>();
}
