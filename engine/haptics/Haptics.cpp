#include "engine/haptics/Haptics.h"

#include <algorithm>

namespace engine {

void Haptics::hapticsEnabled(bool on) {
    enabled_ = on;
    if (supported_) Record({HapticCallKind::SetEnabled, -1, 0, 0, 0, on});
}

void Haptics::InitializeController() {
    if (supported_) Record({HapticCallKind::InitializeController});
}

void Haptics::InitializeNative() {
    if (!supported_) return;
    native_ = true;
    Record({HapticCallKind::InitializeNative});
}

void Haptics::ReleaseNative() {
    if (!supported_) return;
    native_ = false;
    Record({HapticCallKind::ReleaseNative});
}

void Haptics::PlayPreset(int preset) {
    if (!Playable() || preset < 0 || preset > 8) return;
    Record({HapticCallKind::Preset, preset});
}

void Haptics::PlayEmphasis(float amplitude, float frequency) {
    if (!Playable()) return;
    Record({HapticCallKind::Emphasis, -1, std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f)});
}

void Haptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
    if (!Playable() || durationSeconds <= 0.0f) return;
    Record({HapticCallKind::Constant, -1, std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f),
            durationSeconds});
}

void Haptics::SetClipLevel(float level) {
    if (Playable()) Record({HapticCallKind::ClipLevel, -1, level});
}

void Haptics::SetClipFrequencyShift(float shift) {
    if (Playable()) Record({HapticCallKind::ClipFrequencyShift, -1, 0.0f, shift});
}

void Haptics::Stop() {
    if (supported_) Record({HapticCallKind::Stop});
}

void Haptics::Reset() {
    supported_ = false;
    enabled_ = true;
    native_ = false;
    calls_.clear();
}

}  // namespace engine
