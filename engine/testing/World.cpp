/*
 * Gives a test a freshly reset engine with its own data folder, and undoes the set-up when the
 * test ends. The constructor resets the engine before it applies any setting. Frames then run only
 * when the test steps them.
 */
#include "engine/testing/World.h"

#include "engine/net/WebAddress.h"
#include "engine/player/Application.h"
#include "engine/player/EngineReset.h"
#include "engine/player/FrameLoop.h"
#include "engine/player/Player.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::testing {
namespace {

std::filesystem::path MakeTempFolder() {
    // mkdtemp overwrites the six X characters in place, so `pattern` holds the real folder name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zr-world-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot create a temporary data folder");
    }
    return pattern;
}

} // namespace

World::World() : World(WorldOptions{}) {}

World::World(const WorldOptions& options) {
    detail::ResetEngine();
    Log::SetConsoleLevel(options.consoleLevel);
    m_Log = std::make_unique<LogCapture>();
    m_DataPath = MakeTempFolder();
    detail::ApplicationControl::SetDataPath(m_DataPath);
    Prefs::SetDataFolder(m_DataPath);
    detail::SeedRandom(options.seed);
    detail::SetLoopbackOnly(true);
}

World::~World() {
    // Runs before the log capture and the folder go, so a reset that logs or writes still finds
    // both.
    detail::ResetEngine();
    detail::SetLoopbackOnly(false);
    m_Log.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_DataPath, ec);
}

void World::Step(int frames, double delta) {
    for (int i = 0; i < frames; ++i) {
        detail::FrameLoop::RunFrame(delta);
    }
}

void World::StepSeconds(double seconds, double delta) {
    // Rounds up: 0.5 s at 0.2 s a frame is 2.5, so 3 frames. The small subtraction stops a
    // quotient a hair above a whole number from costing an extra frame.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / delta - 1e-9)));
    Step(frames, delta);
}

void World::Boot() {
    detail::BootEngine();
}

void World::Quit() {
    detail::ApplicationControl::RunQuitSequence();
}

} // namespace engine::testing
