#include "engine/window/WindowBackend.h"

// The window backend's entries when the game opens it at run time (libzr_window.so beside the
// executable): everything else it uses of the engine it finds in the executable.
extern "C" int zr_RunPlayerWithWindow(engine::Player* player, const std::filesystem::path* contentFolder) {
    return engine::RunPlayerWithWindow(*player, *contentFolder);
}

// The backend alone, for a caller that drives the frames itself; null with the reason in `error`.
extern "C" engine::PlayerBackend* zr_OpenWindowBackend(const engine::PlayerOptions* options,
                                                       const std::filesystem::path* contentFolder,
                                                       std::string* error) {
    return engine::WindowBackend::Open(*options, *contentFolder, *error).release();
}
