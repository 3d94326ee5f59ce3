/*
 * Turns the state of the audio sources into SDL_mixer calls by comparing, once per frame, what
 * each source wants with what its voice last did. Update walks the live sources, UpdateSource
 * decides whether to start, stop, continue or adjust, and Start and Halt handle the channel. Chunk
 * supplies the samples from a cache shared by all voices. m_Ready guards the device work: when
 * start-up fails it stays false and the public calls return empty results.
 */
#include "engine/window/AudioBackend.h"

#include "engine/audio/AudioMix.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clips and one-shots share these channels. When all 32 are busy, Mix_PlayChannel returns -1 and
// the new sound is not heard.
constexpr int k_Channels = 32;

// ALSA prints each failed probe of a missing sound card to stderr itself; the backend says once, as
// a warning, that there is no sound.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Keeps ALSA quiet while SDL probes the audio devices; its own handler is back after.
class QuietAlsaProbe {
public:
    QuietAlsaProbe() { snd_lib_error_set_handler(&QuietAlsaError); }
    // A null handler puts ALSA's default one back.
    ~QuietAlsaProbe() { snd_lib_error_set_handler(nullptr); }
    // A copy would restore the handler in its own destructor, while the first probe was still
    // running.
    QuietAlsaProbe(const QuietAlsaProbe&) = delete;
    QuietAlsaProbe& operator=(const QuietAlsaProbe&) = delete;
};

// Maps a gain to the mixer's 0 to 128 scale, so 0.5 gives 64. Gains above 1 are capped, not
// amplified.
int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Cuts a volume parameter down to the name matched against groups: "FX_Volume" becomes "FX_", then
// "FX". A parameter called just "Volume" keeps its name, because the ending must be shorter than
// the whole.
std::string Stem(const std::string& parameter) {
    std::string stem = parameter;
    for (const char* ending : {"Volume", "volume"}) {
        const std::string e = ending;
        if (stem.size() > e.size() && stem.compare(stem.size() - e.size(), e.size(), e) == 0) {
            stem.resize(stem.size() - e.size());
        }
    }
    while (!stem.empty() && (stem.back() == '_' || stem.back() == ' '))
        stem.pop_back();
    return stem;
}

} // namespace

// Mix_FreeChunk releases samples only for chunks that own them. Those made with Mix_QuickLoad_RAW
// borrow their memory, so freeing a tail leaves the cached sound intact.
void AudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioBackend::AudioBackend(std::filesystem::path contentFolder) : m_Root(std::move(contentFolder)) {
    const QuietAlsaProbe quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound this run: the audio system does not start (") + SDL_GetError() +
                     ")");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No sound this run: no audio device opens (") + Mix_GetError() + ")");
        // Undone here because the destructor returns early when m_Ready is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(k_Channels);
    Uint16 format = 0;
    // The device may open with another format than requested, so the byte arithmetic uses what it
    // reports.
    Mix_QuerySpec(&m_Frequency, &format, &m_Channels);
    m_BytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    m_Ready = true;
}

