/*
 * Hands the scene start over to the assigned road asset through TryUnlockingArenas, and does
 * nothing when no asset is assigned.
 */
#include "arena/trophyroad/TrophyRoad.h"

#include "arena/trophyroad/TrophyRoadSO.h"
#include "engine/assets/TypeBuilder.h"

namespace Corvane::PvP::TrophyRoad {

void TrophyRoad::Start() {
    if (trophyRoadSO) trophyRoadSO->TryUnlockingArenas();
}

void TrophyRoad::Reflect(engine::TypeBuilder<TrophyRoad>& t) {
    t.Base<engine::Behaviour>();
    t.Field("trophyRoadSO", &TrophyRoad::trophyRoadSO).Private();
}

} // namespace Corvane::PvP::TrophyRoad
