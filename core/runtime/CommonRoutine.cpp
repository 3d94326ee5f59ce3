/*
 * Offers coroutines that call back over time, and shared wait objects for other coroutines to
 * yield. LerpAnimation feeds LerpFactor's factor through a curve, and Interval repeats Delay.
 * Callbacks are taken by value because the coroutines run on after the caller's arguments are
 * gone.
 */
#include "core/runtime/CommonRoutine.h"

#include "engine/runtime/Time.h"

#include <unordered_map>

namespace Corvane {

namespace {

// Wait objects keyed by their exact float length. There is no lock, so calls that reach the map
// must not overlap between threads.
std::unordered_map<float, std::shared_ptr<const engine::WaitForSeconds>>& TimeIntervals() {
    static std::unordered_map<float, std::shared_ptr<const engine::WaitForSeconds>> s_TimeInterval = [] {
        std::unordered_map<float, std::shared_ptr<const engine::WaitForSeconds>> cache;
        cache.reserve(100);
        return cache;
    }();
    return s_TimeInterval;
}

} // namespace

engine::Routine CommonRoutine::LerpFactor(float duration, std::function<void(float)> callback) {
    float t = 0.0f;
    callback(t / duration);
    while (t < duration) {
        co_yield engine::NextFrame{};
        t += engine::Time::deltaTime();
        callback(t / duration);
    }
    // With duration 1 and frames of 0.4 the calls so far gave 0, 0.4, 0.8 and 1.2; this one ends
    // on exactly 1.
    callback(1.0f);
}

engine::Routine CommonRoutine::LerpAnimation(float duration, engine::AnimationCurve timeCurve,
                                             std::function<void(float)> callback) {
    // Not a coroutine itself: the curve and callback move into the lambda, which LerpFactor's
    // frame then keeps.
    return LerpFactor(duration, [curve = std::move(timeCurve), callback = std::move(callback)](float factor) {
        callback(curve.Evaluate(factor));
    });
}

engine::Routine CommonRoutine::Delay(float time, bool waitInRealtime, std::function<void()> callback) {
    if (waitInRealtime)
        co_yield engine::WaitForSecondsRealtime(time);
    else
        co_yield engine::WaitForSeconds(time);
    callback();
}

engine::Routine CommonRoutine::Interval(float interval, bool waitInRealtime,
                                        std::function<bool()> stopCondition,
                                        std::function<void(int)> callback) {
    int count = 0;
    // The first call, with count 0, comes at once, before stopCondition is asked.
    callback(count);
    while (!stopCondition()) {
        ++count;
        // The condition is not asked again after the wait, so a stop during it still lets this
        // callback run. The lambda refers to count and callback in this frame, which must outlive
        // the Delay.
        co_yield Delay(interval, waitInRealtime, [&count, &callback] { callback(count); });
    }
}

engine::Routine CommonRoutine::Wait(engine::Routine routine, std::function<void()> callback) {
    co_yield std::move(routine);
    callback();
}

engine::Routine CommonRoutine::WaitUntil(std::function<bool()> predicate, std::function<void()> callback) {
    co_yield engine::WaitUntil(std::move(predicate));
    // An empty callback is accepted here; the other routines call theirs untested, and an empty
    // std::function throws.
    if (callback) callback();
}

const std::shared_ptr<const engine::WaitForEndOfFrame>& CommonRoutine::EndOfFrame() {
    static const std::shared_ptr<const engine::WaitForEndOfFrame> s_EndOfFrame =
        std::make_shared<const engine::WaitForEndOfFrame>();
    return s_EndOfFrame;
}

const std::shared_ptr<const engine::WaitForFixedUpdate>& CommonRoutine::PhysicsStep() {
    static const std::shared_ptr<const engine::WaitForFixedUpdate> s_PhysicsStep =
        std::make_shared<const engine::WaitForFixedUpdate>();
    return s_PhysicsStep;
}

// Equal lengths share one object, created on the first request and kept in the cache from then on.
std::shared_ptr<const engine::WaitForSeconds> CommonRoutine::GetWaitForSeconds(float seconds) {
    auto& cache = TimeIntervals();
    auto it = cache.find(seconds);
    if (it == cache.end())
        it = cache.emplace(seconds, std::make_shared<const engine::WaitForSeconds>(seconds)).first;
    return it->second;
}

std::size_t CommonRoutine::cachedWaitCount() {
    return TimeIntervals().size();
}

} // namespace Corvane
