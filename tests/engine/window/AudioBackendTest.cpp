/*
 * Plays generated tones through the real AudioBackend and judges them by channel counts, elapsed
 * time and the recorded samples. The fixture points SDL at its disk driver, writes a short WAV
 * file, registers a matching clip and only then starts the backend. Tests change an AudioSource
 * and call Update, which brings the mixer's channels in line with it; playback then goes on in
 * real time without further updates. The mixer-group test at the end needs no sound output and
 * checks only how decibel parameters become gains.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/window/AudioBackend.h"

namespace engine::windowtest {
namespace {

// A mono 16-bit tone of that many seconds.
void WriteWav(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t k_Rate = 22050;
    // For 0.3 s this gives 6615 frames, or 13230 bytes of data at two bytes a frame.
    const auto frames = static_cast<std::uint32_t>(seconds * k_Rate);
    std::ofstream out(file, std::ios::binary);
    // Writes the value's bytes in host order, which matches the little-endian fields of a WAV file
    // on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte preamble: 36 further header bytes plus the samples,
    // 13266 for a 0.3 s tone.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(k_Rate);
    u32(k_Rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // A square wave with a period of 50 frames, 441 Hz at this rate. No sample is zero, so the
    // pitch test can take any non-zero frame as sound.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>((i % 50) < 25 ? 8000 : -8000));
}

// Sounds go to SDL's disk driver: a file written in real time instead of a device.
class AudioPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both variables must be set before the backend is built, because SDL reads them when it
        // opens the audio device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (m_World.dataPath() / "out.raw").c_str(), 1);
        WriteWav(m_World.dataPath() / "Tone.wav", 0.3);
        auto& asset = detail::AssetStore::Add(std::make_unique<AudioClip>(), "Tone");
        detail::AssetStore::Enable(asset);
        clip = static_cast<AudioClip*>(&asset);
        // The clip object is made by hand, so its length is filled in to match the file written
        // above; "Tone" is also the file's name.
        clip->length = 0.3f;
        backend = std::make_unique<AudioBackend>(m_World.dataPath());
        ASSERT_TRUE(backend->ready());
    }

    // Shuts the backend down while the world and the clip it plays are still alive.
    void TearDown() override { backend.reset(); }

    // Waits (at most 3 s) for every channel to finish; the seconds it took.
    double WaitForSilence() {
        // Returns on silence or at the time limit alike, so a caller has to check the channel
        // count or the returned time to tell them apart. It does not call Update: a channel ends
        // by itself when its sound runs out.
        const auto start = std::chrono::steady_clock::now();
        while (backend->channelsPlaying() > 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    testing::World m_World;
    AudioClip* clip = nullptr;
    std::unique_ptr<AudioBackend> backend;
};

TEST_F(AudioPlaybackTest, ClipPlaysForItsLengthAndStops) {
    Mix_Chunk* chunk = backend->Chunk(*clip);
    ASSERT_NE(chunk, nullptr);
    EXPECT_NEAR(backend->LengthOf(*chunk), 0.3, 0.01);

    auto* source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = Ref<AudioClip>(clip);
    source->Play();
    // The channel count is read after Update, the call that carries the source's Play over to the
    // mixer.
    backend->Update();
    EXPECT_EQ(backend->channelsPlaying(), 1);
    const double played = WaitForSilence();
    EXPECT_EQ(backend->channelsPlaying(), 0);
    // Played out in real time by the driver: not cut short.
    EXPECT_GE(played, 0.25);
}

TEST_F(AudioPlaybackTest, OneShotsPlayAlongsideAndALoopKeepsPlaying) {
    auto* source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = Ref<AudioClip>(clip);
    source->loop = true;
    source->Play();
    // The one-shots take channels of their own beside the looping clip, which makes three in
    // total.
    source->PlayOneShot(Ref<AudioClip>(clip), 0.5f);
    source->PlayOneShot(Ref<AudioClip>(clip), 0.5f);
    backend->Update();
    EXPECT_EQ(backend->channelsPlaying(), 3);
    // Each one-shot plays once, however many frames see it.
    backend->Update();
    EXPECT_EQ(backend->channelsPlaying(), 3);
    // Longer than the 0.3 s clip, so both one-shots have ended and only the loop still holds a
    // channel.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    backend->Update();
    EXPECT_EQ(backend->channelsPlaying(), 1);
    source->Stop();
    backend->Update();
    EXPECT_EQ(backend->channelsPlaying(), 0);
}

// The recorded mix: 16-bit stereo frames the disk driver wrote (silence included).
std::vector<std::int16_t> Recorded(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Integer division drops an odd last byte, which can occur because the driver may still be
    // writing the file.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

TEST_F(AudioPlaybackTest, PitchChangesHowLongAClipPlaysAndPanPicksTheSpeaker) {
    struct Case {
        float pitch;
        float pan;
    };
    // The unchanged pitch comes first, because its span is the baseline the other two are divided
    // by.
    const Case cases[] = {{1.0f, 0.0f}, {0.5f, -1.0f}, {2.0f, 1.0f}};
    // Frames from the first sounding frame to the last in the recording: the sound's length, however
    // busy the machine is.
    std::vector<double> spans;
    for (const Case& c : cases) {
        auto* source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = Ref<AudioClip>(clip);
        source->pitch = c.pitch;
        source->panStereo = c.pan;
        // Marks where this case begins in the recording, which keeps growing across all three
        // cases.
        const auto before = Recorded(m_World.dataPath() / "out.raw").size();
        source->Play();
        backend->Update();
        // Below the 3 s limit of WaitForSilence, so passing means the sound really ended; the
        // slowest case needs about 0.6 s.
        EXPECT_LT(WaitForSilence(), 2.9) << c.pitch;
        // A channel can go idle before its last buffers are on disk; the pause lets them reach the
        // file before it is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const auto mix = Recorded(m_World.dataPath() / "out.raw");
        long long left = 0, right = 0;
        std::size_t first = 0, last = 0;
        // Samples alternate left and right, so the start is rounded down to an even index: 1001
        // becomes 1000. Otherwise the two sides would be swapped.
        for (std::size_t i = before - before % 2; i + 1 < mix.size(); i += 2) {
            left += std::abs(mix[i]);
            right += std::abs(mix[i + 1]);
            if (mix[i] != 0 || mix[i + 1] != 0) {
                if (first == 0) first = i;
                last = i;
            }
        }
        // Indices count samples and a stereo frame has two, hence the division.
        spans.push_back(static_cast<double>(last - first) / 2.0);
        if (c.pan < 0) {
            EXPECT_GT(left, 0) << c.pan;
            EXPECT_EQ(right, 0) << c.pan;
        } else if (c.pan > 0) {
            EXPECT_EQ(left, 0) << c.pan;
            EXPECT_GT(right, 0) << c.pan;
        } else {
            EXPECT_GT(left, 0);
            EXPECT_NEAR(static_cast<double>(left), static_cast<double>(right),
                        0.01 * static_cast<double>(left));
        }
        // Removes the source and lets the backend see that it is gone, so it cannot sound in the
        // next case's part of the recording.
        DestroyImmediate(source->sceneObject());
        backend->Update();
    }
    ASSERT_EQ(spans.size(), 3u);
    ASSERT_GT(spans[0], 0.0);
    // Half the pitch plays twice as long, double the pitch half as long.
    EXPECT_NEAR(spans[1] / spans[0], 2.0, 0.05);
    EXPECT_NEAR(spans[2] / spans[0], 0.5, 0.05);
}

TEST_F(AudioPlaybackTest, APausedSourceHoldsItsChannelAndGoesOnWhereItPaused) {
    auto* source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = Ref<AudioClip>(clip);
    source->Play();
    backend->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    source->Pause();
    backend->Update();
    // With the 100 ms already played this passes the clip's 300 ms, so a source that had kept
    // running would have freed its channel by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // Held, not stopped: still on its channel past the clip's length.
    EXPECT_EQ(backend->channelsPlaying(), 1);
    source->UnPause();
    backend->Update();
    const double rest = WaitForSilence();
    // About 0.2 s of the clip was left.
    EXPECT_GE(rest, 0.1);
    EXPECT_LE(rest, 0.35);
}

TEST_F(AudioPlaybackTest, MissingClipFileIsSilentAndReportedOnce) {
    auto& asset = detail::AssetStore::Add(std::make_unique<AudioClip>(), "NoSuchSound");
    detail::AssetStore::Enable(asset);
    EXPECT_EQ(backend->Chunk(static_cast<AudioClip&>(asset)), nullptr);
    // The second request must fail the same way without logging again; the count below allows one
    // warning naming this clip.
    EXPECT_EQ(backend->Chunk(static_cast<AudioClip&>(asset)), nullptr);
    const auto warnings = m_World.log().Texts(LogLevel::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("NoSuchSound") != std::string::npos; }),
              1);
}

TEST(AudioMixerGain, GroupsHearTheVolumesNamedAfterThem) {
    testing::World world;
    AudioMixer mixer("Main");
    mixer.ExposeParameter("BGM_Volume", -20.0f);
    mixer.ExposeParameter("FX_Volume", -6.0f);
    mixer.ExposeParameter("MasterVolume", 0.0f);
    AudioMixerGroup* music = mixer.AddGroup("BGM");
    // The group is called "SFX" while its parameter is "FX_Volume", so the lookup has to match
    // more than the identical name.
    AudioMixerGroup* effects = mixer.AddGroup("SFX");
    AudioMixerGroup* master = mixer.AddGroup("Master");
    // Decibels become a factor of 10^(dB / 20): -20 dB gives 0.1 and -6 dB gives about 0.501. A
    // null group plays at full volume.
    EXPECT_NEAR(AudioBackend::GroupGain(music), 0.1f, 1e-3f);
    EXPECT_NEAR(AudioBackend::GroupGain(effects), 0.501f, 1e-3f);
    EXPECT_NEAR(AudioBackend::GroupGain(master), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(AudioBackend::GroupGain(nullptr), 1.0f);
    mixer.SetFloat("MasterVolume", -80.0f);
    // The master volume also applies to the other groups. Arithmetic alone would leave about
    // 0.00005 at -86 dB, so the exact zero expected here needs a cut-off to silence.
    EXPECT_FLOAT_EQ(AudioBackend::GroupGain(effects), 0.0f);
}

} // namespace
} // namespace engine::windowtest
