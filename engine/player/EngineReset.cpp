#include "engine/player/EngineReset.h"

#include "engine/object/Layers.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectStore.h"
#include "engine/object/RoutineScheduler.h"
#include "engine/object/Tags.h"
#include "engine/player/Application.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SceneRegistry.h"
#include "engine/runtime/Startup.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

namespace engine::detail {

void ResetEngine() {
    // Routines first: their frames may hold references into the objects.
    RoutineScheduler::Reset();
    LifecycleAccess::DestroyAll(false);
    SceneRegistry::Reset();
    TimeControl::Reset();
    ApplicationControl::Reset();
    ResetStartupHooks();
    Layers::Reset();
    Tags::Reset();
    Prefs::ResetForTesting();
    SaveFile::ResetForTesting(); // back to following the preference store's folder
    Random::ClearScript();
    RunEngineResetCallbacks();
}

} // namespace engine::detail
