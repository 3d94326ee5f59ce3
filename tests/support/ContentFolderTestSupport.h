#pragma once
// A temporary assets/ folder for tests that boot content: files are written under it, then the engine
// is booted on it.
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace CoreTest {

class ContentFolder {
public:
    explicit ContentFolder(const engine::testing::World& world)
        : m_Root(world.dataPath().parent_path() / (world.dataPath().filename().string() + "-assets")) {
        std::filesystem::create_directories(m_Root);
    }
    ~ContentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    void Write(const std::string& path, const std::string& text) const {
        const auto file = m_Root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Points the content layer here and boots: assets load, then the start-up hooks run.
    void Boot(engine::testing::World& world) const {
        engine::InstallContent(m_Root);
        world.Boot();
    }
    const std::filesystem::path& root() const { return m_Root; }

private:
    std::filesystem::path m_Root;
};

inline std::string GameConfig(bool devMode) {
    return std::string(
               R"({"type": "Corvane::GameManagement::GlobalGameConfigSO",
                 "fields": {"m_IsDevModeEnabled": )") +
           (devMode ? "true" : "false") + "}}";
}

} // namespace CoreTest
