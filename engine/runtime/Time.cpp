/*
 * Advances the frame loop's clocks in one shared state and answers reads from it. BeginFrame moves
 * the real, unscaled and scaled clocks once; BeginFixedStep is then called until it returns false,
 * with EndFixedStep after each true, so that fixed time catches up with scaled time. Between those
 * two calls the delta and scaled-time getters answer with fixed values. Totals are kept as doubles
 * and narrowed only by the float getters.
 */
#include "engine/runtime/Time.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Clock comparisons allow for the rounding of summed frame deltas.
constexpr double k_Epsilon = 1e-6;

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    double fixedUnscaledTime = 0.0;
    double levelLoadTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    bool inFixedStep = false;
    std::uint64_t fixedSteps = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

float Time::deltaTime() noexcept {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() noexcept {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.unscaledDeltaTime;
}
float Time::time() noexcept {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() noexcept {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() noexcept {
    return static_cast<float>(State().realtime);
}
float Time::timeSinceLevelLoad() noexcept {
    // Measured on the frame's scaled clock even inside a fixed step, where time() would give fixed
    // time.
    return static_cast<float>(State().time - State().levelLoadTime);
}
float Time::fixedDeltaTime() noexcept {
    return State().fixedDeltaTime;
}
void Time::fixedDeltaTime(float value) {
    // The negated test also refuses NaN, which fails every comparison. A step of zero would keep
    // BeginFixedStep returning true without end.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("Time.fixedDeltaTime must be a positive number of seconds; " + std::to_string(value) +
                   " was refused");
        return;
    }
    State().fixedDeltaTime = value;
}
float Time::fixedTime() noexcept {
    return static_cast<float>(State().fixedTime);
}
float Time::fixedUnscaledTime() noexcept {
    return static_cast<float>(State().fixedUnscaledTime);
}
float Time::maximumDeltaTime() noexcept {
    return State().maximumDeltaTime;
}
void Time::maximumDeltaTime(float value) {
    // NaN is refused here too, while infinity is accepted and turns the clamp off.
    if (!(value > 0.0f)) {
        Log::Error("Time.maximumDeltaTime must be positive; " + std::to_string(value) + " was refused");
        return;
    }
    State().maximumDeltaTime = value;
}
float Time::timeScale() noexcept {
    return State().timeScale;
}
void Time::timeScale(float value) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Log::Error("Time.timeScale must be zero or positive; " + std::to_string(value) + " was refused");
        return;
    }
    State().timeScale = value;
}
int Time::frameCount() noexcept {
    return State().frameCount;
}
bool Time::inFixedTimeStep() noexcept {
    return State().inFixedStep;
}
int Time::targetFrameRate() noexcept {
    return State().targetFrameRate;
}
void Time::targetFrameRate(int value) {
    State().targetFrameRate = value <= 0 ? -1 : value;
}
int Time::vSyncCount() noexcept {
    return State().vSyncCount;
}
void Time::vSyncCount(int value) {
    State().vSyncCount = std::clamp(value, 0, 4);
}
double Time::timeAsDouble() noexcept {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}
double Time::unscaledTimeAsDouble() noexcept {
    return State().unscaledTime;
}
double Time::realtimeAsDouble() noexcept {
    return State().realtime;
}

void detail::TimeControl::BeginFrame(double unscaledDelta) {
    TimeState& s = State();
    unscaledDelta = std::max(0.0, unscaledDelta);
    // The clamp touches scaled time only. With a maximum of 1/3 and a timeScale of 0.5, a frame of
    // 1 s adds 1 s to the real and unscaled clocks but about 0.167 s to time.
    const double clamped = std::min(unscaledDelta, static_cast<double>(s.maximumDeltaTime));
    const double scaled = clamped * s.timeScale;
    ++s.frameCount;
    s.realtime += unscaledDelta;
    s.unscaledTime += unscaledDelta;
    s.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    s.deltaTime = static_cast<float>(scaled);
    s.time += scaled;
}

bool detail::TimeControl::BeginFixedStep() {
    TimeState& s = State();
    // With steps of 0.02 and time at 0.05, steps run to 0.02 and 0.04; 0.06 lies beyond, so the
    // remaining 0.01 carries over to the next frame. The epsilon lets a step run when rounding
    // leaves time just short of it.
    if (s.fixedTime + s.fixedDeltaTime > s.time + k_Epsilon) {
        return false;
    }
    s.fixedTime += s.fixedDeltaTime;
    // Copied rather than summed, so all steps of one frame share the same value.
    s.fixedUnscaledTime = s.unscaledTime;
    s.inFixedStep = true;
    ++s.fixedSteps;
    return true;
}

void detail::TimeControl::EndFixedStep() {
    State().inFixedStep = false;
}

std::uint64_t detail::TimeControl::fixedStepCount() noexcept {
    return State().fixedSteps;
}

void detail::TimeControl::MarkLevelLoad() {
    State().levelLoadTime = State().time;
}

void detail::TimeControl::Reset() {
    // Settings such as timeScale and fixedDeltaTime return to their defaults along with the
    // clocks.
    State() = TimeState{};
}

} // namespace engine
