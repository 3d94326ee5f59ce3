/*
 * Turns stored switches and volumes into decibel levels on the mixer. The preference store holds
 * the state: each setter writes there first and then calls UpdateMixer, which reads the values
 * back through the getters. Without a mixer the settings are still stored.
 */
#include "services/audio/MixerVolumeControl.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <cmath>

namespace Corvane {

namespace {
// Appended to playerPrefPrefix: the default prefix gives "AudioPreference__BGM_ON", with two
// underscores.
constexpr const char* k_BGMOn = "_BGM_ON";
constexpr const char* k_FXOn = "_FX_ON";
constexpr const char* k_BGMVolume = "_BGM_VOL";
constexpr const char* k_FXVolume = "_FX_VOL";
} // namespace

bool MixerVolumeControl::IsBGMEnabled() const {
    return engine::Prefs::GetInt(Key(k_BGMOn), 1) != 0;
}

void MixerVolumeControl::IsBGMEnabled(bool value) {
    engine::Prefs::SetInt(Key(k_BGMOn), value ? 1 : 0);
    UpdateMixer();
}

bool MixerVolumeControl::IsFXEnabled() const {
    return engine::Prefs::GetInt(Key(k_FXOn), 1) != 0;
}

void MixerVolumeControl::IsFXEnabled(bool value) {
    engine::Prefs::SetInt(Key(k_FXOn), value ? 1 : 0);
    UpdateMixer();
}

float MixerVolumeControl::BGMVol() const {
    return IsBGMEnabled() ? engine::Prefs::GetFloat(Key(k_BGMVolume), 1.0f) : 0.0f;
}

void MixerVolumeControl::BGMVol(float value) {
    // Skipping the write while off keeps the last volume: with 0.6 stored, switching off reads 0
    // and switching on reads 0.6 again.
    if (IsBGMEnabled()) {
        engine::Prefs::SetFloat(Key(k_BGMVolume), value);
    }
    UpdateMixer();
}

float MixerVolumeControl::FXVol() const {
    return IsFXEnabled() ? engine::Prefs::GetFloat(Key(k_FXVolume), 1.0f) : 0.0f;
}

void MixerVolumeControl::FXVol(float value) {
    if (IsFXEnabled()) {
        engine::Prefs::SetFloat(Key(k_FXVolume), value);
    }
    UpdateMixer();
}

float MixerVolumeControl::LinearToLogVolume(float volume) {
    // The lower clamp keeps log10 away from zero: 0 becomes 0.0001 and gives -80 dB, 0.5 gives
    // about -6 dB, and 1 or more gives 0 dB.
    return 20.0f * std::log10(std::clamp(volume, 0.0001f, 1.0f));
}

void MixerVolumeControl::UpdateMixer() {
    if (!mixer) {
        return;
    }
    const float fx = LinearToLogVolume(FXVol());
    mixer->SetFloat(k_BGMParameter, LinearToLogVolume(BGMVol()));
    mixer->SetFloat(k_FXParameter, fx);
    mixer->SetFloat(k_ImpactParameter, fx);
}

void MixerVolumeControl::Reflect(engine::TypeBuilder<MixerVolumeControl>& t) {
    t.Base<engine::DataAsset>();
    t.Field("mixer", &MixerVolumeControl::mixer);
    t.Field("playerPrefPrefix", &MixerVolumeControl::playerPrefPrefix);
}

} // namespace Corvane
