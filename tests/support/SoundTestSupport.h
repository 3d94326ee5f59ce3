/*
 * Describes a small set of sounds as JSON and provides the fixture that runs a sound manager on
 * it. Clip, Library and Switch each return the text of one asset, and SoundContent places them at
 * the paths by which they refer to one another. The fixture's constructor only prepares the
 * engine, so a test calls LoadContent first and then Spawn or SpawnSceneLibrary. The switch,
 * control and mixer helpers use the same asset paths as that content.
 */
#pragma once
#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "services/ServicesTypes.h"
#include "services/audio/MixerVolumeControl.h"
#include "services/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace soundtest {

// The length is written with six decimals, so 0.1 becomes 0.100000.
inline std::string Clip(float length) {
    return R"({"type": "engine::AudioClip", "fields": {"length": )" + std::to_string(length) + "}}";
}

// Writes the map as two parallel arrays, where position i of m_Keys belongs to position i of
// m_Values. The entries (A, x) and (B, y) give keys "A", "B" and values {"$asset": "x"},
// {"$asset": "y"}. Order is kept, duplicate keys are not merged, and no entries give two empty
// arrays.
inline std::string Library(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string keys, values;
    for (const auto& [key, clip] : entries) {
        // The separator is written only once something precedes it, so the first entry gets no
        // leading comma.
        keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        values += (values.empty() ? "" : ", ") + std::string(R"({"$asset": ")") + clip + "\"}";
    }
    return R"({"type": "SoundLibrarySO", "fields": {"Library": {"m_Keys": [)" + keys + "], \"m_Values\": [" +
           values + "]}}}";
}

// The initial value is fixed at true; only the preference key differs between switches.
inline std::string Switch(const std::string& key) {
    return R"({"type": "PPrefBoolVariable", "fields": {"m_Key": ")" + key + R"(", "m_InitialValue": true}})";
}

// Small sound content: a general effects library (tap, confetti), a scene library (win, and its own
// confetti), music (gameplay, fail), the three switches, a mixer with its control, and a manager
// template wired to them.
inline std::vector<engine::ContentFile> SoundContent() {
    // "GeneralSFX.Confetti" is in both the general and the scene library with different clips, so
    // a test can tell which library answered. Both clips last 0.5, so they must be told apart by
    // identity and not by length. Inside the manager template, "$ref" links to a component id in
    // the same template, while "$asset" links to another entry of this list.
    return {
        {"a/clips/Tap.asset.json", Clip(0.1f)},
        {"a/clips/Confetti.asset.json", Clip(0.5f)},
        {"a/clips/SceneConfetti.asset.json", Clip(0.5f)},
        {"a/clips/Win.asset.json", Clip(1.0f)},
        {"a/clips/Theme.asset.json", Clip(4.0f)},
        {"a/clips/Fail.asset.json", Clip(2.0f)},
        {"a/General.asset.json",
         Library({{"GeneralSFX.UITapButton", "a/clips/Tap"}, {"GeneralSFX.Confetti", "a/clips/Confetti"}})},
        {"a/Scene.asset.json",
         Library({{"SFX.Win", "a/clips/Win"}, {"GeneralSFX.Confetti", "a/clips/SceneConfetti"}})},
        {"a/Music.asset.json", Library({{"BGM.Gameplay", "a/clips/Theme"}, {"SFX.Fail", "a/clips/Fail"}})},
        {"a/Master.asset.json", Switch("Setting_Sound")},
        {"a/Effects.asset.json", Switch("Setting_SFX")},
        {"a/MusicOn.asset.json", Switch("Setting_BGM")},
        {"a/Mixer.asset.json", R"({"type": "engine::AudioMixer", "fields": {"exposedParameters":
            {"BGM_Volume": 0, "FX_Volume": 0, "IMP_Volume": 0}}})"},
        {"a/Control.asset.json",
         R"({"type": "Corvane::MixerVolumeControl", "fields": {"mixer": {"$asset": "a/Mixer"}}})"},
        {"a/Sounds.template.json", R"({"object": {"name": "Sounds", "components": [
            {"type": "engine::AudioSource", "id": "sfx", "fields": {"m_PlayOnAwake": false}},
            {"type": "engine::AudioSource", "id": "bgm", "fields": {"m_PlayOnAwake": false, "m_Loop": true}},
            {"type": "Corvane::Template::SoundManager", "fields": {
                "m_Sound_PPref": {"$asset": "a/Master"}, "m_SFXSound_PPref": {"$asset": "a/Effects"},
                "m_BGMSound_PPref": {"$asset": "a/MusicOn"}, "m_GeneralSFXLibrarySO": {"$asset": "a/General"},
                "m_GeneralBGMLibrarySO": {"$asset": "a/Music"}, "m_SFXAudioSource": {"$ref": "sfx"},
                "m_BGMAudioSource": {"$ref": "bgm"}, "m_MixerVolumeControl": {"$asset": "a/Control"}}}]}})"},
        {"a/SceneLibrary.template.json", R"({"object": {"name": "SceneSounds", "components": [
            {"type": "Corvane::Template::SceneSoundLibrary", "fields": {
                "m_SceneSFXLibrarySO": [{"$asset": "a/Scene"}]}}]}})"},
    };
}

