#pragma once
#include <cstdint>

namespace engine {

// The clocks of the frame loop. Scaled time advances by the frame's delta (clamped to
// maximumDeltaTime) times timeScale; inside a physics step deltaTime is fixedDeltaTime and time is
// fixedTime. Headless, every frame lasts exactly the player's frame delta of real time.
class Time {
public:
    static float deltaTime() noexcept;
    static float unscaledDeltaTime() noexcept;
    static float time() noexcept;
    static float unscaledTime() noexcept;
    static float realtimeSinceStartup() noexcept;
    // Scaled time since the last scene load was applied.
    static float timeSinceLevelLoad() noexcept;
    static float fixedDeltaTime() noexcept;
    // Values not above 0 are refused with an error log.
    static void fixedDeltaTime(float value);
    static float fixedTime() noexcept;
    static float fixedUnscaledTime() noexcept;
    static float maximumDeltaTime() noexcept;
    static void maximumDeltaTime(float value);
    static float timeScale() noexcept;
    // Negative or non-finite values are refused with an error log.
    static void timeScale(float value);
    static int frameCount() noexcept;
    static bool inFixedTimeStep() noexcept;
    // -1: as fast as the backend allows (headless ignores it: frames last the configured delta).
    static int targetFrameRate() noexcept;
    static void targetFrameRate(int value);
    static int vSyncCount() noexcept;
    static void vSyncCount(int value);

    // Precise clocks for the engine's own comparisons (routine waits, delayed destroys).
    static double timeAsDouble() noexcept;
    static double unscaledTimeAsDouble() noexcept;
    static double realtimeAsDouble() noexcept;
};

namespace detail {

// The frame loop's side of the clocks.
struct TimeControl {
    // Phase (a): a new frame of `unscaledDelta` seconds of real time.
    static void BeginFrame(double unscaledDelta);
    // True while another physics step is due this frame; advances fixed time when it is.
    static bool BeginFixedStep();
    static void EndFixedStep();
    static std::uint64_t fixedStepCount() noexcept;
    static void MarkLevelLoad();
    static void Reset();
};

} // namespace detail

} // namespace engine
