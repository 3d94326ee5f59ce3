/*
 * Keeps one list of pending calls for all behaviours and runs those whose game time has come. Add
 * stamps each call with a due time and a running number; RunDue drops calls of dead owners, takes
 * the due ones out, sorts them and calls them. The list is unsorted between runs, so Cancel,
 * Pending and RunDue scan it whole or until a match.
 */
#include "engine/object/DelayedCalls.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Time.h"

namespace engine::detail {
namespace {

struct PendingCall {
    Ref<Behaviour> owner;
    // Lets Matches compare owners by number without going through the reference.
    int ownerId = 0;
    Delegate<void()> call;
    double due = 0.0;
    std::uint64_t order = 0;
};

// Game time counts as reached within a microsecond, as the engine's other clocks do.
constexpr double k_Tolerance = 1e-6;

std::vector<PendingCall>& Calls() {
    static std::vector<PendingCall> calls;
    return calls;
}

std::uint64_t& NextOrder() {
    static std::uint64_t next = 0;
    return next;
}

// A null call matches every call of the owner, which is how cancelling or asking for all of them
// works.
bool Matches(const PendingCall& p, const Behaviour& owner, const Delegate<void()>& call) {
    return p.ownerId == owner.GetInstanceID() && (!call || p.call == call);
}

void EnsureInstalled() {
    static const bool installed = [] {
        FrameSystems::Add(
            FramePhase::Tween, "Delayed calls", [] { DelayedCalls::RunDue(); }, -1000);
        OnEngineReset([] {
            // Pending calls and numbering both restart, so nothing scheduled earlier runs in a
            // fresh engine.
            Calls().clear();
            NextOrder() = 0;
        });
        return true;
    }();
    (void)installed;
}

} // namespace

void DelayedCalls::Add(Behaviour& owner, Delegate<void()> call, float seconds) {
    EnsureInstalled();
    if (!owner.IsAlive() || !call) return;
    // Negative delays count as zero: at time 5, a delay of -1 is due at 5 and a delay of 2 at 7.
    const double due = static_cast<double>(Time::time()) + std::max(0.0, static_cast<double>(seconds));
    Calls().push_back({Ref<Behaviour>(owner), owner.GetInstanceID(), std::move(call), due, NextOrder()++});
}

void DelayedCalls::Cancel(const Behaviour& owner, const Delegate<void()>& call) {
    std::erase_if(Calls(), [&](const PendingCall& p) { return Matches(p, owner, call); });
}

bool DelayedCalls::Pending(const Behaviour& owner, const Delegate<void()>& call) {
    return std::any_of(Calls().begin(), Calls().end(),
                       [&](const PendingCall& p) { return p.owner && Matches(p, owner, call); });
}

int DelayedCalls::pendingCount() {
    return static_cast<int>(
        std::count_if(Calls().begin(), Calls().end(), [](const PendingCall& p) { return bool(p.owner); }));
}

void DelayedCalls::RunDue() {
    auto& calls = Calls();
    std::erase_if(calls, [](const PendingCall& p) { return !p.owner; });
    const double now = static_cast<double>(Time::time()) + k_Tolerance;
    // Due calls move to a local list before any runs, so a call may schedule another without
    // disturbing the loop; even with zero delay, the new one waits for the next RunDue.
    std::vector<PendingCall> due;
    for (auto it = calls.begin(); it != calls.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = calls.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const PendingCall& a, const PendingCall& b) {
        // Equal due times fall back to the scheduling number, so the call added first runs first.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (PendingCall& p : due) {
        // An earlier call may have destroyed this owner.
        Behaviour* owner = p.owner.get();
        if (owner == nullptr) continue;
        try {
            p.call();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

} // namespace engine::detail
