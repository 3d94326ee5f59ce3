#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Waits.h"

#include <functional>
#include <memory>

namespace Corvane {

// Builders of the routines the game waits, delays, ticks and interpolates with. Each returns a new
// routine, not yet started: start it on a component (StartRoutine) and stop it there. Durations are in
// scaled game time unless real time is asked for.
class CommonRoutine {
public:
    CommonRoutine() = delete;

    // Calls back with elapsed / duration: 0 in the first step, then once per frame with the scaled
    // frame time added, then exactly 1 in the step where elapsed reaches the duration (after that
    // step's own value, which may pass 1). A duration of 0 or less calls back twice at once (0 / duration,
    // then 1).
    static engine::Routine LerpFactor(float duration, std::function<void(float)> callback);
    // A LerpFactor whose every factor is evaluated through the curve before it is passed on.
    static engine::Routine LerpAnimation(float duration, engine::AnimationCurve timeCurve,
                                         std::function<void(float)> callback);
    // Waits `time` seconds (real time when waitInRealtime), then calls back once.
    static engine::Routine Delay(float time, bool waitInRealtime, std::function<void()> callback);
    // Ticks 0 at once, then 1, 2, ... every `interval` seconds; the stop condition is tested right after
    // each tick and ends the routine when true. A tick whose wait has begun is always delivered.
    static engine::Routine Interval(float interval, bool waitInRealtime, std::function<bool()> stopCondition,
                                    std::function<void(int)> callback);
    // Runs the routine nested to its end (an empty one waits one frame), then calls back.
    static engine::Routine Wait(engine::Routine routine, std::function<void()> callback);
    // Waits until the predicate holds (tested once per frame), then calls back when a callback is given.
    static engine::Routine WaitUntil(std::function<bool()> predicate, std::function<void()> callback = {});

    // Shared wait objects, made once and handed to every caller.
    static const std::shared_ptr<const engine::WaitForEndOfFrame>& EndOfFrame();
    static const std::shared_ptr<const engine::WaitForFixedUpdate>& PhysicsStep();
    // The cached scaled-time wait for exactly this duration (compared as exact floats); the cache only
    // grows.
    static std::shared_ptr<const engine::WaitForSeconds> GetWaitForSeconds(float seconds);
    static std::size_t cachedWaitCount();
};

} // namespace Corvane
