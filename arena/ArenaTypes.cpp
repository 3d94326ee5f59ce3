#include "arena/ArenaTypes.h"

#include "arena/PvPArenaSO.h"
#include "arena/PvPArenaVariable.h"
#include "arena/PvPStageSpawner.h"
#include "arena/PvPTournamentSO.h"
#include "arena/RPSCalculatorSO.h"
#include "engine/assets/TypeBuilder.h"
#include "items/ItemsTypes.h"

void RegisterArenaTypes() {
    using namespace Corvane::PvP;
    RegisterItemsTypes();
    engine::Register<PvPTournamentSO::Mode>();
    engine::Register<PvPTournamentSO::TournamentBracket>();
    engine::Register<PvPTournamentSO>();
    engine::Register<PvPArenaSO>();
    engine::Register<PvPArenaVariable>();
    engine::Register<CurrentHighestArenaVariable>();
    engine::Register<RPSCalculatorSO>();
    engine::Register<PvPStageSpawner>();
}
