#pragma once
#include <chrono>
#include <functional>

namespace engine {

// Holds a real-time run to one frame per frame length instead of running frames back to back.
// Frames are due at start + n x length, so small oversleeps do not add up; a run that falls more than
// a frame behind (a long load, a stopped process) starts counting again from now rather than running
// the missed frames in a burst.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    struct Clocks {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };
    static Clocks SystemClocks();

    explicit FramePacer(double frameSeconds, Clocks clocks = SystemClocks());

    // After a frame: waits until the next one is due.
    void WaitForNextFrame();

private:
    Clock::duration m_Length;
    Clocks m_Clocks;
    Clock::time_point m_Next;
};

} // namespace engine
