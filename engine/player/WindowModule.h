#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Player;
class PlayerBackend;
struct PlayerOptions;

// The window backend lives in a module of its own beside the executable (libzr_window.so), opened
// only when a window or a screenshot is asked for: a headless run maps none of SDL, X11, Wayland or
// the sound libraries.
inline constexpr const char* k_WindowModuleName = "libzr_window.so";

// Opens the module from the executable's folder and runs the player on its window backend. 1, with
// "zr: no window: <reason>" on stderr, when the module cannot be opened.
int RunPlayerWithWindowModule(Player& player, const std::filesystem::path& contentFolder);

// Opens the module the same way and makes its window backend for the options (a visible window with
// --window, else a hidden or off-screen one) without running anything: for a caller that drives the
// player's frames itself and calls the backend around each. Opened before the player boots (it sets
// `Screen`). Nothing, with the reason in `error`, when the module or the window cannot be had.
std::unique_ptr<PlayerBackend> OpenWindowBackendModule(const PlayerOptions& options,
                                                       const std::filesystem::path& contentFolder,
                                                       std::string& error);

} // namespace engine