AudioBackend::~AudioBackend() {
    if (!m_Ready) return;
    Mix_HaltChannel(-1);
    m_Chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Shuts SDL down only when no other subsystem is running, so a window still in use keeps its
    // video.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// The cache has two kinds of key: the bare path for the loaded file and "path@step" for a
// resampled version. Pitch 1.254 gives step 125 and the key "audio/clips/Jump@125". The sign of
// the pitch is dropped. A failed load is stored as null, so it is neither retried nor reported
// again.
Mix_Chunk* AudioBackend::Chunk(const AudioClip& clip, float pitch) {
    if (!m_Ready || clip.assetPath().empty()) return nullptr;
    const std::string& path = clip.assetPath();
    const long step = std::lround(std::clamp(std::fabs(pitch), 0.01f, 100.0f) * 100.0f);
    if (step != 100) {
        const std::string key = path + "@" + std::to_string(step);
        if (auto found = m_Chunks.find(key); found != m_Chunks.end()) return found->second.chunk.get();
        // Called at pitch 1, which is step 100, so the call goes straight to the file branch and
        // recursion stops after one level.
        Mix_Chunk* base = Chunk(clip);
        Sound& sound = m_Chunks[key];
        // Resampling works on the device's 16-bit samples.
        if (base == nullptr || m_BytesPerSample != 2 || m_Channels <= 0) {
            // Falls back to the sound at its normal pitch, sharing the base chunk's bytes.
            sound.chunk.reset(base != nullptr ? Mix_QuickLoad_RAW(base->abuf, base->alen) : nullptr);
            return sound.chunk.get();
        }
        const std::size_t frames = base->alen / (2u * static_cast<std::size_t>(m_Channels));
        sound.samples = AudioMix::Resample(reinterpret_cast<const std::int16_t*>(base->abuf), frames,
                                           m_Channels, static_cast<float>(step) / 100.0f);
        // The chunk points into sound.samples, so that vector must not be resized while the chunk
        // is in use.
        sound.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                            static_cast<Uint32>(sound.samples.size() * 2)));
        return sound.chunk.get();
    }
    if (auto found = m_Chunks.find(path); found != m_Chunks.end()) return found->second.chunk.get();
    Mix_Chunk* chunk = nullptr;
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path file = m_Root / (path + extension);
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) Log::Warning("Sound " + file.string() + " cannot be read: " + Mix_GetError());
        // The first file that exists decides: an unreadable .wav does not fall through to the
        // .ogg.
        break;
    }
    if (chunk == nullptr)
        Log::Warning("Sound clip " + path + " has no readable .wav or .ogg file; it plays silent");
    m_Chunks[path].chunk.reset(chunk);
    return chunk;
}

double AudioBackend::LengthOf(const Mix_Chunk& chunk) const {
    const double bytesPerSecond = static_cast<double>(m_Frequency) * m_Channels * m_BytesPerSample;
    return bytesPerSecond > 0.0 ? static_cast<double>(chunk.alen) / bytesPerSecond : 0.0;
}

float AudioBackend::GroupGain(const AudioMixerGroup* group) {
    if (group == nullptr || group->audioMixer == nullptr) return 1.0f;
    float decibels = 0.0f;
    for (const std::string& parameter : group->audioMixer->ExposedParameterNames()) {
        const std::string stem = Stem(parameter);
        // An empty stem must be skipped, since find would match it in every group name.
        if (stem.empty() || (stem != "Master" && group->name.find(stem) == std::string::npos)) continue;
        float value = 0.0f;
        // Adding decibels multiplies gains: -6 for "FX_Volume" and -4 for "MasterVolume" put "SFX"
        // at -10 dB.
        if (group->audioMixer->GetFloat(parameter, value)) decibels += value;
    }
    return AudioMixer::DecibelsToLinear(std::max(decibels, AudioMixer::k_MinDecibels));
}

int AudioBackend::channelsPlaying() const {
    // Covers every channel, so one-shots count too, and so do paused channels.
    return m_Ready ? Mix_Playing(-1) : 0;
}

void AudioBackend::Update() {
    if (!m_Ready) return;
    // Voices not marked again by the loop over live sources belong to sources that are gone. Their
    // pointers serve only as map keys in the sweep and are not followed.
    for (auto& [source, voice] : m_Voices)
        voice.seen = false;
    for (const AudioSource* source : AudioSource::all()) {
        Voice& voice = m_Voices[source];
        voice.seen = true;
        UpdateSource(*source, voice);
    }
    for (auto it = m_Voices.begin(); it != m_Voices.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        // The source is gone: its clip stops; one-shots already playing finish.
        Halt(it->second);
        it = m_Voices.erase(it);
    }
}

void AudioBackend::Halt(Voice& voice) {
    // The channel stops before the tail is released, because it may be reading from it.
    if (voice.channel >= 0) Mix_HaltChannel(voice.channel);
    voice.channel = -1;
    voice.tail.reset();
}

