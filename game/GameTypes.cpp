#include "game/GameTypes.h"

void RegisterGameTypes() {
    // Each module adds its Register<Module>Types() call here as it gains content types.
}
