#include "engine/BuildConfig.h"
#include "engine/assets/ContentLayer.h"
#include "engine/runtime/Player.h"
#include "engine/ui/PresentationTypes.h"
#include "engine/ui/UiSystems.h"
#include "game/GameTypes.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::printf("%s %s\n", engine::build::kProductName, engine::build::kVersion);
    engine::RegisterPresentationTypes();
    engine::RegisterPresentationSystems();
    RegisterGameTypes();
    // Boot loads the content under assets/ (relative to the working folder) before any start-up hook.
    engine::InstallContent("assets");
    return engine::RunPlayer(argc, argv);
}
