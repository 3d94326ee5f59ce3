#pragma once
#include "engine/log/LogCapture.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine::testing {

struct WorldOptions {
    std::uint32_t seed = 12345;
    // Console output of the engine log during the test (captured lines are kept either way).
    LogLevel consoleLevel = LogLevel::Warning;
};

// A fresh engine for one test: all engine state reset, a temporary data folder (the preference store
// and save files live there; removed afterwards), a seeded random generator, captured log lines, and
// frames run one by one with a fixed delta. Only one World at a time.
class World {
public:
    World();
    explicit World(const WorldOptions& options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs `frames` frames of `delta` seconds each.
    void Step(int frames = 1, double delta = 1.0 / 60.0);
    // Runs frames of `delta` until `seconds` of real time have passed (at least one frame).
    void StepSeconds(double seconds, double delta = 1.0 / 60.0);

    // What the player does at boot: boot steps, start-up hooks, build index 0.
    void Boot();
    // The quit sequence: OnApplicationQuit, preference store saved, every object ended with its hooks.
    void Quit();

    const std::filesystem::path& dataPath() const noexcept { return m_DataPath; }
    LogCapture& log() noexcept { return *m_Log; }

private:
    std::filesystem::path m_DataPath;
    std::unique_ptr<LogCapture> m_Log;
};

} // namespace engine::testing
