/*
 * Drives the sound manager through its public calls and reads the results from its audio sources,
 * the mixer and the log. A sound id is looked up in the manager's general libraries and then in
 * those a scene library lends it, and an id found in neither logs a warning. One-shots, music and
 * loops use different sources: the effects source, the music source, and a child source per owner.
 * Content has to be loaded before the manager is spawned, as the fixtures do.
 */
#include "tests/support/SoundTestSupport.h"

#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "services/audio/BGM.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/SFX.h"

#include <optional>

using soundtest::Asset;
using soundtest::SoundFixture;

namespace {

// One row of the table: the sound to play, the state of the switches, libraries and volume before
// the call, and what must be heard, logged and set on the mixer after it.
struct SoundCall {
    const char* name;
    engine::EnumKey key;
    bool master, effects, music;
    bool withSceneLibrary;
    // The channel volume, which shows up in the mixer's decibels; the scale below goes with the
    // single call and shows up in the shot.
    float fxVolume;
    float scale;
    // What the effects source plays: the clip's name, or none (then `warning` is logged, or nothing
    // is heard because the source is off).
    std::optional<std::string> heard;
    // The exact text of the one new warning, or empty when the call must not add any.
    std::optional<std::string> warning;
    // Follows from fxVolume: 0.5 gives -6.0206 dB and 0.1 gives -20 dB. It is -80 dB when the
    // master or the effects are off, whatever the volume.
    float fxDecibels;
};

class SoundCalls : public SoundFixture {};

TEST_F(SoundCalls, EachCallPlaysWhatTheSwitchesAndLibrariesGive) {
    LoadContent();
    const SoundCall cases[] = {
        {"general key", GeneralSFX::UITapButton, true, true, true, false, 1.0f, 0.8f, "Tap", {}, 0.0f},
        {"general wins over scene",
         GeneralSFX::Confetti,
         true,
         true,
         true,
         true,
         1.0f,
         1.0f,
         "Confetti",
         {},
         0.0f},
        {"scene-only key", SFX::Win, true, true, true, true, 0.5f, 0.3f, "Win", {}, -6.0206f},
        {"scene key without its scene",
         SFX::Win,
         true,
         true,
         true,
         false,
         1.0f,
         1.0f,
         {},
         "SFX.Win not found",
         0.0f},
        {"missing key", SFX::Jump, true, true, true, true, 1.0f, 1.0f, {}, "SFX.Jump not found", 0.0f},
        {"effects off", GeneralSFX::UITapButton, true, false, true, false, 1.0f, 1.0f, {}, {}, -80.0f},
        {"master off", GeneralSFX::UITapButton, false, true, true, false, 1.0f, 1.0f, {}, {}, -80.0f},
        {"music off leaves effects",
         GeneralSFX::UITapButton,
         true,
         true,
         false,
         false,
         0.1f,
         1.0f,
         "Tap",
         {},
         -20.0f},
    };
    for (const SoundCall& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store and one set of switches, so each row sets all of them and takes
        // nothing over from the row before.
        Master().value(c.master);
        Effects().value(c.effects);
        Music().value(c.music);
        // Must come before the volume: one set while the channel is off is not stored, and a row
        // with the effects off leaves the channel off.
        Control().IsFXEnabled(true);
        Control().FXVol(c.fxVolume);
        // Spawned after the switches are set. In the "effects off" row the control was turned on
        // just above, so the -80 dB expected there can only come about from here on.
        SoundManager& manager = Spawn();
        engine::SceneObject* scene = c.withSceneLibrary ? &SpawnSceneLibrary() : nullptr;
        // The log keeps the warnings of earlier rows, so only the growth from this count is
        // compared.
        const auto warningsBefore = Warnings().size();
        engine::AudioSource& sfx = *manager.sfxAudioSource();
        const auto shotsBefore = sfx.oneShotHistory().size();

        manager.PlaySFX(c.key, c.scale);

        const auto& shots = sfx.oneShotHistory();
        if (c.heard) {
            ASSERT_EQ(shots.size(), shotsBefore + 1);
            EXPECT_EQ(shots.back().clip->name(), *c.heard);
            EXPECT_FLOAT_EQ(shots.back().volumeScale, c.scale);
            EXPECT_FLOAT_EQ(shots.back().startTime, engine::Time::unscaledTime());
            // A shot in the history does not prove that it can be heard; the source must not be
            // silent either.
            EXPECT_GT(sfx.HeardVolume(), 0.0f);
        } else {
            EXPECT_EQ(shots.size(), shotsBefore);
        }
        const auto warnings = Warnings();
        if (c.warning) {
            ASSERT_EQ(warnings.size(), warningsBefore + 1);
            EXPECT_EQ(warnings.back(), *c.warning);
        } else {
            EXPECT_EQ(warnings.size(), warningsBefore);
        }
        EXPECT_NEAR(Decibels("FX_Volume"), c.fxDecibels, 1e-3f);
        // The IMP channel has no setting of its own in the table and must match the effects
        // channel.
        EXPECT_NEAR(Decibels("IMP_Volume"), c.fxDecibels, 1e-3f);
        // The scene library goes first, while the manager it lent its lists to still exists. Both
        // are destroyed at once, so the next row starts with neither.
        if (scene) engine::DestroyImmediate(*scene);
        engine::DestroyImmediate(manager.sceneObject());
    }
}

// Effects and music are switched off on their own as well, yet turning on the master alone brings
// back both sources and both channels.
TEST_F(SoundCalls, TurningTheMasterOnEnablesBothSourcesAndChannels) {
    LoadContent();
    Master().value(false);
    Effects().value(false);
    Music().value(false);
    SoundManager& manager = Spawn();
    EXPECT_FALSE(manager.sfxAudioSource()->enabled());
    EXPECT_FALSE(manager.bgmAudioSource()->enabled());
    EXPECT_FALSE(Control().IsBGMEnabled());

    Master().value(true);

    EXPECT_TRUE(manager.sfxAudioSource()->enabled());
    EXPECT_TRUE(manager.bgmAudioSource()->enabled());
    EXPECT_TRUE(Control().IsBGMEnabled());
    EXPECT_TRUE(Control().IsFXEnabled());
    EXPECT_NEAR(Decibels("BGM_Volume"), 0.0f, 1e-4f);
}

TEST_F(SoundCalls, EffectsAndMusicSwitchesDriveOnlyTheirMixerChannel) {
    LoadContent();
    SoundManager& manager = Spawn();
    Music().value(false);
    // Each switch is checked against the other channel: music goes to -80 dB while the effects
    // stay at 0 dB.
    EXPECT_FLOAT_EQ(Decibels("BGM_Volume"), -80.0f);
    EXPECT_NEAR(Decibels("FX_Volume"), 0.0f, 1e-4f);
    Effects().value(false);
    EXPECT_FLOAT_EQ(Decibels("FX_Volume"), -80.0f);
    EXPECT_TRUE(manager.bgmAudioSource()->enabled()); // only the mixer mutes them
}

TEST_F(SoundCalls, MusicComesFromTheGeneralLibraryThenTheScenes) {
    LoadContent();
    SoundManager& manager = Spawn();
    // Before any music has been played the key of the current music is empty.
    EXPECT_TRUE(manager.CurrentPlayingBGM().first.empty());
    manager.SetGlobalBGMVolume(0.3f);
    manager.PlayBGM(BGM::Gameplay);
    engine::AudioSource& bgm = *manager.bgmAudioSource();
    EXPECT_TRUE(bgm.isPlaying());
    EXPECT_EQ(bgm.clip->name(), "Theme");
    EXPECT_FLOAT_EQ(bgm.HeardVolume(), 0.3f);
    EXPECT_EQ(manager.CurrentPlayingBGM().first, engine::EnumKey(BGM::Gameplay));

    // Lets time pass, so that the start time of the second piece differs from that of the first.
    m_World.StepSeconds(0.5);
    // Music may be asked for with an id of the SFX enum. No scene library is spawned in this test,
    // so the clip comes from the manager's own libraries.
    manager.PlayBGM(SFX::Fail); // the lose screen's music
    EXPECT_EQ(bgm.clip->name(), "Fail");
    EXPECT_FLOAT_EQ(bgm.playStartTime(), engine::Time::unscaledTime());
    // The bound lies a little under the 0.5 s stepped, which leaves room for rounding in the step
    // length.
    EXPECT_GT(bgm.playStartTime(), 0.4f);
    EXPECT_EQ(bgm.playCount(), 2);

    // Win is known only to a scene library, so the request logs a warning and the current music
    // goes on unchanged.
    manager.PlayBGM(SFX::Win);
    EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Warning, "Win not found"));
    EXPECT_EQ(bgm.clip->name(), "Fail");
    m_World.StepSeconds(1.0);
    EXPECT_TRUE(bgm.isPlaying());
    manager.StopCurrentBGM();
    EXPECT_FALSE(bgm.isPlaying());
}

