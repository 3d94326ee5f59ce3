#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioMix.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// A mono tone that changes sign every `half` frames.
std::vector<std::int16_t> Tone(std::size_t frames, std::size_t half) {
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = (i / half) % 2 == 0 ? 1000 : -1000;
    return samples;
}

int SignChanges(const std::vector<std::int16_t>& samples) {
    int changes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        changes += (samples[i] >= 0) != (samples[i - 1] >= 0) ? 1 : 0;
    return changes;
}

struct PitchCase {
    const char* name;
    float pitch;
    std::size_t frames; // of 1000 frames in
    int signChanges;    // 19 in: as many out, whatever the speed
};

class Pitch : public ::testing::TestWithParam<PitchCase> {};

// Pitch changes speed and pitch together: the sound lasts 1 / pitch as long and every wave is shorter
// by the same factor, so the same waves are heard in less time.
TEST_P(Pitch, ResamplesSpeedAndPitchTogether) {
    const auto in = Tone(1000, 50);
    const auto out = AudioMix::Resample(in.data(), in.size(), 1, GetParam().pitch);
    EXPECT_EQ(out.size(), GetParam().frames);
    EXPECT_EQ(SignChanges(out), GetParam().signChanges);
    EXPECT_EQ(out.front(), in.front());
}

INSTANTIATE_TEST_SUITE_P(Mix, Pitch,
                         ::testing::Values(PitchCase{"Half", 0.5f, 1999, 19},
                                           PitchCase{"Same", 1.0f, 1000, 19},
                                           PitchCase{"Double", 2.0f, 500, 19}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Pitch, KeepsStereoFramesTogether) {
    const std::vector<std::int16_t> in = {100, -100, 300, -300, 500, -500};
    EXPECT_EQ(AudioMix::Resample(in.data(), 3, 2, 0.5f),
              (std::vector<std::int16_t>{100, -100, 200, -200, 300, -300, 400, -400, 500, -500}));
    EXPECT_TRUE(AudioMix::Resample(in.data(), 0, 2, 1.0f).empty());
}

struct MixCase {
    const char* name;
    float panStereo;
    float spatialBlend;
    Vector3 sourcePosition; // the listener at the origin, looking along +z
    float listenerYaw;
    float left;
    float right;
    float volume;
};

class SourceMix : public ::testing::TestWithParam<MixCase> {};

// What a source is heard with: its balance (2D pan and its place around the listener, blended by
// spatialBlend) and its loudness over distance (linear roll-off from 1 to 11 units).
TEST_P(SourceMix, PanAndAttenuationFollowTheSourceAndListener) {
    testing::World world;
    const MixCase& c = GetParam();
    SceneObject& ear = SceneObject::Create("Listener");
    ear.transform().rotation(Quaternion::Euler(0, c.listenerYaw, 0));
    ear.AddComponent<AudioListener>();
    SceneObject& speaker = SceneObject::Create("Speaker");
    speaker.transform().position(c.sourcePosition);
    auto* source = speaker.AddComponent<AudioSource>();
    source->panStereo = c.panStereo;
    source->spatialBlend = c.spatialBlend;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = 1;
    source->maxDistance = 11;
    const AudioMix::StereoGains gains = AudioMix::PanGains(source->HeardPan());
    EXPECT_NEAR(gains.left, c.left, 1e-4f);
    EXPECT_NEAR(gains.right, c.right, 1e-4f);
    EXPECT_NEAR(source->HeardVolume(), c.volume, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Mix, SourceMix,
                         ::testing::Values(MixCase{"PanLeft", -1, 0, {0, 0, 0}, 0, 1, 0, 1},
                                           MixCase{"PanCentre", 0, 0, {0, 0, 0}, 0, 1, 1, 1},
                                           MixCase{"PanRight", 1, 0, {0, 0, 0}, 0, 0, 1, 1},
                                           MixCase{"HalfRight", 0.5f, 0, {0, 0, 0}, 0, 0.5f, 1, 1},
                                           // 3D: to the right, at 6 units (half way through the roll-off).
                                           MixCase{"SpatialRight", 0, 1, {6, 0, 0}, 0, 0, 1, 0.5f},
                                           MixCase{"SpatialLeft", 0, 1, {-6, 0, 0}, 0, 1, 0, 0.5f},
                                           MixCase{"SpatialAhead", 0, 1, {0, 0, 3}, 0, 1, 1, 0.8f},
                                           MixCase{"SpatialBeyondMax", 0, 1, {0, 0, 20}, 0, 1, 1, 0},
                                           // The listener turned round: what was on its right is on its left.
                                           MixCase{"ListenerTurned", 0, 1, {6, 0, 0}, 180, 1, 0, 0.5f},
                                           // Half 2D panned left, half 3D at the right: centred, 3/4 as loud.
                                           MixCase{"Blended", -1, 0.5f, {6, 0, 0}, 0, 1, 1, 0.75f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SourceMix, PausedSourceKeepsItsPlaceAndResumesFromIt) {
    testing::World world;
    auto& asset = detail::AssetStore::Add(std::make_unique<AudioClip>(), "Tone");
    detail::AssetStore::Enable(asset);
    auto* clip = static_cast<AudioClip*>(&asset);
    clip->length = 2.0f;
    auto* source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = Ref<AudioClip>(clip);
    source->pitch = 2.0f;
    source->Play();
    source->Advance(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f); // twice as fast through the clip
    source->Pause();
    EXPECT_TRUE(source->isPaused());
    EXPECT_FALSE(source->isPlaying());
    source->Advance(1.0f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    source->Advance(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    EXPECT_EQ(source->playCount(), 1);
    source->Pause();
    source->Play(); // Play starts again
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_FALSE(source->isPaused());
}

} // namespace
} // namespace engine