// Throws instead of returning null, which lets the helpers below hand out references and works in
// functions that return a value, where ASSERT macros cannot be used.
template <class T> T& Asset(const std::string& path) {
    T* asset = engine::AssetDatabase::Load<T>(path);
    if (asset == nullptr) {
        throw std::runtime_error("no asset " + path);
    }
    return *asset;
}

class SoundFixture : public ::testing::Test {
protected:
    using SoundManager = Corvane::Template::SoundManager;

    SoundFixture() {
        engine::InstallContent("/nonexistent");
        RegisterServicesTypes();
    }
    // Kept out of the constructor because ASSERT_TRUE needs a function returning void. A failure
    // leaves only this function, so the test body goes on unless it checks for it.
    void LoadContent() {
        const auto report = engine::AssetDatabase::LoadFiles(SoundContent());
        // The message is built only when the check fails, so errors.front() is not reached after a
        // successful load.
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }
    // A manager made from the template, past its first frame.
    SoundManager& Spawn() {
        engine::Instantiate(Asset<engine::ObjectTemplate>("a/Sounds"));
        m_World.Step();
        // The manager is fetched through its singleton and not from the instantiated object, after
        // the step has given it a frame to start.
        SoundManager* manager = SoundManager::Instance();
        if (manager == nullptr) {
            throw std::runtime_error("no sound manager");
        }
        return *manager;
    }
    // Returns the object and not the component, so a test can act on the scene library as a whole.
    engine::SceneObject& SpawnSceneLibrary() {
        engine::SceneObject& object = engine::Instantiate(Asset<engine::ObjectTemplate>("a/SceneLibrary"));
        m_World.Step();
        return object;
    }
    PPrefBoolVariable& Master() { return Asset<PPrefBoolVariable>("a/Master"); }
    PPrefBoolVariable& Effects() { return Asset<PPrefBoolVariable>("a/Effects"); }
    PPrefBoolVariable& Music() { return Asset<PPrefBoolVariable>("a/MusicOn"); }
    Corvane::MixerVolumeControl& Control() { return Asset<Corvane::MixerVolumeControl>("a/Control"); }
    float Decibels(const std::string& parameter) {
        // The starting value makes a failed lookup stand out if GetFloat leaves it untouched.
        // EXPECT_TRUE records the failure and still lets the function return.
        float value = 1000.0f;
        EXPECT_TRUE(Asset<engine::AudioMixer>("a/Mixer").GetFloat(parameter, value)) << parameter;
        return value;
    }
    // The warnings logged since the test began.
    std::vector<std::string> Warnings() { return m_World.log().Texts(engine::LogLevel::Warning); }

    // As a member it is constructed before the constructor body runs, so the world already exists
    // when content is installed and types are registered.
    engine::testing::World m_World;
};

} // namespace soundtest
