#pragma once
#include <filesystem>

namespace engine {

class Player;

// The window backend lives in a module of its own beside the executable (libzr_window.so), opened
// only when a window or a screenshot is asked for: a headless run maps none of SDL, X11, Wayland or
// the sound libraries.
inline constexpr const char* k_WindowModuleName = "libzr_window.so";

// Opens the module from the executable's folder and runs the player on its window backend. 1, with
// "zr: no window: <reason>" on stderr, when the module cannot be opened.
int RunPlayerWithWindowModule(Player& player, const std::filesystem::path& contentFolder);

} // namespace engine
