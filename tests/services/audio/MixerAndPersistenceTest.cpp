/*
 * Checks the path from a sound setting to the preference store and on to the mixer's decibels, and
 * two components that play sounds. Volumes are linear from 0 to 1 and reach the mixer as 20 *
 * log10(volume), held between -80 and 0 dB. The restart test runs two worlds one after the other
 * and carries the data folder across, so that only stored values can link them.
 */
#include "tests/support/SoundTestSupport.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Selectable.h"
#include "services/audio/ButtonClickSound.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/ReferentialAudioSource.h"

#include <filesystem>
#include <unistd.h>

using Corvane::MixerVolumeControl;
using soundtest::Asset;
using soundtest::SoundFixture;

namespace {

class MixerControl : public SoundFixture {};

// With nothing stored, the volume reads as 1, and 20 * log10(1) = 0 dB on each of the three
// channels.
TEST_F(MixerControl, AnEmptyStoreReadsFullVolumeAndTheMixerSitsAtZeroDecibels) {
    LoadContent();
    EXPECT_TRUE(Control().IsFXEnabled());
    EXPECT_FLOAT_EQ(Control().FXVol(), 1.0f);
    EXPECT_FLOAT_EQ(Decibels("FX_Volume"), 0.0f);
    EXPECT_FLOAT_EQ(Decibels("BGM_Volume"), 0.0f);
    EXPECT_FLOAT_EQ(Decibels("IMP_Volume"), 0.0f);
}

TEST_F(MixerControl, KeysUseThePrefixAndAVolumeSetWhileOffIsNotStored) {
    LoadContent();
    Control().BGMVol(0.5f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AudioPreference__BGM_VOL"), 0.5f);
    // Half volume is 20 * log10(0.5) = -6.0206 dB.
    EXPECT_NEAR(Decibels("BGM_Volume"), -6.0206f, 1e-3f);
    Control().IsBGMEnabled(false);
    // The fallback of 7 tells a stored 0 from a missing key, which would read as 7.
    EXPECT_EQ(engine::Prefs::GetInt("AudioPreference__BGM_ON", 7), 0);
    // While the channel is off its volume reads as 0, though the store still holds 0.5.
    EXPECT_FLOAT_EQ(Control().BGMVol(), 0.0f);
    EXPECT_FLOAT_EQ(Decibels("BGM_Volume"), -80.0f);
    // Ignored because the channel is off: the store keeps 0.5, and that value comes back when the
    // channel is switched on again.
    Control().BGMVol(0.9f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AudioPreference__BGM_VOL"), 0.5f);
    Control().IsBGMEnabled(true);
    EXPECT_FLOAT_EQ(Control().BGMVol(), 0.5f);
    Control().FXVol(0.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AudioPreference__FX_VOL"), 0.25f);
    // Only the effects volume was set; the IMP channel follows it.
    EXPECT_NEAR(Decibels("IMP_Volume"), Decibels("FX_Volume"), 1e-6f);
}

TEST_F(MixerControl, LinearToLogClampsAtTheQuietEnd) {
    struct Row {
        float linear, decibels;
    };
    // 0.1 gives -20 dB. 2 would give about +6 dB but is capped at 0, and 0.00001 would give -100
    // dB but stops at -80. Zero and negative input have no finite logarithm and also end at -80.
    for (const Row& r : {Row{1.0f, 0.0f}, Row{2.0f, 0.0f}, Row{0.1f, -20.0f}, Row{0.0f, -80.0f},
                         Row{-1.0f, -80.0f}, Row{0.00001f, -80.0f}}) {
        EXPECT_NEAR(MixerVolumeControl::LinearToLogVolume(r.linear), r.decibels, 1e-3f) << r.linear;
    }
}

TEST_F(MixerControl, AStoredNonZeroReadsAsOn) {
    LoadContent();
    engine::Prefs::SetInt("AudioPreference__FX_ON", 5);
    EXPECT_TRUE(Control().IsFXEnabled());
    engine::Prefs::SetInt("AudioPreference__FX_ON", 0);
    EXPECT_FALSE(Control().IsFXEnabled());
}

// Settings chosen in one run are what the next run starts with.
TEST(SoundSettingsRestart, SwitchesAndVolumesSurviveARestartOverTheSameDataFolder) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto kept =
        std::filesystem::temp_directory_path() / ("zr-sound-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(kept);
    // Both runs start by the same steps. It is a separate step so that the second run can put the
    // kept preferences in place first.
    auto boot = [] {
        engine::InstallContent("/nonexistent");
        RegisterServicesTypes();
        const auto report = engine::AssetDatabase::LoadFiles(soundtest::SoundContent());
        ASSERT_TRUE(report.ok()) << report.errors.front();
        engine::Instantiate(Asset<engine::ObjectTemplate>("a/Sounds"));
    };
    {
        engine::testing::World world;
        boot();
        world.Step();
        Asset<PPrefBoolVariable>("a/Effects").value(false);
        Asset<MixerVolumeControl>("a/Control").BGMVol(0.25f);
        // The folder is copied after Quit, but inside the scope, while the world can still give
        // its data path.
        world.Quit();
        std::filesystem::copy(world.dataPath(), kept, std::filesystem::copy_options::recursive);
        engine::AssetDatabase::UnloadAll();
    }
    {
        engine::testing::World world;
        std::filesystem::copy(kept, world.dataPath(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // Has to stand between the copy and boot(), so that the kept values are loaded when the
        // sound manager is created.
        engine::Prefs::Reload();
        boot();
        world.Step();
        auto* manager = Corvane::Template::SoundManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_FALSE(Asset<PPrefBoolVariable>("a/Effects").value());
        EXPECT_TRUE(Asset<PPrefBoolVariable>("a/Master").value());
        // A switch that is already off when the manager starts leaves the source itself disabled,
        // not just its mixer channel muted.
        EXPECT_FALSE(manager->sfxAudioSource()->enabled());
        EXPECT_TRUE(manager->bgmAudioSource()->enabled());
        float db = 0.0f;
        ASSERT_TRUE(Asset<engine::AudioMixer>("a/Mixer").GetFloat("BGM_Volume", db));
        // The stored 0.25 comes back as about -12.04 dB.
        EXPECT_NEAR(db, 20.0f * std::log10(0.25f), 1e-3f);
        ASSERT_TRUE(Asset<engine::AudioMixer>("a/Mixer").GetFloat("FX_Volume", db));
        EXPECT_FLOAT_EQ(db, -80.0f);
    }
    std::filesystem::remove_all(kept);
}

class SoundComponents : public SoundFixture {};

TEST_F(SoundComponents, AClickOnTheButtonPlaysItsSound) {
    LoadContent();
    SoundManager& manager = Spawn();
    engine::SceneObject& object = engine::SceneObject::Create("Play");
    auto* button = object.AddComponent<engine::Button>();
    // No field is set here, so the Tap clip and the scale of 1 asserted below are the component's
    // defaults.
    object.AddComponent<ButtonClickSound>();
    m_World.Step();
    button->Press();
    const auto& shots = manager.sfxAudioSource()->oneShotHistory();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip->name(), "Tap");
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 1.0f);
}

TEST_F(SoundComponents, AClipSequencePlaysEachClipHalfASecondApart) {
    LoadContent();
    auto& sequence = engine::CreateAsset<Corvane::ReferentialSoundClip>();
    // Both the single clip and the list are set. The list wins: the first clip heard is Win, not
    // Tap.
    sequence.clip = &Asset<engine::AudioClip>("a/clips/Tap");
    sequence.clips = {&Asset<engine::AudioClip>("a/clips/Win"), &Asset<engine::AudioClip>("a/clips/Fail")};
    engine::SceneObject& object = engine::SceneObject::Create("Jingle");
    // Kept inactive until the source, the player and the sequence are in place, because playback
    // starts on activation.
    object.SetActive(false);
    auto* source = object.AddComponent<engine::AudioSource>();
    auto* player = object.AddComponent<Corvane::ReferentialAudioSource>();
    player->Clip(&sequence);
    object.SetActive(true);
    EXPECT_EQ(source->clip->name(), "Win");
    EXPECT_EQ(source->playCount(), 1);
    // 0.4 s is still inside the first half second; the further 0.2 s brings the time to 0.6 s,
    // past the change to the second clip.
    m_World.StepSeconds(0.4);
    EXPECT_EQ(source->clip->name(), "Win");
    m_World.StepSeconds(0.2);
    EXPECT_EQ(source->clip->name(), "Fail");
    EXPECT_EQ(source->playCount(), 2);
}

} // namespace
