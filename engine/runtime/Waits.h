#pragma once
#include <functional>
#include <utility>

namespace engine {

// What a routine can wait for. Wait objects only describe the wait: every yield times itself, so one
// object (usually held by std::shared_ptr and cached) can be yielded by many routines at once.

// The next frame's routine phase.
struct NextFrame {};

// Seconds of scaled game time: resumes at the first routine phase where Time::time() >= start + seconds.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) noexcept : m_Seconds(seconds) {}
    float seconds() const noexcept { return m_Seconds; }

private:
    float m_Seconds;
};

// Seconds of unscaled real time (Time::realtimeSinceStartup), independent of the time scale.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) noexcept : m_Seconds(seconds) {}
    float seconds() const noexcept { return m_Seconds; }

private:
    float m_Seconds;
};

// Resumes once the predicate returns true; tested when yielded, then once per frame in the routine phase.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    bool Test() const { return m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};

// Resumes once the predicate returns false; tested like WaitUntil.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    bool Test() const { return m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};

// The end of the current frame (after rendering), or of the next one when yielded at that point.
struct WaitForEndOfFrame {};

// The next physics step, after its FixedUpdate calls.
struct WaitForFixedUpdate {};

} // namespace engine
