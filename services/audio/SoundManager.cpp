/*
 * Looks up clips by text key and plays them on two shared sources, one for effects and one for
 * music, and on an extra source for each object that owns a loop. Awake sets which shared sources
 * are enabled, Start passes the switches to the mixer control, and the change handlers follow
 * later edits. Loop entries hold references that can end at any time, so the table is purged
 * before it is searched or walked, and the code after that uses them unchecked.
 */
#include "services/audio/SoundManager.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioTweenShortcuts.h"
#include "engine/log/Log.h"
#include "engine/object/Destroy.h"
#include "engine/object/Transform.h"
#include "services/audio/SceneSoundLibrary.h"

#include <algorithm>

namespace Corvane::Template {

namespace {
constexpr float k_LoopFadeSeconds = 0.2f;

void SetEnabled(const engine::Ref<engine::AudioSource>& source, bool enabled) {
    if (source) {
        source->enabled(enabled);
    }
}

void StopIfPlaying(const engine::Ref<engine::AudioSource>& source) {
    if (source && source->isPlaying()) {
        source->Stop();
    }
}

void RemoveFirst(SoundManager::LibraryList& list, const engine::Ref<SoundLibrarySO>& library) {
    // Compares by identity and drops one occurrence, so a library lent by two scenes stays
    // available after the first of them leaves.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& l) { return l.get() == library.get(); });
    if (found != list.end()) {
        list.erase(found);
    }
}
} // namespace

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    // The base Awake can end this instance; it must then not subscribe to the switches.
    if (!IsAlive()) {
        return;
    }
    if (m_Sound_PPref) m_Sound_PPref->onValueChanged.Add(this, &SoundManager::OnMasterChanged);
    if (m_SFXSound_PPref) m_SFXSound_PPref->onValueChanged.Add(this, &SoundManager::OnSFXChanged);
    if (m_BGMSound_PPref) m_BGMSound_PPref->onValueChanged.Add(this, &SoundManager::OnBGMChanged);
    SetEnabled(m_BGMAudioSource, Master() && Switch(m_BGMSound_PPref));
    SetEnabled(m_SFXAudioSource, Master() && Switch(m_SFXSound_PPref));
}

// Passes the combined switches on, which also stores them as preferences and rewrites the mixer
// levels.
void SoundManager::Start() {
    if (!m_MixerVolumeControl) {
        return;
    }
    m_MixerVolumeControl->IsBGMEnabled(Master() && Switch(m_BGMSound_PPref));
    m_MixerVolumeControl->IsFXEnabled(Master() && Switch(m_SFXSound_PPref));
}

// Undoes the subscriptions of Awake, since a switch asset that outlives this object would
// otherwise keep a handler on it.
void SoundManager::OnDestroy() {
    if (m_Sound_PPref) m_Sound_PPref->onValueChanged.Remove(this, &SoundManager::OnMasterChanged);
    if (m_SFXSound_PPref) m_SFXSound_PPref->onValueChanged.Remove(this, &SoundManager::OnSFXChanged);
    if (m_BGMSound_PPref) m_BGMSound_PPref->onValueChanged.Remove(this, &SoundManager::OnBGMChanged);
}

bool SoundManager::Switch(const engine::Ref<PPrefBoolVariable>& variable) {
    // A switch without an asset counts as on, so missing content never silences the game.
    return !variable || variable->value();
}

bool SoundManager::Master() const {
    return Switch(m_Sound_PPref);
}

void SoundManager::OnMasterChanged(BoolChanged changed) {
    const bool on = changed.newValue();
    if (!on) {
        StopIfPlaying(m_BGMAudioSource);
        StopIfPlaying(m_SFXAudioSource);
        PurgeLoopSources();
        for (const LoopEntry& entry : m_LoopSource) {
            entry.source->Stop();
        }
    }
    SetEnabled(m_BGMAudioSource, on);
    SetEnabled(m_SFXAudioSource, on);
    if (m_MixerVolumeControl) {
        m_MixerVolumeControl->IsBGMEnabled(on);
        m_MixerVolumeControl->IsFXEnabled(on);
    }
}

void SoundManager::OnSFXChanged(BoolChanged changed) {
    if (m_MixerVolumeControl) m_MixerVolumeControl->IsFXEnabled(changed.newValue());
}

void SoundManager::OnBGMChanged(BoolChanged changed) {
    if (m_MixerVolumeControl) m_MixerVolumeControl->IsBGMEnabled(changed.newValue());
}

