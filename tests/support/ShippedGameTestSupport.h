#pragma once
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shipped_game {

// The game's own content folder, assets/ at the root of the tree.
inline std::filesystem::path AssetsFolder() {
    return std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets";
}

// The shipped game booted as the game boots it, past the loading screen's first level, then `scene`
// loaded and two of its frames run.
inline void BootInto(engine::testing::World& world, const std::string& scene) {
    RegisterGameTypes();
    engine::InstallContent(AssetsFolder());
    world.Boot();
    world.StepSeconds(6.0);
    engine::SceneManager::LoadScene(scene);
    world.Step(2);
}

// The shipped game booted as the game boots it, and played until the loading screen has taken it into
// the first level ("Gameplay": no first-session flag is stored).
class ShippedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        engine::InstallContent(AssetsFolder());
        world.Boot();
        world.StepSeconds(6.0);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Gameplay");
    }

    engine::testing::World world;
};

} // namespace shipped_game
