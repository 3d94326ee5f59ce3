#pragma once
#include "engine/base/Enum.h"

// Bus keys of the framework scene manager. Loads carry [destination, origin, request] (started also the
// task, or none for a synchronous load); unloads carry [name] (started also the task).
enum class SceneManagementEventCode {
    OnStartLoadScene = 0,
    OnLoadSceneStarted = 1,
    OnLoadSceneCompleted = 2,
    OnStartUnloadScene = 3,
    OnUnloadSceneStarted = 4,
    OnUnloadSceneCompleted = 5,
};
ZR_ENUM(SceneManagementEventCode, "SceneManagementEventCode", OnStartLoadScene, OnLoadSceneStarted,
        OnLoadSceneCompleted, OnStartUnloadScene, OnUnloadSceneStarted, OnUnloadSceneCompleted)
