/*
 * Runs coroutines on behaviours, each held in a record that owns it. Start runs the first step at
 * once; Step resumes the innermost coroutine until the routine ends, fails, is stopped or yields a
 * wait that is not over yet, which Park then counts and stamps. Each phase calls Scan, which asks
 * Ready about the waiting records and steps those that are due. Ended records are only marked, and
 * Compact erases them when no scan is in progress.
 */
#include "engine/object/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Lifecycle.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <vector>

namespace engine::detail {
namespace {

// Slack for rounding in the clocks: with due at 1.5, a clock of 1.4999995 already counts as
// reached instead of costing another frame.
constexpr double k_Epsilon = 1e-6;

enum class Phase { Frame, EndOfFrame, FixedStep };

// The clocks as they stand during a scan, read once per scan rather than once per routine.
struct Clocks {
    int frame;
    std::uint64_t step;
    double time;
    double realtime;

    static Clocks Now() {
        return {Time::frameCount(), TimeControl::fixedStepCount(), Time::timeAsDouble(),
                Time::realtimeAsDouble()};
    }
};

struct SchedulerState {
    // Each record is its own allocation, so pointers and references to it stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<RoutineRecord>> records;
    std::uint64_t nextId = 1;
    // Counts the scans of all phases, including those that find nobody waiting.
    std::uint64_t tick = 0;
    // Depth of nested scans; while it is above zero no record may be erased.
    int scanning = 0;
    bool needsCompact = false;
    Clocks clocks{};
    // Waiting routines per wait kind, so a phase with nobody waiting for it costs nothing.
    int parked[static_cast<int>(WaitKind::Nested) + 1] = {};
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// Clocks of the scan in progress; a step outside a scan (StartRoutine) reads them fresh, since the
// step itself may run at any point of the frame.
const Clocks& CurrentClocks(Clocks& fresh) {
    const SchedulerState& state = State();
    if (state.scanning > 0) {
        return state.clocks;
    }
    fresh = Clocks::Now();
    return fresh;
}

// Takes the record out of its wait count. The None check lets both Step and Retire call it without
// counting down twice.
void Unpark(RoutineRecord& r) {
    if (r.parked != WaitKind::None) {
        --State().parked[static_cast<int>(r.parked)];
        r.parked = WaitKind::None;
    }
}

// Stamps the moment of the yield, which Ready compares with the current clocks. At time 2.0, a
// wait of 0.5 seconds sets due to 2.5.
void Park(RoutineRecord& r, const WaitState& wait) {
    r.parked = wait.kind;
    ++State().parked[static_cast<int>(wait.kind)];
    Clocks fresh;
    const Clocks& clocks = CurrentClocks(fresh);
    r.yieldFrame = clocks.frame;
    r.yieldTick = State().tick;
    r.yieldStep = clocks.step;
    if (wait.kind == WaitKind::Seconds) {
        r.due = clocks.time + wait.seconds;
    } else if (wait.kind == WaitKind::Realtime) {
        r.due = clocks.realtime + wait.seconds;
    }
}

// Whether a wait that was just yielded is already over (predicates and async operations are tested
// when yielded). Throws what a predicate throws.
bool ReadyAtOnce(const WaitState& wait) {
    switch (wait.kind) {
    case WaitKind::Until:
        return wait.until->Test();
    case WaitKind::While:
        return !wait.whileWait->Test();
    case WaitKind::Async:
        return wait.operation->isDone();
    default:
        return false;
    }
}

bool Ready(const RoutineRecord& r, Phase phase, const Clocks& clocks) {
    const WaitState& wait = r.leaf.promise().wait;
    switch (wait.kind) {
    case WaitKind::EndOfFrame:
        // Needs a later scan than the one it was parked in: parked at tick 6 it is due at tick 7,
        // parked during tick 7 it is not.
        return phase == Phase::EndOfFrame && r.yieldTick < State().tick;
    case WaitKind::FixedStep:
        return phase == Phase::FixedStep && r.yieldStep < clocks.step;
    default:
        break;
    }
    // The remaining kinds end only in the frame phase of a later frame, so even a wait of zero
    // seconds lasts until the next frame.
    if (phase != Phase::Frame || r.yieldFrame >= clocks.frame) {
        return false;
    }
    switch (wait.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        return clocks.time + k_Epsilon >= r.due;
    case WaitKind::Realtime:
        return clocks.realtime + k_Epsilon >= r.due;
    case WaitKind::Until:
        return wait.until->Test();
    case WaitKind::While:
        return !wait.whileWait->Test();
    case WaitKind::Async:
        return wait.operation->isDone();
    default:
        return false;
    }
}

// Ends a record once and destroys its coroutine. The coroutine must not be executing, which is why
// Stop and StopAll only flag a running record and leave this call to Step.
void Retire(RoutineRecord& r) {
    if (r.ended) {
        return;
    }
    r.ended = true;
    Unpark(r);
    if (r.owner != nullptr) {
        auto& list = LifecycleAccess::RoutinesOf(*r.owner);
        list.erase(std::remove(list.begin(), list.end(), &r), list.end());
    }
    // The leaf only points into frames that the root keeps alive, so it is cleared before the root
    // goes.
    r.leaf = {};
    r.root = Routine();
    State().needsCompact = true;
}

// Only flags the record; the caller retires it. An exception in a nested routine ends the whole
// chain, and the outer routines are not resumed to catch it.
void Fail(RoutineRecord& r, const std::exception_ptr& error) {
    if (r.owner != nullptr) {
        LifecycleAccess::ReportException(*r.owner, "routine", error);
    }
    r.stopped = true;
}

// Resumes the innermost routine and follows nesting: a nested routine's first step runs at once, and
// the outer resumes at once when the inner ends.
void Step(RoutineRecord& r) {
    Unpark(r);
    // While this is set, Stop does not destroy the coroutine and Scan does not resume it again.
    r.running = true;
    for (;;) {
        Routine::Handle handle = r.leaf;
        handle.resume();
        Routine::promise_type& promise = handle.promise();
        if (promise.error) {
            Fail(r, promise.error);
            break;
        }
        if (r.stopped) {
            break;
        }
        if (handle.done()) {
            if (Routine::Handle parent = promise.parent) {
                // If A waits for B and B ends, the leaf returns to A before A drops B, and the
                // loop resumes A within this same step.
                r.leaf = parent;
                parent.promise().DropChild();
                continue;
            }
            r.stopped = true;
            break;
        }
        const WaitState& wait = promise.wait;
        if (wait.kind == WaitKind::Nested) {
            // The link back to the outer routine is set here, so that the end of the child can
            // find it.
            promise.child.promise().parent = handle;
            r.leaf = promise.child;
            continue;
        }
        try {
            // An Until whose predicate already holds costs no frame: the loop resumes the same
            // routine.
            if (ReadyAtOnce(wait)) {
                continue;
            }
        } catch (...) {
            Fail(r, std::current_exception());
            break;
        }
        Park(r, wait);
        break;
    }
    r.running = false;
    // Carries out a stop requested while the coroutine was executing, now that it is suspended or
    // done. If the routine was parked just before, Retire also takes it out of the count.
    if (r.stopped) {
        Retire(r);
    }
}

void Compact() {
    SchedulerState& state = State();
    // Erasing during a scan would shift the indexes and free records still in use there.
    if (state.scanning > 0 || !state.needsCompact) {
        return;
    }
    auto& records = state.records;
    records.erase(std::remove_if(records.begin(), records.end(), [](const auto& r) { return r->ended; }),
                  records.end());
    state.needsCompact = false;
}

bool AnyWaitingFor(Phase phase) {
    const int* parked = State().parked;
    switch (phase) {
    case Phase::EndOfFrame:
        return parked[static_cast<int>(WaitKind::EndOfFrame)] > 0;
    case Phase::FixedStep:
        return parked[static_cast<int>(WaitKind::FixedStep)] > 0;
    case Phase::Frame:
        break;
    }
    // Must list every kind that Ready accepts in the frame phase; a kind left out would never be
    // scanned for when nothing else is waiting.
    for (WaitKind kind : {WaitKind::NextFrame, WaitKind::Seconds, WaitKind::Realtime, WaitKind::Until,
                          WaitKind::While, WaitKind::Async}) {
        if (parked[static_cast<int>(kind)] > 0) {
            return true;
        }
    }
    return false;
}

void Scan(Phase phase) {
    SchedulerState& state = State();
    ++state.tick;
    if (!AnyWaitingFor(phase)) {
        Compact();
        return;
    }
    // Kept so that a scan begun inside another one gives the outer scan its clocks back.
    const Clocks outer = state.clocks;
    state.clocks = Clocks::Now();
    ++state.scanning;
    // Fixed before the loop: routines started during the scan land beyond it, have already had
    // their first step, and wait for a later scan.
    const std::size_t count = state.records.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& r = *state.records[i];
        if (r.ended || r.running || r.stopped) {
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(r, phase, state.clocks);
        } catch (...) {
            Fail(r, std::current_exception());
            Retire(r);
            continue;
        }
        if (ready) {
            Step(r);
        }
    }
    --state.scanning;
    state.clocks = outer;
    Compact();
}

} // namespace

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!owner.isAttached()) {
        Log::Error("Cannot start a routine on a behaviour that is not on a scene object yet");
        return {};
    }
    const SceneObject& object = owner.sceneObject();
    if (!owner.IsAlive() || object.isBeingDestroyed()) {
        Log::Error("Cannot start a routine on \"" + owner.name() + "\": the behaviour has been destroyed");
        return {};
    }
    if (!object.activeInHierarchy()) {
        Log::Error("Cannot start a routine on \"" + owner.name() + "\": the object is inactive");
        return {};
    }
    if (!routine) {
        Log::Error("Cannot start an empty routine on \"" + owner.name() + "\"");
        return {};
    }
    SchedulerState& state = State();
    auto record = std::make_unique<RoutineRecord>();
    RoutineRecord& r = *record;
    r.owner = &owner;
    r.id = state.nextId++;
    r.leaf = routine.handle();
    r.root = std::move(routine);
    // Listed here and with the owner before the first step, so that step can already stop its own
    // routine.
    state.records.push_back(std::move(record));
    LifecycleAccess::RoutinesOf(owner).push_back(&r);
    const RoutineHandle handle(r.id);
    Step(r);
    return handle;
}

