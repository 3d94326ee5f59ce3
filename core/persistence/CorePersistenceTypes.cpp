/*
 * Registers the persistence types with the engine in one call: the core types first, then the
 * preference-backed variables with their tracker, and last the save-file encryption and saved-data
 * types.
 */
#include "core/persistence/CorePersistenceTypes.h"

#include "core/CoreTypes.h"

#include "core/persistence/HighestAchievedPPrefFloatTracker.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "core/persistence/PPrefDatetimeVariable.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "core/persistence/PPrefIntVariable.h"
#include "core/persistence/PPrefStringVariable.h"
#include "core/persistence/PPrefVector3Variable.h"
#include "core/persistence/SavedDataManager.h"
#include "core/persistence/SavedDataSO.h"
#include "engine/storage/SaveFileEncryptionReflect.h"

void RegisterCorePersistenceTypes() {
    // Runs the core registration as part of this call, ahead of the types below.
    RegisterCoreTypes();
    engine::Register<PPrefBoolVariable>();
    engine::Register<PPrefIntVariable>();
    engine::Register<PPrefFloatVariable>();
    engine::Register<PPrefStringVariable>();
    engine::Register<PPrefDatetimeVariable>();
    engine::Register<PPrefVector3Variable>();
    engine::Register<HighestAchievedPPrefFloatTracker>();
    engine::Register<engine::SaveFileEncryption>();
    engine::Register<SavedData>();
    // The empty angle brackets select the template's default arguments, so this registers that one
    // instantiation.
    engine::Register<SavedDataSO<>>();
    engine::Register<SavedDataManager>();
}
