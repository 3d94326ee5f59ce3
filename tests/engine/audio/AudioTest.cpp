/*
 * Tests mixer parameters, decibel conversion and the AudioPlayback state machine without a scene.
 * Playback time moves through explicit Advance calls, so end of clip, looping and pausing are
 * checked with exact numbers. AudioListenerState::pause is global and affects playback objects
 * created elsewhere, so a test that sets it has to clear it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayback.h"

namespace engine {
namespace {

Ref<AudioClip> Clip(float length) {
    auto& c = CreateAsset<AudioClip>();
    c.name("clip");
    c.length = length;
    return &c;
}

TEST(AudioMixer, OnlyExposedParametersAreReachable) {
    AudioMixer mixer("Master");
    mixer.ExposeParameter("BGM_Volume", 0.0f);
    float v = 1.0f;
    EXPECT_TRUE(mixer.SetFloat("BGM_Volume", -20.0f));
    ASSERT_TRUE(mixer.GetFloat("BGM_Volume", v));
    EXPECT_FLOAT_EQ(v, -20.0f);
    EXPECT_FALSE(mixer.SetFloat("FX_Volume", -5.0f));
    EXPECT_FALSE(mixer.GetFloat("FX_Volume", v));
    EXPECT_TRUE(mixer.SetFloat("BGM_Volume", -200.0f));
    mixer.GetFloat("BGM_Volume", v);
    // -200 is accepted but stored as the lowest allowed level; SetFloat returns false for names
    // that were not exposed, not for values out of range.
    EXPECT_FLOAT_EQ(v, AudioMixer::k_MinDecibels);
    EXPECT_TRUE(mixer.ClearFloat("BGM_Volume"));
    mixer.GetFloat("BGM_Volume", v);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(AudioMixer, DecibelConversions) {
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(1.0f), 0.0f);
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.1f), -20.0f, 1e-4f);
    // The logarithm of zero has no finite value, so silence maps to the -80 floor, and -80 maps
    // back to exactly 0.
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0.0f), -80.0f);
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(-6.0206f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(AudioMixer::DecibelsToLinear(-80.0f), 0.0f);
}

TEST(AudioPlayback, NonLoopingClipStopsAtItsEndAndLoopingWraps) {
    AudioPlayback a;
    a.clip = Clip(1.0f);
    a.Play();
    a.Advance(0.6f);
    EXPECT_TRUE(a.isPlaying());
    // 0.6 + 0.6 = 1.2 seconds passes the end of the one-second clip.
    a.Advance(0.6f);
    EXPECT_FALSE(a.isPlaying());
    a.loop = true;
    a.Play();
    a.Advance(1.25f);
    EXPECT_TRUE(a.isPlaying());
    // 1.25 seconds into a one-second loop leaves 0.25.
    EXPECT_NEAR(a.time(), 0.25f, 1e-5f);
}

TEST(AudioPlayback, OneShotsPlayAlongsideAndListenerPauseHoldsTime) {
    AudioPlayback a;
    a.PlayOneShot(Clip(0.5f), 0.3f);
    ASSERT_EQ(a.oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(a.oneShots()[0].volumeScale, 0.3f);
    AudioListenerState::pause = true;
    a.Advance(1.0f);
    EXPECT_EQ(a.oneShots().size(), 1u);
    AudioListenerState::pause = false;
    a.Advance(1.0f);
    EXPECT_TRUE(a.oneShots().empty());
    // A finished one-shot leaves the active list but stays in the history.
    EXPECT_EQ(a.oneShotHistory().size(), 1u);
}

TEST(AudioPlayback, LinearRollOffBetweenMinAndMaxDistance) {
    AudioPlayback a;
    a.spatialBlend = 1.0f;
    a.rolloffMode = AudioRolloffMode::Linear;
    a.minDistance = 2.0f;
    a.maxDistance = 12.0f;
    EXPECT_FLOAT_EQ(a.DistanceGain(1.0f), 1.0f);
    // Halfway between 2 and 12: (12 - 7) / (12 - 2) = 0.5.
    EXPECT_FLOAT_EQ(a.DistanceGain(7.0f), 0.5f);
    EXPECT_FLOAT_EQ(a.DistanceGain(20.0f), 0.0f);
    // With no spatial blend, distance no longer matters.
    a.spatialBlend = 0.0f;
    EXPECT_FLOAT_EQ(a.DistanceGain(20.0f), 1.0f);
    a.volume = 0.5f;
    a.mute = true;
    EXPECT_FLOAT_EQ(a.EffectiveVolume(0.0f), 0.0f);
}

} // namespace
} // namespace engine