// The first library with a clip wins, general before scenes; an entry whose clip is empty counts
// as missing and the search goes on.
engine::Ref<engine::AudioClip> SoundManager::FindSFX(const std::string& key) const {
    if (m_GeneralSFXLibrarySO) {
        if (auto clip = m_GeneralSFXLibrarySO->Find(key)) return clip;
    }
    for (const auto& library : m_SceneSFXLibrarySO) {
        if (!library) continue;
        if (auto clip = library->Find(key)) return clip;
    }
    return {};
}

// Collects the clip of each library that has the key, where FindSFX stops at one: with "SFX.Jump"
// in the general library and in one scene library it returns two clips.
std::vector<engine::Ref<engine::AudioClip>> SoundManager::AllSFX(const std::string& key) const {
    std::vector<engine::Ref<engine::AudioClip>> clips;
    if (m_GeneralSFXLibrarySO) {
        if (auto clip = m_GeneralSFXLibrarySO->Find(key)) clips.push_back(clip);
    }
    for (const auto& library : m_SceneSFXLibrarySO) {
        if (!library) continue;
        if (auto clip = library->Find(key)) clips.push_back(clip);
    }
    return clips;
}

bool SoundManager::SFXSourceEnabled() const {
    return m_SFXAudioSource && m_SFXAudioSource->enabled();
}

void SoundManager::PlaySFX(const engine::Ref<engine::AudioClip>& clip) {
    if (clip && m_SFXAudioSource) {
        m_SFXAudioSource->PlayOneShot(clip);
    }
}

void SoundManager::PlaySFX(const engine::EnumKey& SFXEnumKey, float volumn) {
    const std::string key = SoundLibrarySO::KeyOf(SFXEnumKey);
    if (auto clip = FindSFX(key)) {
        if (m_SFXAudioSource) m_SFXAudioSource->PlayOneShot(clip, volumn);
        return;
    }
    engine::Log::Warning(key + " not found");
}

void SoundManager::PurgeLoopSources() {
    std::erase_if(m_LoopSource, [](const LoopEntry& e) { return !e.owner || !e.source; });
}

// The pointer leads into the vector and is valid until the next insertion, erase or purge, so use
// it at once and do not store it.
SoundManager::LoopEntry* SoundManager::FindLoop(const engine::SceneObject* owner) {
    PurgeLoopSources();
    const auto found = std::find_if(m_LoopSource.begin(), m_LoopSource.end(),
                                    [owner](const LoopEntry& e) { return e.owner.get() == owner; });
    return found == m_LoopSource.end() ? nullptr : &*found;
}

engine::AudioSource* SoundManager::LoopSourceOf(const engine::SceneObject* owner) {
    LoopEntry* entry = owner ? FindLoop(owner) : nullptr;
    return entry ? entry->source.get() : nullptr;
}

int SoundManager::loopSourceCount() {
    PurgeLoopSources();
    return static_cast<int>(m_LoopSource.size());
}

// The source sits on a child object at the owner's origin, so the sound moves with the owner. An
// owner named "Boss" gets "Boss_AudioSource".
engine::AudioSource& SoundManager::CreateLoopSource(engine::SceneObject& owner) {
    engine::SceneObject& holder =
        engine::SceneObject::Create(owner.name() + "_AudioSource", &owner.transform());
    holder.transform().localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto* source = holder.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->enabled(SFXSourceEnabled());
    m_LoopSource.push_back(
        {engine::Ref<engine::SceneObject>(owner), engine::Ref<engine::AudioSource>(source)});
    return *source;
}

