#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;
struct AudioMixerGroup;

// Plays the audio records through SDL2_mixer: each playing source's clip on a channel of its own
// (looping when the source loops; restarted by every Play), each new one-shot on a free channel,
// at the source's heard volume times its mixer group's gain. A clip asset "audio/clips/Jump" plays
// "audio/clips/Jump.wav" (or .ogg). Without an audio device the game runs silent, said once.
class AudioBackend {
public:
    explicit AudioBackend(std::filesystem::path contentFolder);
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    ~AudioBackend();

    bool ready() const noexcept { return m_Ready; }
    // Brings the channels in line with the sources; once per frame.
    void Update();
    // The loaded sound of a clip (nullptr when its file is missing, reported once).
    Mix_Chunk* Chunk(const AudioClip& clip);
    // Length in seconds of a loaded sound at the device's format.
    double LengthOf(const Mix_Chunk& chunk) const;
    // The mixer's gain for a group: the exposed volumes whose name (without a "Volume" ending) the
    // group's name contains, plus a "Master" one, in decibels, summed ("FX_Volume" for "SFX").
    // 1 for no group.
    static float GroupGain(const AudioMixerGroup* group);
    int channelsPlaying() const;

private:
    struct Voice {
        int channel = -1;
        const AudioClip* clip = nullptr;
        int playCount = 0;
        size_t shotsSeen = 0;
        bool seen = false;
    };
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    void UpdateSource(const AudioSource& source, Voice& voice);

    std::filesystem::path m_Root;
    bool m_Ready = false;
    int m_Frequency = 0;
    int m_Channels = 0;
    int m_BytesPerSample = 2;
    std::map<const AudioSource*, Voice> m_Voices;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_Chunks;
};

} // namespace engine
