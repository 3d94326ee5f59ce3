#pragma once
#include <filesystem>

#include "engine/assets/ContentRoot.h"

namespace engine {

// Puts content under the engine: at boot, before any start-up hook, the asset database loads every
// asset and template under `assetsRoot` and the build list of scene files is read; asynchronous
// instantiation runs at the start of each frame; destroyed data assets end through the asset store
// (OnDisable, freed at the end of the frame); a fresh engine (the test world) unloads all of it.
// Call once before the player boots (the game and tests that boot content do). Later calls only
// change the folder.
void InstallContent(std::filesystem::path assetsRoot = "assets");

} // namespace engine
