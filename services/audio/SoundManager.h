#pragma once
#include "core/persistence/PPrefBoolVariable.h"
#include "core/runtime/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumKey.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "services/audio/AudioType.h"
#include "services/audio/MixerVolumeControl.h"
#include "services/audio/SoundLibrarySO.h"

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Template {

class SceneSoundLibrary;

// Plays the game's sounds: one-shot effects and music named by enum values and looked up in the
// general libraries first, then in the libraries of the loaded scenes; looping effects owned by scene
// objects. The master, effects and music switches mute by disabling the sources and through the mixer.
class SoundManager : public Singleton<SoundManager> {
public:
    using LibraryList = std::vector<engine::Ref<SoundLibrarySO>>;
    using PlayingBGM = std::pair<engine::EnumKey, engine::Ref<engine::AudioClip>>;

    void PlaySFX(const engine::Ref<engine::AudioClip>& clip);
    void PlaySFX(const engine::EnumKey& SFXEnumKey, float volumn = 1.0f);
    void PlayLoopSFX(const engine::EnumKey& SFXEnumKey, float volumn, bool loop, bool is3DSound,
                     engine::SceneObject* owner);
    void PauseLoopSFX(engine::SceneObject* owner);
    void StopLoopSFX(engine::SceneObject* owner);
    void SetSpecificLoopSFXVolume(engine::SceneObject* owner, float volume);
    void SetSpecificLoopSFXVolume(const engine::EnumKey& SFXKey, float volume);
    void StopCurrentSFX();
    void StopCurrentBGM();
    void PlayBGM(const engine::EnumKey& BGMEnumKey);
    void SetGlobalBGMVolume(float volume);
    void SetGlobalSFXVolume(float volume);
    void SetSFXMixerGroup(engine::AudioMixerGroup* group);
    void SetBGMMixerGroup(engine::AudioMixerGroup* group);
    engine::AudioMixerGroup* GetSFXMixerGroup() const;
    engine::AudioMixerGroup* GetBGMMixerGroup() const;
    void DOFadeAudioVolume(AudioType type, float endValue, float duration);
    void AddSceneSoundLibrary(const SceneSoundLibrary& library);
    void RemoveSceneSoundLibrary(const SceneSoundLibrary& library);

    // The music last started; an empty pair before any.
    const PlayingBGM& CurrentPlayingBGM() const noexcept { return m_CurrentPlayingBGM; }
    engine::AudioSource* sfxAudioSource() const { return m_SFXAudioSource.get(); }
    engine::AudioSource* bgmAudioSource() const { return m_BGMAudioSource.get(); }
    // The general libraries, looked up before the scenes' ones.
    SoundLibrarySO* generalSFXLibrary() const noexcept { return m_GeneralSFXLibrarySO.get(); }
    SoundLibrarySO* generalBGMLibrary() const noexcept { return m_GeneralBGMLibrarySO.get(); }
    const LibraryList& sceneSFXLibraries() const noexcept { return m_SceneSFXLibrarySO; }
    const LibraryList& sceneBGMLibraries() const noexcept { return m_SceneBGMLibrarySO; }
    // The loop source of the owner, none when it has none.
    engine::AudioSource* LoopSourceOf(const engine::SceneObject* owner);
    int loopSourceCount();

    static void Reflect(engine::TypeBuilder<SoundManager>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct LoopEntry {
        engine::Ref<engine::SceneObject> owner;
        engine::Ref<engine::AudioSource> source;
    };
    using BoolChanged = Tessarine::Events::ValueDataChanged<bool>;

    void OnMasterChanged(BoolChanged changed);
    void OnSFXChanged(BoolChanged changed);
    void OnBGMChanged(BoolChanged changed);
    bool Master() const;
    static bool Switch(const engine::Ref<PPrefBoolVariable>& variable);
    engine::Ref<engine::AudioClip> FindSFX(const std::string& key) const;
    std::vector<engine::Ref<engine::AudioClip>> AllSFX(const std::string& key) const;
    bool SFXSourceEnabled() const;
    // Loop entries whose owner or source has ended are dropped before any walk of the table.
    void PurgeLoopSources();
    LoopEntry* FindLoop(const engine::SceneObject* owner);
    engine::AudioSource& CreateLoopSource(engine::SceneObject& owner);

    engine::Ref<PPrefBoolVariable> m_Sound_PPref;
    engine::Ref<PPrefBoolVariable> m_SFXSound_PPref;
    engine::Ref<PPrefBoolVariable> m_BGMSound_PPref;
    engine::Ref<SoundLibrarySO> m_GeneralSFXLibrarySO;
    engine::Ref<SoundLibrarySO> m_GeneralBGMLibrarySO;
    engine::Ref<engine::AudioSource> m_SFXAudioSource;
    engine::Ref<engine::AudioSource> m_BGMAudioSource;
    engine::Ref<MixerVolumeControl> m_MixerVolumeControl;
    LibraryList m_SceneSFXLibrarySO;
    LibraryList m_SceneBGMLibrarySO;
    std::vector<LoopEntry> m_LoopSource;
    PlayingBGM m_CurrentPlayingBGM;
};

} // namespace Corvane::Template
