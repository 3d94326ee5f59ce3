/*
 * Checks that a confetti request clears the particles at once and starts them, with a sound, after
 * a short delay in scaled time. Scripts of calls and frames run against the component's shared
 * instance, and the tests then inspect the particle system and the one-shot history of the sound
 * manager. The world must exist before the confetti object is made, and the types must be
 * registered before assets are loaded.
 */
#include "ui/widgets/ConfettiParticleUI.h"
#include "engine/assets/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "tests/support/SoundTestSupport.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct ConfettiCase {
    const char* name;
    bool withSoundManager;
    // Tokens: "play" (PlayFX), "stop0" (time scale 0), a number of frames of 1/60 s.
    const char* script;
    // Both expectations describe the state after the whole script; the sounds are counted over all
    // its starts.
    bool playing;
    std::size_t sounds;
};

// Builds the object inactive so that the particle system is assigned before the component wakes.
// Play on awake is off, leaving PlayFX as the only cause of a start in the table, and 600
// particles per second give about ten per frame of 1/60 s.
engine::ParticleSystem& MakeConfetti() {
    engine::SceneObject& object = engine::SceneObject::Create("Confetti");
    object.SetActive(false);
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->emission.rateOverTime = 600.0f;
    object.AddComponent<ConfettiParticleUI>()->confettiFX = particles;
    object.SetActive(true);
    return *particles;
}

// The delay of 0.01 s is shorter than a frame of about 0.0167 s, so one step is enough to pass it.
// In "play play 1 3" the second call replaces the first pending start, so one sound is heard, not
// two.
TEST(ConfettiParticleUI, RestartsTheConfettiAfterAHundredthOfASecond) {
    const std::vector<ConfettiCase> cases = {
        {"plays a frame later with its sound", true, "play 1", true, 1},
        {"nothing before the delay", true, "play", false, 0},
        {"a second call within the delay replaces the pending start", true, "play play 1 3", true, 1},
        {"each call after the start plays again", true, "play 1 play 1", true, 2},
        {"scaled time: no start while time stands", true, "stop0 play 10", false, 0},
        {"without a sound manager the particles still play", false, "play 1", true, 0},
    };
    for (const ConfettiCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::InstallContent("/nonexistent");
        RegisterServicesTypes();
        RegisterUiToolkitTypes();
        const auto report = engine::AssetDatabase::LoadFiles(soundtest::SoundContent());
        ASSERT_TRUE(report.ok()) << report.errors.front();
        engine::AudioSource* effects = nullptr;
        if (c.withSoundManager) {
            engine::Instantiate(soundtest::Asset<engine::ObjectTemplate>("a/Sounds"));
            // Gives the new sound manager a frame before its instance and audio source are
            // fetched.
            world.Step();
            effects = Corvane::Template::SoundManager::Instance()->sfxAudioSource();
        }
        engine::ParticleSystem& particles = MakeConfetti();
        ASSERT_NE(ConfettiParticleUI::Instance(), nullptr);
        std::istringstream script(c.script);
        for (std::string token; script >> token;) {
            if (token == "play")
                ConfettiParticleUI::Instance()->PlayFX();
            else if (token == "stop0")
                engine::Time::timeScale(0.0f);
            else
                world.Step(std::stoi(token));
        }
        EXPECT_EQ(particles.isPlaying(), c.playing);
        if (effects != nullptr) {
            ASSERT_EQ(effects->oneShotHistory().size(), c.sounds);
            for (const auto& shot : effects->oneShotHistory()) {
                EXPECT_EQ(shot.clip.get(), &soundtest::Asset<engine::AudioClip>("a/clips/Confetti"));
                EXPECT_FLOAT_EQ(shot.volumeScale, 1.0f);
            }
        } else {
            // With no manager, a start logs one warning where the sound would have played; a
            // script that never starts would log none.
            EXPECT_EQ(world.log().Texts(engine::LogLevel::Warning).size(), c.playing ? 1u : 0u);
        }
    }
}

// What was flying is cleared at the call, before the delayed start.
TEST(ConfettiParticleUI, ClearsTheParticlesAtOnce) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::ParticleSystem& particles = MakeConfetti();
    particles.Play();
    // Ten frames let particles build up, so the count of zero below is the result of the call.
    world.Step(10);
    ASSERT_GT(particles.particleCount(), 0);
    ConfettiParticleUI::Instance()->PlayFX();
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_FALSE(particles.isPlaying());
    world.Step(1);
    EXPECT_TRUE(particles.isPlaying());
}

} // namespace
