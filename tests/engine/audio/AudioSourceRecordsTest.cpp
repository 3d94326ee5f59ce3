/*
 * Checks what an AudioSource records when it plays, and how an AudioMixer loaded from content
 * answers for its parameters. The fixture sets up content loading and the audio types and creates
 * one half-second clip that the source tests share. Time moves forward when a test steps m_World,
 * so recorded start times can be compared with Time::unscaledTime.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class AudioSourceRecords : public ::testing::Test {
protected:
    // m_World is a member, so the test world already exists when this body creates the clip in it.
    AudioSourceRecords() {
        InstallContent("/nonexistent");
        RegisterAudioTypes();
        m_Clip = &CreateAsset<AudioClip>();
        m_Clip->name("beep");
        m_Clip->length = 0.5f;
    }
    testing::World m_World;
    AudioClip* m_Clip = nullptr;
};

// What a source records is what would be heard: nothing starts while it or its object is off.
TEST_F(AudioSourceRecords, ADisabledOrInactiveSourceStartsNothing) {
    struct Row {
        const char* name;
        bool enabled, active, heard;
    };
    // One row has everything on; each of the others turns off a single switch, so a failure points
    // at that switch.
    for (const Row& r : {Row{"on", true, true, true}, Row{"disabled", false, true, false},
                         Row{"inactive", true, false, false}}) {
        SCOPED_TRACE(r.name);
        SceneObject& o = SceneObject::Create(r.name);
        auto* source = o.AddComponent<AudioSource>();
        source->clip = m_Clip;
        source->enabled(r.enabled);
        o.SetActive(r.active);
        source->Play();
        source->PlayOneShot(m_Clip, 0.5f);
        EXPECT_EQ(source->isPlaying(), r.heard);
        EXPECT_EQ(source->oneShotHistory().size(), r.heard ? 1u : 0u);
        // The volume too must be zero when the source is off, not just the play state.
        EXPECT_EQ(source->HeardVolume() > 0.0f, r.heard);
    }
}

TEST_F(AudioSourceRecords, PlaysAndOneShotsKeepTheirTime) {
    SceneObject& o = SceneObject::Create("Speaker");
    auto* source = o.AddComponent<AudioSource>();
    source->clip = m_Clip;
    m_World.StepSeconds(0.5);
    source->Play();
    EXPECT_FLOAT_EQ(source->playStartTime(), Time::unscaledTime());
    m_World.StepSeconds(0.25);
    source->PlayOneShot(m_Clip, 0.75f);
    ASSERT_EQ(source->oneShotHistory().size(), 1u);
    EXPECT_FLOAT_EQ(source->oneShotHistory()[0].startTime, Time::unscaledTime());
    // The quarter-second step between the two calls puts the one-shot later than the clip's own
    // start.
    EXPECT_GT(source->oneShotHistory()[0].startTime, source->playStartTime());
}

TEST_F(AudioSourceRecords, AMixerFromContentExposesItsParametersClamped) {
    const auto report =
        AssetDatabase::LoadFiles({{"m/Mixer.asset.json", R"({"type": "engine::AudioMixer", "fields": {
        "exposedParameters": {"Music": -6, "Loud": 40}, "groups": ["Master", "Music"]}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* mixer = AssetDatabase::Load<AudioMixer>("m/Mixer");
    ASSERT_NE(mixer, nullptr);
    float v = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("Music", v));
    EXPECT_FLOAT_EQ(v, -6.0f);
    ASSERT_TRUE(mixer->GetFloat("Loud", v));
    // The content asks for 40 dB, which is above the limit, so the loaded value is the maximum.
    EXPECT_FLOAT_EQ(v, AudioMixer::k_MaxDecibels);
    EXPECT_FALSE(mixer->GetFloat("Other", v));
    EXPECT_TRUE(mixer->SetFloat("Music", -20.0f));
    EXPECT_TRUE(mixer->ClearFloat("Music"));
    mixer->GetFloat("Music", v);
    // ClearFloat drops the -20 set at run time, and the value from the content, -6, shows again.
    EXPECT_FLOAT_EQ(v, -6.0f);
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 2u);
    EXPECT_EQ(mixer->FindMatchingGroups("Music")[0]->audioMixer, mixer);
}

} // namespace
} // namespace engine
