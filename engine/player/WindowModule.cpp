#include "engine/player/WindowModule.h"

#include "engine/player/Player.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <system_error>

namespace engine {

namespace {

using RunWithWindow = int (*)(Player*, const std::filesystem::path*);
using OpenBackend = PlayerBackend* (*)(const PlayerOptions*, const std::filesystem::path*, std::string*);

// Beside the executable itself, never searched for: no library path can put another module in its place.
std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : executable.parent_path()) / k_WindowModuleName;
}

int NoWindow(const std::string& why) {
    std::fprintf(stderr, "zr: no window: %s\n", why.c_str());
    return 1;
}

// The module's entry of that name, or null with the reason in `error`.
void* Entry(const char* name, std::string& error) {
    const std::filesystem::path path = ModulePath();
    // Kept open to the end of the process: the backend's libraries register their own exit work.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        error = dlerror();
        return nullptr;
    }
    void* entry = dlsym(module, name);
    if (entry == nullptr) error = path.string() + " has no window backend";
    return entry;
}

} // namespace

int RunPlayerWithWindowModule(Player& player, const std::filesystem::path& contentFolder) {
    std::string error;
    auto run = reinterpret_cast<RunWithWindow>(Entry("zr_RunPlayerWithWindow", error));
    if (run == nullptr) return NoWindow(error);
    return run(&player, &contentFolder);
}

std::unique_ptr<PlayerBackend> OpenWindowBackendModule(const PlayerOptions& options,
                                                       const std::filesystem::path& contentFolder,
                                                       std::string& error) {
    auto open = reinterpret_cast<OpenBackend>(Entry("zr_OpenWindowBackend", error));
    if (open == nullptr) return nullptr;
    return std::unique_ptr<PlayerBackend>(open(&options, &contentFolder, &error));
}

} // namespace engine
