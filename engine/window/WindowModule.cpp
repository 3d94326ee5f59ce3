#include "engine/window/WindowBackend.h"

// The window backend's one entry when the game opens it at run time (libzr_window.so beside the
// executable): everything else it uses of the engine it finds in the executable.
extern "C" int zr_RunPlayerWithWindow(engine::Player* player, const std::filesystem::path* contentFolder) {
    return engine::RunPlayerWithWindow(*player, *contentFolder);
}