TEST_F(SoundCalls, ASceneLibraryLendsItsListsUntilItIsDestroyed) {
    LoadContent();
    SoundManager& manager = Spawn();
    // Music is started first to show that the end of a scene library also stops the music that is
    // playing.
    manager.PlayBGM(BGM::Gameplay);
    engine::SceneObject& scene = SpawnSceneLibrary();
    ASSERT_EQ(manager.sceneSFXLibraries().size(), 1u);
    manager.PlaySFX(SFX::Win, 1.0f);
    EXPECT_EQ(manager.sfxAudioSource()->oneShotHistory().back().clip->name(), "Win");

    engine::Destroy(scene);
    // Destroy takes effect with the step, so the step has to come before the checks. After it the
    // manager no longer holds the scene's lists, and the same id that played above is not found.
    m_World.Step();

    EXPECT_TRUE(manager.sceneSFXLibraries().empty());
    EXPECT_FALSE(manager.bgmAudioSource()->isPlaying());
    manager.PlaySFX(SFX::Win, 1.0f);
    EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Warning, "SFX.Win not found"));
}

// Starts each test with a manager, a scene library (so that Win can be found) and an object named
// "Hero" to own the loops.
class LoopSounds : public SoundFixture {
protected:
    void SetUp() override {
        LoadContent();
        m_Manager = &Spawn();
        SpawnSceneLibrary();
        m_Owner = &engine::SceneObject::Create("Hero");
    }
    // Plain pointers to objects the world holds; the fixture does not delete them, and a test that
    // destroys one must not use it afterwards.
    SoundManager* m_Manager = nullptr;
    engine::SceneObject* m_Owner = nullptr;
};

