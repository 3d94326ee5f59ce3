/*
 * Hands the arena module's reflected types to the engine's type registry through one public entry
 * point. That function first brings in the two modules it builds on, then registers the arena,
 * tournament and match types, and last calls a private helper for the profile, flag and
 * leaderboard types. A new content type of the module needs its own line in one of the two
 * functions.
 */
#include "arena/ArenaTypes.h"

#include "arena/AIBotInfo.h"
#include "arena/AnonymousBotGeneratorSO.h"
#include "arena/DifficultyType.h"
#include "arena/GeoPluginData.h"
#include "arena/Leaderboard.h"
#include "arena/LeaderboardManagerSO.h"
#include "arena/LeaderboardRow.h"
#include "arena/LeaderboardUI.h"
#include "arena/NationalFlagManagerSO.h"
#include "arena/NationalFlagUI.h"
#include "arena/PlayerDatabaseSO.h"
#include "arena/PlayerDatabaseSavedDataSO.h"
#include "arena/PlayerInfo.h"
#include "arena/PlayerNameInput.h"
#include "arena/PvPArenaSO.h"
#include "arena/PvPArenaVariable.h"
#include "arena/PvPMatch.h"
#include "arena/PvPMatchManager.h"
#include "arena/PvPStageSpawner.h"
#include "arena/PvPTournamentSO.h"
#include "arena/RPSCalculatorSO.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "items/ItemsTypes.h"
#include "services/ServicesTypes.h"

namespace {

// Bases and nested types stand before the classes that use them, such as PersonalInfo and
// AIBotInfo::SaveData before AIBotInfo; keep to this when adding a type.
void RegisterSocialTypes() {
    engine::Register<NationalFlagManagerSO::CountryInfo>();
    engine::Register<NationalFlagManagerSO>();
    engine::Register<GeoPluginData>();
    engine::Register<NationalFlagUI>();
    engine::Register<DifficultyType>();
    engine::Register<PersonalInfo>();
    engine::Register<AIBotInfo::SaveData>();
    engine::Register<AIBotInfo>();
    engine::Register<PersonalInfoListVariable>();
    engine::Register<PlayerDatabaseSO>();
    // Registered under an explicit qualified name; AIBotInfo has a nested class that is also
    // called SaveData.
    engine::Register<PlayerDatabaseSavedDataSO::SaveData>("PlayerDatabaseSavedDataSO::SaveData");
    engine::Register<PlayerDatabaseSavedDataSO>();
    engine::Register<AnonymousBotGeneratorSO>();
    engine::Register<PlayerNameInput>();
    engine::Register<PlayerInfo>();
    engine::Register<PlayerInfoVariable>();
    engine::Register<PlayerInfoUI>();
    // These values are keys on the event bus, so the enum goes through core's event-code call and
    // not the plain one used for DifficultyType.
    core::RegisterEventCodeEnum<LeaderboardEventCode>();
    engine::Register<FightTimesPerPeriod>();
    engine::Register<LeaderboardSaveData>();
    engine::Register<LeaderboardManagerSO>();
    engine::Register<LeaderboardRow>();
    engine::Register<Leaderboard>();
    engine::Register<LeaderboardUI>();
}

} // namespace

void RegisterArenaTypes() {
    using namespace Corvane::PvP;
    RegisterItemsTypes();
    RegisterServicesTypes();
    engine::Register<PvPTournamentSO::Mode>();
    engine::Register<PvPTournamentSO::TournamentBracket>();
    engine::Register<PvPTournamentSO>();
    engine::Register<PvPArenaSO>();
    engine::Register<PvPArenaVariable>();
    engine::Register<CurrentHighestArenaVariable>();
    engine::Register<RPSCalculatorSO>();
    engine::Register<PvPStageSpawner>();
    engine::Register<PvPMatch::Status>();
    engine::Register<PvPMatchManager>();
    // Comes after PvPArenaSO, which the leaderboard manager's arenas field refers to.
    RegisterSocialTypes();
}
