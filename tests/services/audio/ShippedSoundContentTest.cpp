/*
 * Loads the shipped asset folders from disk and checks that the sound libraries, their WAV files,
 * the mixer and the manager container fit together. The fixture reads the JSON files into memory
 * and loads them as one batch, after the game types are registered. The tests then look assets up
 * by path and compare each clip's stated length with the length worked out from its WAV header.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioMixer.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "game/GameTypes.h"
#include "services/ServicesTypes.h"
#include "services/audio/BGM.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/SFX.h"
#include "services/audio/SoundLibrarySO.h"
#include "services/audio/SoundManager.h"
#include "services/haptics/HapticManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The assets folder is found from the test data folder: two levels up, then down into assets.
const std::filesystem::path k_Assets = std::filesystem::path(ZR_TEST_DATA_DIR) / ".." / ".." / "assets";

// Reads the JSON files below the given folders, at any depth. Paths are made relative to the
// assets folder and use forward slashes on every platform, so they match the form the tests load
// by. A folder that does not exist makes the iterator throw.
std::vector<engine::ContentFile> ShippedFiles(std::initializer_list<const char*> folders) {
    std::vector<engine::ContentFile> files;
    for (const char* folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(k_Assets / folder)) {
            const std::string name = entry.path().filename().string();
            // Looks for the extension anywhere in the name and skips the rest, such as the WAV
            // files beside the assets.
            if (!entry.is_regular_file() || name.find(".json") == std::string::npos) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            files.push_back({std::filesystem::relative(entry.path(), k_Assets).generic_string(), text.str()});
        }
    }
    return files;
}

// Seconds of sound in a PCM WAV file, from its header; -1 when it is not one.
float WavSeconds(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 44 bytes is the usual size of a PCM header, so the fixed read at offset 28 stays inside the
    // buffer. A file that cannot be opened leaves the buffer empty and ends here too.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return -1.0f;
    // Reads four bytes as a little-endian number, from the highest down: 10 B1 02 00 becomes
    // 0x0002B110 = 176400. The cast to unsigned char keeps bytes above 0x7F from being
    // sign-extended.
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return v;
    };
    // Offset 28 holds the byte rate when the format chunk comes straight after the 12-byte RIFF
    // header.
    const std::uint32_t byteRate = u32(28);
    std::size_t at = 12;
    // Steps from chunk to chunk: 8 bytes of id and size, then the content. A 16-byte format chunk
    // at 12 puts the next one at 12 + 8 + 16 = 36. A data chunk of 88200 bytes at 176400 bytes per
    // second gives 0.5 s. The loop condition keeps the size field inside the buffer.
    while (at + 8 <= bytes.size()) {
        if (bytes.compare(at, 4, "data") == 0)
            return byteRate == 0 ? -1.0f : static_cast<float>(u32(at + 4)) / byteRate;
        at += 8 + u32(at + 4);
    }
    return -1.0f;
}

class ShippedSoundContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallContent("/nonexistent");
        // resources/ holds every module's configuration; the manager container refers to items/,
        // analytics/, projectiles/, live/ and, for its saved data, effects/, social/ and gacha/
        RegisterGameTypes();
        const auto report = engine::AssetDatabase::LoadFiles(
            ShippedFiles({"analytics", "audio", "effects", "gacha", "haptics", "items", "projectiles", "live",
                          "resources", "social"}));
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }
    engine::testing::World world;
};

TEST_F(ShippedSoundContent, EveryLibraryKeyHasAClipWithItsSoundFileOfTheSameLength) {
    for (const char* path :
         {"audio/libraries/GeneralSFX", "audio/libraries/GameSFX", "audio/libraries/BGM"}) {
        SCOPED_TRACE(path);
        auto* library = engine::AssetDatabase::Load<SoundLibrarySO>(path);
        ASSERT_NE(library, nullptr);
        // Without this check an empty library would pass, as the loop below would have nothing to
        // test.
        EXPECT_GT(library->Library.Count(), 0);
        for (const auto& [key, clip] : library->Library) {
            ASSERT_TRUE(clip) << key;
            EXPECT_GT(clip->length, 0.0f) << key;
            // The sound file lies beside its asset under the same name. If it is missing,
            // WavSeconds gives -1, which cannot match a positive length.
            const auto wav = k_Assets / (clip->assetPath() + ".wav");
            EXPECT_NEAR(WavSeconds(wav), clip->length, 1e-4f) << wav;
        }
    }
    const auto* general = engine::AssetDatabase::Load<SoundLibrarySO>("audio/libraries/GeneralSFX");
    // Walks the enum's own entries, so a name added to GeneralSFX without a clip in the library
    // fails here.
    for (const auto& entry : engine::EnumType::Of<GeneralSFX>().entries()) {
        EXPECT_TRUE(general->Library.ContainsKey("GeneralSFX." + std::string(entry.name))) << entry.name;
    }
    const auto* music = engine::AssetDatabase::Load<SoundLibrarySO>("audio/libraries/BGM");
    EXPECT_TRUE(music->Library.ContainsKey("BGM.Gameplay"));
    // The music library also holds a key of the SFX enum; keys carry the enum name, so the two
    // kinds can share one library.
    EXPECT_TRUE(music->Library.ContainsKey("SFX.Fail"));
}

TEST_F(ShippedSoundContent, TheManagerContainerCarriesWorkingSoundAndHapticManagers) {
    engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("resources/ManagerContainer"));
    world.Step();
    auto* sound = Corvane::Template::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(HapticManager::Instance(), nullptr);
    EXPECT_TRUE(HapticManager::Instance()->isInitialized());

    sound->PlaySFX(GeneralSFX::Confetti, 0.5f);
    // Set before the music starts; the source is then heard at this volume.
    sound->SetGlobalBGMVolume(0.3f);
    sound->PlayBGM(BGM::Gameplay);

    ASSERT_EQ(sound->sfxAudioSource()->oneShotHistory().size(), 1u);
    EXPECT_EQ(sound->sfxAudioSource()->oneShotHistory()[0].clip->name(), "Confetti");
    EXPECT_TRUE(sound->bgmAudioSource()->isPlaying());
    EXPECT_TRUE(sound->bgmAudioSource()->loop);
    EXPECT_FLOAT_EQ(sound->bgmAudioSource()->HeardVolume(), 0.3f);
    auto* mixer = engine::AssetDatabase::Load<engine::AudioMixer>("audio/MainMixer");
    ASSERT_NE(mixer, nullptr);
    // Starts away from the expected 0, so the first read has to write the value to pass.
    float db = 1.0f;
    for (const char* parameter : {"BGM_Volume", "FX_Volume", "IMP_Volume"}) {
        EXPECT_TRUE(mixer->GetFloat(parameter, db)) << parameter;
        EXPECT_FLOAT_EQ(db, 0.0f) << parameter;
    }
    // A sound id that is not found logs a warning, so an empty list also shows that both ids above
    // were resolved.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Warning).empty());
}

} // namespace
