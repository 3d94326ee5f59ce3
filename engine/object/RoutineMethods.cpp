/*
 * Starts and stops routines on a behaviour by method name. Start tries the factories registered
 * under the name until one accepts the behaviour, then notes owner, name and handle in a shared
 * list that Stop searches. The reset hook empties that list and leaves the registrations alone.
 */
#include "engine/object/RoutineMethods.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/runtime/FrameSystems.h"

namespace engine {
namespace {

struct Started {
    Ref<Behaviour> owner;
    std::string name;
    RoutineHandle handle;
};

// A multimap, since unrelated behaviour types may register the same name; equal keys keep
// insertion order, so the earliest registration that accepts the behaviour wins.
std::multimap<std::string, RoutineMethods::Factory>& Factories() {
    static std::multimap<std::string, RoutineMethods::Factory> factories;
    return factories;
}

std::vector<Started>& StartedByName() {
    static std::vector<Started> started = [] {
        // Registered once, on first use. The hook calls StartedByName again, so it must not run
        // before this initializer has returned.
        OnEngineReset([] { StartedByName().clear(); });
        return std::vector<Started>{};
    }();
    return started;
}

} // namespace

void RoutineMethods::Register(const std::string& methodName, Factory factory) {
    Factories().emplace(methodName, std::move(factory));
}

RoutineHandle RoutineMethods::Start(Behaviour& behaviour, const std::string& methodName) {
    auto& started = StartedByName();
    // Entries of behaviours with no routine left running are over.
    std::erase_if(started, [](const Started& s) { return !s.owner || s.owner->runningRoutineCount() == 0; });
    const auto [first, last] = Factories().equal_range(methodName);
    for (auto it = first; it != last; ++it) {
        Routine routine;
        if (!it->second(behaviour, routine)) continue;
        const RoutineHandle handle = behaviour.StartRoutine(std::move(routine));
        if (handle) started.push_back({Ref<Behaviour>(behaviour), methodName, handle});
        return handle;
    }
    Log::Error("Routine '" + methodName + "' couldn't be started: " + behaviour.TypeName() +
               " has no routine method of that name");
    return {};
}

void RoutineMethods::Stop(Behaviour& behaviour, const std::string& methodName) {
    auto& started = StartedByName();
    // Handles are collected first and stopped after the erase, so nothing that StopRoutine sets
    // off can change the list while it is being walked.
    std::vector<RoutineHandle> handles;
    std::erase_if(started, [&](const Started& s) {
        const bool match = s.owner.get() == &behaviour && s.name == methodName;
        if (match) handles.push_back(s.handle);
        return match || !s.owner;
    });
    for (const RoutineHandle& h : handles)
        behaviour.StopRoutine(h);
}

} // namespace engine
