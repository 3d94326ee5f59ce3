#include "engine/runtime/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

namespace {

// A clock that moves only when the test says: by the work of each frame, and by the pacer's sleeps.
struct FakeClock {
    Clock::time_point now{};
    std::vector<Clock::duration> sleptUntil; // relative to the start

    FramePacer::Clocks clocks() {
        return {[this] { return now; },
                [this](Clock::time_point until) {
                    sleptUntil.push_back(until - Clock::time_point{});
                    if (until > now) now = until;
                }};
    }
};

} // namespace

TEST(FramePacer, HoldsEachFrameToItsSlotAndNeverBurstsAfterAStall) {
    const struct {
        const char* name;
        std::vector<Clock::duration> work; // time each frame takes before the pacer is asked
        std::vector<Clock::duration> sleeps;
    } cases[] = {
        {"quick frames wait for their slot", {1ms, 2ms, 3ms}, {10ms, 20ms, 30ms}},
        // An oversleep or a slow frame within one slot is made up by the next wait.
        {"a slow frame is caught up", {1ms, 14ms, 1ms}, {10ms, 30ms}},
        // 35 ms behind at 55 ms: the missed frames are not run back to back; slots count from 55 ms.
        {"a stall restarts the count", {1ms, 45ms, 1ms}, {10ms, 65ms}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        FramePacer pacer(0.010, clock.clocks());
        for (const auto work : c.work) {
            clock.now += work;
            pacer.WaitForNextFrame();
        }
        EXPECT_EQ(clock.sleptUntil, c.sleeps);
    }
}
