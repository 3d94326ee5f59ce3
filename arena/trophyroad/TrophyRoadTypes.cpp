/*
 * Adds the trophy road's saved data, assets and screen components to the engine's type registry in
 * one call. The UI, animation, gacha and UI toolkit types go in first, then the event codes, then
 * the road's own types from the saved data up to the screen that shows them.
 */
#include "arena/trophyroad/TrophyRoadTypes.h"

#include "arena/trophyroad/OpenTrophyRoadButton.h"
#include "arena/trophyroad/TrophyRoad.h"
#include "arena/trophyroad/TrophyRoadArenaBannerUI.h"
#include "arena/trophyroad/TrophyRoadArenaSectionUI.h"
#include "arena/trophyroad/TrophyRoadEventCode.h"
#include "arena/trophyroad/TrophyRoadFoundInCardUI.h"
#include "arena/trophyroad/TrophyRoadFoundInCardsTabUI.h"
#include "arena/trophyroad/TrophyRoadPointerUI.h"
#include "arena/trophyroad/TrophyRoadPopupSO.h"
#include "arena/trophyroad/TrophyRoadRewardUI.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "arena/trophyroad/TrophyRoadUI.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/UiTypes.h"
#include "gacha/GachaTypes.h"
#include "gacha/unpack/AbstractCardController.h"
#include "ui/UiToolkitTypes.h"

void RegisterTrophyRoadTypes() {
    using namespace Corvane::PvP::TrophyRoad;
    // These four groups supply types that the road's own classes build on, so they stay ahead of
    // the registrations below.
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    RegisterGachaTypes();
    RegisterUiToolkitTypes();
    core::RegisterEventCodeEnum<TrophyRoadEventCode>();
    // Parts go in ahead of their owners: MilestoneState before the saved data that keeps a vector
    // of it, Milestone before ArenaSection, ArenaSection before the road. A new nested type fits
    // the same order.
    engine::Register<TrophyRoadSavedData::MilestoneState>();
    engine::Register<TrophyRoadSavedData>();
    engine::Register<TrophyRoadSO::Milestone>();
    engine::Register<TrophyRoadSO::ArenaSection>();
    engine::Register<TrophyRoadSO>();
    engine::Register<TrophyRoadPopupSO>();
    engine::Register<TrophyRoad>();
    engine::Register<TrophyRoadRewardUI::ColorsSetup>();
    engine::Register<TrophyRoadRewardUI>();
    engine::Register<TrophyRoadFoundInCardUI>();
    engine::Register<TrophyRoadFoundInCardsTabUI>();
    engine::Register<OpenTrophyRoadButton>();
    engine::Register<TrophyRoadArenaBannerUI>();
    engine::Register<TrophyRoadPointerUI>();
    engine::Register<TrophyRoadArenaSectionUI::Fill>();
    engine::Register<TrophyRoadArenaSectionUI>();
    engine::Register<TrophyRoadUI>();
}
