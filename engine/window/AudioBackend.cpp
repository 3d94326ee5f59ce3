#include "engine/window/AudioBackend.h"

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

constexpr int k_Channels = 32;

// ALSA prints each failed probe of a missing sound card to stderr itself; the backend says once, as
// a warning, that there is no sound.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Keeps ALSA quiet while SDL probes the audio devices; its own handler is back after.
class QuietAlsaProbe {
public:
    QuietAlsaProbe() { snd_lib_error_set_handler(&QuietAlsaError); }
    ~QuietAlsaProbe() { snd_lib_error_set_handler(nullptr); }
    QuietAlsaProbe(const QuietAlsaProbe&) = delete;
    QuietAlsaProbe& operator=(const QuietAlsaProbe&) = delete;
};

int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(k_Channels);
    Uint16 format = 0;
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
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Mix_Chunk* AudioBackend::Chunk(const AudioClip& clip) {
    if (!m_Ready || clip.assetPath().empty()) return nullptr;
    const std::string& path = clip.assetPath();
    if (auto found = m_Chunks.find(path); found != m_Chunks.end()) return found->second.get();
    Mix_Chunk* chunk = nullptr;
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path file = m_Root / (path + extension);
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) Log::Warning("Sound " + file.string() + " cannot be read: " + Mix_GetError());
        break;
    }
    if (chunk == nullptr)
        Log::Warning("Sound clip " + path + " has no readable .wav or .ogg file; it plays silent");
    m_Chunks[path].reset(chunk);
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
        if (stem.empty() || (stem != "Master" && group->name.find(stem) == std::string::npos)) continue;
        float value = 0.0f;
        if (group->audioMixer->GetFloat(parameter, value)) decibels += value;
    }
    return AudioMixer::DecibelsToLinear(std::max(decibels, AudioMixer::k_MinDecibels));
}

int AudioBackend::channelsPlaying() const {
    return m_Ready ? Mix_Playing(-1) : 0;
}

void AudioBackend::Update() {
    if (!m_Ready) return;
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
        if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
        it = m_Voices.erase(it);
    }
}

void AudioBackend::UpdateSource(const AudioSource& source, Voice& voice) {
    const float gain = source.HeardVolume() * GroupGain(source.outputAudioMixerGroup);
    const AudioClip* clip = source.clip.get();
    // Every Play counts, so a new count is a new start even of the same clip.
    const bool restarted = source.playCount() != voice.playCount || clip != voice.clip;
    voice.playCount = source.playCount();
    voice.clip = clip;
    if (voice.channel >= 0 && (restarted || !source.isPlaying() || clip == nullptr)) {
        Mix_HaltChannel(voice.channel);
        voice.channel = -1;
    }
    if (restarted && source.isPlaying() && clip != nullptr) {
        if (Mix_Chunk* chunk = Chunk(*clip)) voice.channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
    }
    if (voice.channel >= 0) {
        const bool held = AudioListenerState::pause && !source.ignoreListenerPause;
        held ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
        Mix_Volume(voice.channel, MixVolume(gain));
    }
    const auto& shots = source.oneShotHistory();
    for (size_t i = voice.shotsSeen; i < shots.size(); ++i) {
        const AudioClip* shot = shots[i].clip.get();
        if (shot == nullptr) continue;
        if (Mix_Chunk* chunk = Chunk(*shot)) {
            const int channel = Mix_PlayChannel(-1, chunk, 0);
            if (channel >= 0) Mix_Volume(channel, MixVolume(gain * shots[i].volumeScale));
        }
    }
    voice.shotsSeen = shots.size();
}

} // namespace engine
