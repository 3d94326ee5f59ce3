#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Ref.h"

#include <string>

namespace Corvane {

// Keeps the music and effects switches and volumes in the preference store (under playerPrefPrefix
// followed by "_BGM_ON", "_FX_ON", "_BGM_VOL", "_FX_VOL") and writes them to the mixer's exposed
// volumes in decibels. A channel that is off reads 0 and sits at -80 dB.
class MixerVolumeControl : public engine::DataAsset {
public:
    static constexpr const char* k_BGMParameter = "BGM_Volume";
    static constexpr const char* k_FXParameter = "FX_Volume";
    static constexpr const char* k_ImpactParameter = "IMP_Volume";

    engine::Ref<engine::AudioMixer> mixer;
    std::string playerPrefPrefix = "AudioPreference_";

    bool IsBGMEnabled() const;
    void IsBGMEnabled(bool value);
    bool IsFXEnabled() const;
    void IsFXEnabled(bool value);
    // 0 while the channel is off; a write while it is off is not stored.
    float BGMVol() const;
    void BGMVol(float value);
    float FXVol() const;
    void FXVol(float value);

    // 20 log10 of the volume clamped to [0.0001, 1].
    static float LinearToLogVolume(float volume);
    // Writes the three exposed volumes (the impact group follows the effects volume).
    void UpdateMixer();

    static void Reflect(engine::TypeBuilder<MixerVolumeControl>& t);

protected:
    void OnEnable() override { UpdateMixer(); }

private:
    std::string Key(const char* suffix) const { return playerPrefPrefix + suffix; }
};

} // namespace Corvane
