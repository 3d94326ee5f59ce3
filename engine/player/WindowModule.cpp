#include "engine/player/WindowModule.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <system_error>

namespace engine {

namespace {

using RunWithWindow = int (*)(Player*, const std::filesystem::path*);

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

} // namespace

int RunPlayerWithWindowModule(Player& player, const std::filesystem::path& contentFolder) {
    const std::filesystem::path path = ModulePath();
    // Kept open to the end of the process: the backend's libraries register their own exit work.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return NoWindow(dlerror());
    auto run = reinterpret_cast<RunWithWindow>(dlsym(module, "zr_RunPlayerWithWindow"));
    if (run == nullptr) return NoWindow(path.string() + " has no window backend");
    return run(&player, &contentFolder);
}

} // namespace engine
