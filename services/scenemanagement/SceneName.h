#pragma once
#include "engine/base/Enum.h"

// The game's scenes, loaded by the value's name.
enum class SceneName { LoadingScene = 0, MainScene = 1, Gameplay = 2 };
ZR_ENUM(SceneName, "SceneName", LoadingScene, MainScene, Gameplay)
