#pragma once
#include <string>
#include <vector>

namespace engine {

enum class HapticCallKind {
    InitializeController,
    InitializeNative,
    ReleaseNative,
    Preset,
    Emphasis,
    Constant,
    ClipLevel,
    ClipFrequencyShift,
    Stop,
    SetEnabled,
};

// One call the game made to the device haptics, as recorded.
struct HapticCall {
    HapticCallKind kind;
    int preset = -1;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
    bool enabled = false;
};

// The device haptics backend. Headless it records every call that would reach the device; every
// call is a no-op (and records nothing) unless the device is supported. `isSupported` is the
// capability flag the backend reports; tests and the player configure it.
class Haptics {
public:
    static bool isSupported() { return s_Supported; }
    static void isSupported(bool s) { s_Supported = s; }
    // The global switch: while off, playing calls are recorded as nothing.
    static bool hapticsEnabled() { return s_Enabled; }
    static void hapticsEnabled(bool on);

    static void InitializeController();
    static void InitializeNative();
    static void ReleaseNative();
    static bool isNativeInitialized() { return s_Native; }
    // Presets 0..8; -1 (none) and anything else are ignored.
    static void PlayPreset(int preset);
    static void PlayEmphasis(float amplitude, float frequency);
    static void PlayConstant(float amplitude, float frequency, float durationSeconds);
    static void SetClipLevel(float level);
    static void SetClipFrequencyShift(float shift);
    static void Stop();

    static const std::vector<HapticCall>& calls() { return s_Calls; }
    static void ClearCalls() { s_Calls.clear(); }
    // Back to the boot state: unsupported, enabled, nothing recorded.
    static void Reset();

private:
    static bool Playable() { return s_Supported && s_Enabled; }
    static void Record(HapticCall c) { s_Calls.push_back(c); }

    static inline bool s_Supported = false;
    static inline bool s_Enabled = true;
    static inline bool s_Native = false;
    static inline std::vector<HapticCall> s_Calls;
};

// Resets the haptics record when the test world resets the engine; installed once per process.
void EnsureHapticsSystem();

} // namespace engine