TEST_F(LoopSounds, AnOwnerGetsOneChildSourceThatRestartsOnlyForAnotherClip) {
    // The first loop for an owner creates a child source named after it. The child sits at the
    // owner's origin, so the sound moves with the owner.
    m_Manager->PlayLoopSFX(SFX::Win, 0.7f, true, true, m_Owner);
    engine::AudioSource* source = m_Manager->LoopSourceOf(m_Owner);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->sceneObject().name(), "Hero_AudioSource");
    EXPECT_EQ(source->transform().parent(), &m_Owner->transform());
    EXPECT_EQ(source->transform().localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->maxDistance, 1.0f);
    EXPECT_EQ(source->playCount(), 1);

    // The same clip again only changes the volume, from 0.7 to 0.2, and the play count stays at 1.
    m_Manager->PlayLoopSFX(SFX::Win, 0.2f, true, false, m_Owner);
    EXPECT_EQ(source->playCount(), 1);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);

    // Another clip restarts the same source: the play count goes to 2, but there is still one loop
    // source.
    m_Manager->PlayLoopSFX(GeneralSFX::UITapButton, 0.4f, true, false, m_Owner);
    EXPECT_EQ(source->playCount(), 2);
    EXPECT_EQ(source->clip->name(), "Tap");
    EXPECT_EQ(m_Manager->loopSourceCount(), 1);
    m_World.StepSeconds(1.0);
    EXPECT_TRUE(source->isPlaying()); // loops past the clip's length

    // Names the loop by its sound id, not its owner. The source now plays Tap, so it is the one
    // that changes.
    m_Manager->SetSpecificLoopSFXVolume(GeneralSFX::UITapButton, 0.9f);
    EXPECT_FLOAT_EQ(source->volume, 0.9f);
}

