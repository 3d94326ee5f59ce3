/*
 * Keeps the engine's per-frame systems in one vector sorted by phase, then order, then
 * registration. Add inserts at the sorted place and Remove erases by id, while Run finds where its
 * phase begins and walks on until another phase starts. Engine reset callbacks sit in a list of
 * their own and run in the order they were registered.
 */
#include "engine/runtime/FrameSystems.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace engine {
namespace {

struct System {
    FrameSystems::SystemId id;
    FramePhase phase;
    std::string name;
    std::function<void()> run;
    int order;
};

struct SystemsState {
    std::vector<System> systems;
    FrameSystems::SystemId nextId = 1;
};

// A function-local static is built on first use, so static initialisers elsewhere can already
// register systems.
SystemsState& State() {
    static SystemsState state;
    return state;
}

std::vector<std::function<void()>>& ResetCallbacks() {
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

} // namespace

FrameSystems::SystemId FrameSystems::Add(FramePhase phase, std::string name, std::function<void()> run,
                                         int order) {
    SystemsState& state = State();
    const SystemId id = state.nextId++;
    System system{id, phase, std::move(name), std::move(run), order};
    // upper_bound lands after entries with the same phase and order, which keeps equal orders in
    // registration order. With orders 0, 0, 5 in a phase, a new 0 becomes the third.
    auto at = std::upper_bound(state.systems.begin(), state.systems.end(), system,
                               [](const System& a, const System& b) {
                                   return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
                               });
    state.systems.insert(at, std::move(system));
    return id;
}

void FrameSystems::Remove(SystemId id) {
    auto& systems = State().systems;
    // remove_if keeps the remaining systems in their order, so the list stays sorted; an unknown
    // id changes nothing.
    systems.erase(
        std::remove_if(systems.begin(), systems.end(), [id](const System& s) { return s.id == id; }),
        systems.end());
}

void FrameSystems::Run(FramePhase phase) {
    const auto& systems = State().systems;
    // The list stays sorted by phase, also while a system adds or removes systems: the phase's systems
    // are one run of it, found by a binary search.
    const auto first = std::lower_bound(systems.begin(), systems.end(), phase,
                                        [](const System& s, FramePhase p) { return s.phase < p; });
    for (auto i = static_cast<std::size_t>(first - systems.begin()); i < systems.size(); ++i) {
        if (systems[i].phase != phase) {
            break;
        }
        try {
            systems[i].run();
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception,
                       ErrorKind(e) + ": " + e.what() + " (in system \"" + systems[i].name + "\")");
        } catch (...) {
            Log::Write(LogLevel::Exception, "Unknown exception (in system \"" + systems[i].name + "\")");
        }
    }
}

int FrameSystems::count(FramePhase phase) {
    return static_cast<int>(std::count_if(State().systems.begin(), State().systems.end(),
                                          [phase](const System& s) { return s.phase == phase; }));
}

void OnEngineReset(std::function<void()> callback) {
    ResetCallbacks().push_back(std::move(callback));
}

void detail::RunEngineResetCallbacks() {
    // Iterates over a copy, so a callback may register another one; that one first runs at the
    // next reset.
    const auto callbacks = ResetCallbacks();
    for (const auto& callback : callbacks) {
        callback();
    }
}

} // namespace engine