// Keeps at most one looping source per owner. A new owner gets a source; a known one has its clip
// replaced, or just its volume set when the clip is the same. Without loop the owner is ignored
// and the sound plays once on the shared source.
void SoundManager::PlayLoopSFX(const engine::EnumKey& SFXEnumKey, float volumn, bool loop, bool is3DSound,
                               engine::SceneObject* owner) {
    if (!loop) {
        PlaySFX(SFXEnumKey, volumn);
        return;
    }
    if (owner == nullptr || !owner->IsAlive()) {
        return;
    }
    const std::string key = SoundLibrarySO::KeyOf(SFXEnumKey);
    const engine::Ref<engine::AudioClip> clip = FindSFX(key);
    if (LoopEntry* entry = FindLoop(owner)) {
        engine::AudioSource& source = *entry->source;
        source.enabled(SFXSourceEnabled());
        if (!clip) {
            engine::Log::Warning(key + " not found");
        } else if (source.clip.get() != clip.get()) {
            source.Stop();
            source.clip = clip;
            source.volume = volumn;
            source.Play();
        } else {
            // Same clip: the loop goes on from where it is with the new volume, so callers can
            // repeat a request without restarting the sound.
            source.volume = volumn;
        }
        return;
    }
    engine::AudioSource& source = CreateLoopSource(*owner);
    if (!clip) {
        engine::Log::Warning(key + " not found");
    } else {
        source.clip = clip;
        source.loop = true;
        source.volume = volumn;
        // Taken at creation, so a later SetSFXMixerGroup does not reach loops already made.
        source.outputAudioMixerGroup = GetSFXMixerGroup();
        source.Play();
    }
    // The range applies only when the source is created; a call for a known owner has returned
    // earlier.
    if (is3DSound) {
        source.rolloffMode = engine::AudioRolloffMode::Linear;
        source.minDistance = 0.0f;
        source.maxDistance = 1.0f;
    }
}

// Fades the loop to volume 0 over 0.2 s and leaves its source in the table, so a later PlayLoopSFX
// with the same clip just sets the volume again.
void SoundManager::PauseLoopSFX(engine::SceneObject* owner) {
    LoopEntry* entry = owner ? FindLoop(owner) : nullptr;
    if (entry == nullptr) {
        return;
    }
    // The fade outlives this call, so it captures its own reference and not the table pointer, and
    // tests it at each step in case the source has ended.
    const engine::Ref<engine::AudioSource> source = entry->source;
    const float from = source->volume;
    StartRoutine(CommonRoutine::LerpFactor(k_LoopFadeSeconds, [source, from](float t) {
        // From a volume of 0.8, t = 0.25 gives 0.6; a t above 1 counts as 1, so the volume cannot
        // pass below 0.
        if (source) source->volume = from + (0.0f - from) * std::min(t, 1.0f);
    }));
}

void SoundManager::StopLoopSFX(engine::SceneObject* owner) {
    LoopEntry* entry = owner ? FindLoop(owner) : nullptr;
    if (entry == nullptr) {
        return;
    }
    entry->source->Stop();
    // Destroys the holder made by CreateLoopSource, not the owner.
    engine::Destroy(entry->source->sceneObject());
    // The pointer difference gives the index: the third entry lies 2 past data(), so begin() + 2
    // is erased.
    m_LoopSource.erase(m_LoopSource.begin() + (entry - m_LoopSource.data()));
}

void SoundManager::SetSpecificLoopSFXVolume(engine::SceneObject* owner, float volume) {
    if (LoopEntry* entry = owner ? FindLoop(owner) : nullptr) {
        entry->source->volume = volume;
    }
}

void SoundManager::SetSpecificLoopSFXVolume(const engine::EnumKey& SFXKey, float volume) {
    // Matches by clip, since entries do not record their key; loops started under another key that
    // shares the clip change too. Loops without a clip never match, as AllSFX returns no empty
    // ones.
    const auto clips = AllSFX(SoundLibrarySO::KeyOf(SFXKey));
    PurgeLoopSources();
    for (const LoopEntry& entry : m_LoopSource) {
        const bool matches = std::any_of(clips.begin(), clips.end(),
                                         [&](const auto& c) { return c.get() == entry.source->clip.get(); });
        if (matches) entry.source->volume = volume;
    }
}

void SoundManager::StopCurrentSFX() {
    StopIfPlaying(m_SFXAudioSource);
}

void SoundManager::StopCurrentBGM() {
    StopIfPlaying(m_BGMAudioSource);
}

// A missing track leaves the current music and its record untouched. The search order is that of
// FindSFX.
void SoundManager::PlayBGM(const engine::EnumKey& BGMEnumKey) {
    const std::string key = SoundLibrarySO::KeyOf(BGMEnumKey);
    engine::Ref<engine::AudioClip> clip;
    if (m_GeneralBGMLibrarySO) clip = m_GeneralBGMLibrarySO->Find(key);
    for (auto it = m_SceneBGMLibrarySO.begin(); !clip && it != m_SceneBGMLibrarySO.end(); ++it) {
        if (*it) clip = (*it)->Find(key);
    }
    if (!clip) {
        engine::Log::Warning(BGMEnumKey.Text() + " not found");
        return;
    }
    if (m_BGMAudioSource) {
        m_BGMAudioSource->clip = clip;
        m_BGMAudioSource->Play();
    }
    // Recorded even without a music source, and not cleared by StopCurrentBGM.
    m_CurrentPlayingBGM = {BGMEnumKey, clip};
}

