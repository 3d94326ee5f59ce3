/*
 * Checks that the static Haptics state records playback requests as a list of calls, and when it
 * drops them. The fixture resets that state around each test, so support is off until a test
 * switches it on. A test then issues requests and reads the list back by position.
 */
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"

namespace engine {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Haptics::Reset(); }
};

TEST_F(HapticsTest, UnsupportedDeviceRecordsNothing) {
    Haptics::PlayPreset(3);
    Haptics::PlayEmphasis(1.0f, 1.0f);
    Haptics::InitializeNative();
    EXPECT_TRUE(Haptics::calls().empty());
    EXPECT_FALSE(Haptics::isNativeInitialized());
}

TEST_F(HapticsTest, SupportedDeviceRecordsCallsWithTheirValues) {
    Haptics::isSupported(true);
    Haptics::InitializeNative();
    Haptics::PlayPreset(8);
    Haptics::PlayPreset(9);  // out of range: ignored
    Haptics::PlayPreset(-1); // none
    Haptics::PlayConstant(0.5f, 0.25f, 1.5f);
    // InitializeNative is recorded too, at index 0, so preset 8 sits at 1 and the constant at 2.
    ASSERT_EQ(Haptics::calls().size(), 3u);
    EXPECT_EQ(Haptics::calls()[1].kind, HapticCallKind::Preset);
    EXPECT_EQ(Haptics::calls()[1].preset, 8);
    EXPECT_EQ(Haptics::calls()[2].kind, HapticCallKind::Constant);
    EXPECT_FLOAT_EQ(Haptics::calls()[2].duration, 1.5f);
    EXPECT_TRUE(Haptics::isNativeInitialized());
}

TEST_F(HapticsTest, GlobalSwitchSilencesPlayback) {
    Haptics::isSupported(true);
    Haptics::hapticsEnabled(false);
    Haptics::ClearCalls();
    Haptics::PlayEmphasis(0.7f, 0.3f);
    EXPECT_TRUE(Haptics::calls().empty());
    Haptics::hapticsEnabled(true);
    Haptics::PlayEmphasis(0.7f, 0.3f);
    // Switching haptics back on leaves an entry of its own at index 0, so the emphasis is at 1.
    ASSERT_EQ(Haptics::calls().size(), 2u);
    EXPECT_FLOAT_EQ(Haptics::calls()[1].amplitude, 0.7f);
}

} // namespace
} // namespace engine