bool AudioBackend::Start(const AudioSource& source, Voice& voice, double seconds) {
    Mix_Chunk* chunk = Chunk(*voice.clip, voice.pitch);
    if (chunk == nullptr) return false;
    // Seconds of the clip are seconds / pitch of the resampled sound.
    const std::size_t frameBytes = static_cast<std::size_t>(m_Channels * m_BytesPerSample);
    const double played = seconds / std::max(std::fabs(static_cast<double>(voice.pitch)), 0.01);
    // Truncates to whole frames before scaling to bytes, so playback cannot begin in the middle of
    // a sample. At pitch 2, 3 s into the clip is 1.5 s of sound: 66150 frames at 44100 Hz, or
    // 264600 bytes in 16-bit stereo.
    const auto offset = static_cast<std::size_t>(played * m_Frequency) * frameBytes;
    if (offset == 0 || frameBytes == 0) {
        voice.channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
        return voice.channel >= 0;
    }
    if (offset >= chunk->alen) return false;
    voice.tail.reset(Mix_QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(chunk->alen - offset)));
    // Played once even for a looping source, since repeating the tail would skip the clip's
    // beginning. UpdateSource restarts the whole loop afterwards.
    voice.channel = voice.tail ? Mix_PlayChannel(-1, voice.tail.get(), 0) : -1;
    return voice.channel >= 0;
}

void AudioBackend::UpdateSource(const AudioSource& source, Voice& voice) {
    const float gain = source.HeardVolume() * GroupGain(source.outputAudioMixerGroup);
    const AudioMix::StereoGains pan = AudioMix::PanGains(source.HeardPan());
    const AudioClip* clip = source.clip.get();
    // Rounded to the same 0.01 steps as in Chunk, so a drift from 1.0 to 1.004 does not restart
    // the sound.
    const float pitch =
        static_cast<float>(std::lround(std::clamp(std::fabs(source.pitch), 0.01f, 100.0f) * 100.0f)) / 100.0f;
    const bool started = source.isPlaying() || source.isPaused();
    // Every Play counts, so a new count is a new start even of the same clip.
    const bool restarted = source.playCount() != voice.playCount || clip != voice.clip;
    voice.playCount = source.playCount();
    voice.clip = clip;
    if (voice.channel >= 0 && (restarted || !started || clip == nullptr)) Halt(voice);
    bool start = restarted && started && clip != nullptr;
    double from = 0.0;
    if (!start && voice.channel >= 0 && pitch != voice.pitch) {
        // A new pitch goes on from where the source is in its clip.
        Halt(voice);
        start = true;
        from = source.time();
    }
    if (!start && voice.tail && voice.channel >= 0 && Mix_Playing(voice.channel) == 0 && source.loop &&
        started) {
        // The rest of a continued loop has played: the loop goes on whole.
        Halt(voice);
        start = true;
    }
    if (start) {
        // Set before Start, which reads the voice's pitch. If Start fails, the channel stays -1
        // and nothing is tried again until a new Play or another clip.
        voice.pitch = pitch;
        Start(source, voice, from);
    }
    if (voice.channel >= 0) {
        // A global listener pause holds the voice unless the source opts out; the source's own
        // pause always holds it.
        const bool held = (AudioListenerState::pause && !source.ignoreListenerPause) || source.isPaused();
        held ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
        Mix_Volume(voice.channel, MixVolume(gain));
        Mix_SetPanning(voice.channel, static_cast<Uint8>(std::lround(pan.left * 255.0f)),
                       static_cast<Uint8>(std::lround(pan.right * 255.0f)));
    }
    const auto& shots = source.oneShotHistory();
    // Plays only the history entries added since the last frame. One-shot channels are not
    // remembered, so volume, pan and pitch are fixed at the start and later pauses do not reach
    // them.
    for (size_t i = voice.shotsSeen; i < shots.size(); ++i) {
        const AudioClip* shot = shots[i].clip.get();
        if (shot == nullptr) continue;
        if (Mix_Chunk* chunk = Chunk(*shot, pitch)) {
            const int channel = Mix_PlayChannel(-1, chunk, 0);
            if (channel >= 0) {
                Mix_Volume(channel, MixVolume(gain * shots[i].volumeScale));
                Mix_SetPanning(channel, static_cast<Uint8>(std::lround(pan.left * 255.0f)),
                               static_cast<Uint8>(std::lround(pan.right * 255.0f)));
            }
        }
    }
    voice.shotsSeen = shots.size();
}

} // namespace engine