void SoundManager::SetGlobalBGMVolume(float volume) {
    if (m_BGMAudioSource) m_BGMAudioSource->volume = volume;
}

void SoundManager::SetGlobalSFXVolume(float volume) {
    if (m_SFXAudioSource) m_SFXAudioSource->volume = volume;
}

void SoundManager::SetSFXMixerGroup(engine::AudioMixerGroup* group) {
    if (!m_SFXAudioSource) {
        engine::Log::Error("SFX audio source is null");
        return;
    }
    m_SFXAudioSource->outputAudioMixerGroup = group;
}

void SoundManager::SetBGMMixerGroup(engine::AudioMixerGroup* group) {
    if (!m_BGMAudioSource) {
        engine::Log::Error("BGM audio source is null");
        return;
    }
    m_BGMAudioSource->outputAudioMixerGroup = group;
}

engine::AudioMixerGroup* SoundManager::GetSFXMixerGroup() const {
    return m_SFXAudioSource ? m_SFXAudioSource->outputAudioMixerGroup : nullptr;
}

engine::AudioMixerGroup* SoundManager::GetBGMMixerGroup() const {
    return m_BGMAudioSource ? m_BGMAudioSource->outputAudioMixerGroup : nullptr;
}

void SoundManager::DOFadeAudioVolume(AudioType type, float endValue, float duration) {
    // Mixing members with an empty Ref makes the choice a temporary copy, which the const
    // reference keeps alive until the function ends. A type that is neither value gives an empty
    // Ref and no fade.
    const engine::Ref<engine::AudioSource>& source =
        type == AudioType::BGM
            ? m_BGMAudioSource
            : (type == AudioType::SFX ? m_SFXAudioSource : engine::Ref<engine::AudioSource>{});
    if (source) engine::DOFade(*source, endValue, duration);
}

// Appends, so libraries added earlier are searched first when two hold the same key.
void SoundManager::AddSceneSoundLibrary(const SceneSoundLibrary& library) {
    for (const auto& l : library.sceneSFXLibraries())
        m_SceneSFXLibrarySO.push_back(l);
    for (const auto& l : library.sceneBGMLibraries())
        m_SceneBGMLibrarySO.push_back(l);
}

void SoundManager::RemoveSceneSoundLibrary(const SceneSoundLibrary& library) {
    for (const auto& l : library.sceneSFXLibraries())
        RemoveFirst(m_SceneSFXLibrarySO, l);
    for (const auto& l : library.sceneBGMLibraries())
        RemoveFirst(m_SceneBGMLibrarySO, l);
    // Both shared sources stop, whichever library their clips came from; loop sources are not
    // touched.
    StopIfPlaying(m_SFXAudioSource);
    StopIfPlaying(m_BGMAudioSource);
}

// The loop table and the current music are left out: they are run-time state, filled by the calls
// above.
void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& t) {
    t.Base<Singleton<SoundManager>>();
    t.Field("m_Sound_PPref", &SoundManager::m_Sound_PPref).Private();
    t.Field("m_SFXSound_PPref", &SoundManager::m_SFXSound_PPref).Private();
    t.Field("m_BGMSound_PPref", &SoundManager::m_BGMSound_PPref).Private();
    t.Field("m_GeneralSFXLibrarySO", &SoundManager::m_GeneralSFXLibrarySO).Private();
    t.Field("m_GeneralBGMLibrarySO", &SoundManager::m_GeneralBGMLibrarySO).Private();
    t.Field("m_SFXAudioSource", &SoundManager::m_SFXAudioSource).Private();
    t.Field("m_BGMAudioSource", &SoundManager::m_BGMAudioSource).Private();
    t.Field("m_MixerVolumeControl", &SoundManager::m_MixerVolumeControl).Private();
    t.Field("m_SceneSFXLibrarySO", &SoundManager::m_SceneSFXLibrarySO).Private();
    t.Field("m_SceneBGMLibrarySO", &SoundManager::m_SceneBGMLibrarySO).Private();
}

} // namespace Corvane::Template
