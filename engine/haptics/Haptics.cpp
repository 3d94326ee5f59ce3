/*
 * Checks haptic calls and appends those that pass to a static record. Set-up, release, stop and
 * the switch itself need only a supported device, while presets, effects and clip settings also
 * need the global switch on. Support, switch and record are shared by the whole process until a
 * reset.
 */
#include "engine/haptics/Haptics.h"

#include "engine/runtime/FrameSystems.h"

#include <algorithm>

namespace engine {

void Haptics::hapticsEnabled(bool on) {
    // The switch changes even on an unsupported device; only the record is left out.
    s_Enabled = on;
    if (s_Supported) Record({HapticCallKind::SetEnabled, -1, 0, 0, 0, on});
}

void Haptics::InitializeController() {
    if (s_Supported) Record({HapticCallKind::InitializeController});
}

void Haptics::InitializeNative() {
    if (!s_Supported) return;
    s_Native = true;
    Record({HapticCallKind::InitializeNative});
}

void Haptics::ReleaseNative() {
    if (!s_Supported) return;
    s_Native = false;
    Record({HapticCallKind::ReleaseNative});
}

void Haptics::PlayPreset(int preset) {
    if (!Playable() || preset < 0 || preset > 8) return;
    Record({HapticCallKind::Preset, preset});
}

void Haptics::PlayEmphasis(float amplitude, float frequency) {
    if (!Playable()) return;
    Record(
        {HapticCallKind::Emphasis, -1, std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f)});
}

void Haptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
    if (!Playable() || durationSeconds <= 0.0f) return;
    Record({HapticCallKind::Constant, -1, std::clamp(amplitude, 0.0f, 1.0f),
            std::clamp(frequency, 0.0f, 1.0f), durationSeconds});
}

void Haptics::SetClipLevel(float level) {
    // The level goes into the amplitude slot as given, without the clamp to 0..1 that the effects
    // use.
    if (Playable()) Record({HapticCallKind::ClipLevel, -1, level});
}

void Haptics::SetClipFrequencyShift(float shift) {
    // The shift travels in the frequency slot, also unclamped.
    if (Playable()) Record({HapticCallKind::ClipFrequencyShift, -1, 0.0f, shift});
}

void Haptics::Stop() {
    // Does not ask for the global switch, so a stop is recorded while haptics are off.
    if (s_Supported) Record({HapticCallKind::Stop});
}

void Haptics::Reset() {
    s_Supported = false;
    s_Enabled = true;
    s_Native = false;
    s_Calls.clear();
}

void EnsureHapticsSystem() {
    static const bool installed = [] {
        OnEngineReset([] { Haptics::Reset(); });
        return true;
    }();
    (void)installed;
}

} // namespace engine