void RoutineScheduler::Stop(Behaviour& owner, const RoutineHandle& handle) {
    if (!handle) {
        return;
    }
    for (RoutineRecord* r : LifecycleAccess::RoutinesOf(owner)) {
        if (r->id == handle.id()) {
            r->stopped = true;
            if (!r->running) {
                Retire(*r);
            }
            // Retire has just erased from the list being walked, so the loop must not go on.
            return;
        }
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    auto& list = LifecycleAccess::RoutinesOf(owner);
    // Runs backwards because Retire erases entry i, which moves only entries already visited: with
    // three routines the order is 2, 1, 0.
    for (std::size_t i = list.size(); i-- > 0;) {
        RoutineRecord& r = *list[i];
        r.stopped = true;
        if (!r.running) {
            Retire(r);
        }
    }
}

void RoutineScheduler::RunFramePhase() {
    Scan(Phase::Frame);
}
void RoutineScheduler::RunEndOfFrame() {
    Scan(Phase::EndOfFrame);
}
void RoutineScheduler::RunFixedStep() {
    Scan(Phase::FixedStep);
}

int RoutineScheduler::runningCount() noexcept {
    int count = 0;
    for (const auto& r : State().records) {
        // Ended records may still await Compact, so the size of the list would count too many.
        count += r->ended ? 0 : 1;
    }
    return count;
}

void RoutineScheduler::Reset() {
    SchedulerState& state = State();
    // Moved out before the state is replaced, so code run by coroutine destructors finds an empty
    // scheduler instead of a half-cleared list.
    std::vector<std::unique_ptr<RoutineRecord>> records = std::move(state.records);
    state = SchedulerState{};
    for (auto& r : records) {
        r->owner = nullptr;
        r->leaf = {};
    }
    records.clear();
}

} // namespace engine::detail
