/*
 * Overrides the reported platform under a running test world and checks that the override is gone
 * once that world is replaced.
 */
#include "engine/player/Application.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

TEST(ApplicationPlatform, ForcedPlatformHoldsUntilTheNextFreshEngine) {
    auto world = std::make_unique<engine::testing::World>();
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());

    detail::ApplicationControl::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    detail::ApplicationControl::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::isMobilePlatform());

    // The first world ends before the next is made, so the last check reads a fresh engine and not
    // the one set to IPhonePlayer.
    world.reset();
    engine::testing::World fresh;
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
}
