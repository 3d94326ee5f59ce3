#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;
struct AudioMixerGroup;

// Plays the audio records through SDL2_mixer: each playing source's clip on a channel of its own
// (looping when the source loops; restarted by every Play; held while the source is paused and
// continued from there), each new one-shot on a free channel, at the source's heard volume times its
// mixer group's gain and at its heard stereo balance. Pitch resamples the sound (speed and pitch
// together; sounds are kept per clip and pitch in steps of 0.01); a pitch change while playing goes on
// from the source's place in the clip. A clip asset "audio/clips/Jump" plays "audio/clips/Jump.wav" (or
// .ogg). Without an audio device the game runs silent, said once.
class AudioBackend {
public:
    explicit AudioBackend(std::filesystem::path contentFolder);
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    ~AudioBackend();

    bool ready() const noexcept { return m_Ready; }
    // Brings the channels in line with the sources; once per frame.
    void Update();
    // The loaded sound of a clip at a pitch (nullptr when its file is missing, reported once).
    Mix_Chunk* Chunk(const AudioClip& clip, float pitch = 1.0f);
    // Length in seconds of a loaded sound at the device's format.
    double LengthOf(const Mix_Chunk& chunk) const;
    // The mixer's gain for a group: the exposed volumes whose name (without a "Volume" ending) the
    // group's name contains, plus a "Master" one, in decibels, summed ("FX_Volume" for "SFX").
    // 1 for no group.
    static float GroupGain(const AudioMixerGroup* group);
    int channelsPlaying() const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Voice {
        int channel = -1;
        const AudioClip* clip = nullptr;
        int playCount = 0;
        float pitch = 1.0f;
        // The rest of the sound from a place in it (a continued voice); a loop goes on whole after it.
        std::unique_ptr<Mix_Chunk, ChunkDeleter> tail;
        size_t shotsSeen = 0;
        bool seen = false;
    };
    struct Sound {
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        // Resampled samples the chunk plays (empty for a loaded file).
        std::vector<std::int16_t> samples;
    };

    void UpdateSource(const AudioSource& source, Voice& voice);
    // Starts the voice's clip `seconds` into it; false when it has no sound.
    bool Start(const AudioSource& source, Voice& voice, double seconds);
    void Halt(Voice& voice);

    std::filesystem::path m_Root;
    bool m_Ready = false;
    int m_Frequency = 0;
    int m_Channels = 0;
    int m_BytesPerSample = 2;
    std::map<const AudioSource*, Voice> m_Voices;
    std::map<std::string, Sound> m_Chunks;
};

} // namespace engine