TEST_F(LoopSounds, PauseFadesToSilenceAndStopEndsTheChildSource) {
    m_Manager->PlayLoopSFX(SFX::Win, 0.8f, true, false, m_Owner);
    engine::AudioSource* source = m_Manager->LoopSourceOf(m_Owner);
    ASSERT_NE(source, nullptr);
    m_Manager->PauseLoopSFX(m_Owner);
    // After 0.1 s the fade is under way, between 0.8 and 0; after 0.3 s in all it has ended.
    m_World.StepSeconds(0.1);
    EXPECT_GT(source->volume, 0.0f);
    EXPECT_LT(source->volume, 0.8f);
    m_World.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    // Pausing only takes the volume to zero; the source goes on playing silently.
    EXPECT_TRUE(source->isPlaying());

    // The reference turns false once its source is destroyed. The plain pointer would dangle after
    // the step, so it cannot be used for this check.
    engine::Ref<engine::AudioSource> kept(source);
    m_Manager->StopLoopSFX(m_Owner);
    m_World.Step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(m_Manager->loopSourceCount(), 0);
}

TEST_F(LoopSounds, TheMasterSwitchSkipsSourcesOfDestroyedOwners) {
    engine::SceneObject& other = engine::SceneObject::Create("Enemy");
    m_Manager->PlayLoopSFX(SFX::Win, 1.0f, true, false, m_Owner);
    m_Manager->PlayLoopSFX(SFX::Win, 1.0f, true, false, &other);
    engine::AudioSource* survivor = m_Manager->LoopSourceOf(&other);
    engine::Destroy(*m_Owner); // its loop source goes with it
    m_World.Step();

    // The switch has to act on the loops of all owners. The source of the destroyed "Hero" must be
    // passed over without a missing-reference exception, and the one of "Enemy" must still be
    // stopped.
    Master().value(false);

    EXPECT_FALSE(m_World.log().Contains(engine::LogLevel::Exception, "MissingReferenceError"));
    EXPECT_TRUE(m_World.log().Texts(engine::LogLevel::Exception).empty());
    EXPECT_EQ(m_Manager->loopSourceCount(), 1);
    EXPECT_FALSE(survivor->isPlaying());
    EXPECT_FALSE(m_Manager->sfxAudioSource()->enabled());
}

TEST_F(LoopSounds, ANonLoopingRequestIsAOneShotAndAMissingOwnerNothing) {
    // With looping off the sound goes to the shared effects source as a one-shot, and the owner
    // gets no child source.
    m_Manager->PlayLoopSFX(SFX::Win, 0.5f, false, false, m_Owner);
    EXPECT_EQ(m_Manager->LoopSourceOf(m_Owner), nullptr);
    EXPECT_EQ(m_Manager->sfxAudioSource()->oneShotHistory().back().clip->name(), "Win");
    // A loop needs an owner to hang its source on, so a null owner creates nothing.
    m_Manager->PlayLoopSFX(SFX::Win, 0.5f, true, false, nullptr);
    EXPECT_EQ(m_Manager->loopSourceCount(), 0);
    // An id that is not found still gives the owner a child source, but that source does not play.
    m_Manager->PlayLoopSFX(SFX::Jump, 0.5f, true, false, m_Owner);
    EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Warning, "SFX.Jump not found"));
    ASSERT_NE(m_Manager->LoopSourceOf(m_Owner), nullptr);
    EXPECT_FALSE(m_Manager->LoopSourceOf(m_Owner)->isPlaying());
}

} // namespace
