/*
 * Takes tweens through two lists: Add puts them in m_Pending, and Update moves them to m_Running,
 * ticks them and sweeps out the dead. Kills, completions, queries and totals search both lists, so
 * a tween counts from the moment it is added. All of them skip tweens nested in a sequence, which
 * are reached through their owner. A kill only marks the tween; the lists shrink in Update or
 * Clear.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenSystem.h"

namespace engine {

TweenManager& TweenManager::Current() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    Reserve(1024);
}

void TweenManager::Reserve(std::size_t capacity) {
    m_Running.reserve(capacity);
    m_Pending.reserve(capacity);
}

// A tween already holding this manager is ignored, so adding it twice cannot make it tick twice
// per frame. Only the process-wide manager calls EnsureTweenSystem; a separately built one has to
// be updated by whoever made it.
void TweenManager::Add(const TweenPtr& tween) {
    if (!tween || tween->m_Manager == this) return;
    if (this == &Current()) EnsureTweenSystem();
    tween->m_Manager = this;
    m_Pending.push_back(tween);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (!m_Pending.empty()) {
        // Tweens killed or nested while waiting are left behind here and never reach m_Running.
        for (auto& t : m_Pending)
            if (t->IsActive() && !t->isNested()) m_Running.push_back(std::move(t));
        m_Pending.clear();
    }
    // Tweens made by callbacks during this loop land in m_Pending and wait for the next update.
    const std::size_t n = m_Running.size();
    // Callbacks add to m_Pending, not m_Running, so the reference t stays valid and n stays right
    // while they make new tweens.
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 4 < n) __builtin_prefetch(m_Running[i + 4].get());
        Tween& t = *m_Running[i];
        if (t.isNested()) continue;
        t.m_Tick(t, t.isIndependentUpdate() ? unscaledDeltaTime : deltaTime);
    }
    // The list is scanned only after something died or was nested. The flag is reset before
    // erasing, so a kill noted while erased tweens are destroyed still gets its sweep in the next
    // Update.
    if (m_Dirty) {
        m_Dirty = false;
        std::erase_if(m_Running, [](const TweenPtr& t) { return !t->IsActive() || t->isNested(); });
    }
}

// Returns the number of tweens this call killed itself: if killing the first victim runs a
// callback that kills the second, the second is skipped and the count is 1. The shared pointers in
// victims keep each tween alive until its turn.
template <class Pred> int TweenManager::KillWhere(Pred pred, bool complete) {
    // Collect first: completing a tween runs callbacks that may make or kill tweens.
    std::vector<TweenPtr> victims;
    for (const auto& t : m_Running)
        if (t->IsActive() && !t->isNested() && pred(*t)) victims.push_back(t);
    for (const auto& t : m_Pending)
        if (t->IsActive() && !t->isNested() && pred(*t)) victims.push_back(t);
    int count = 0;
    for (const auto& t : victims) {
        if (!t->IsActive()) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

// alsoPlaying narrows the match: with true, paused and completed tweens no longer count.
template <class Pred> bool TweenManager::AnyWhere(Pred pred, bool alsoPlaying) const {
    const auto match = [&](const TweenPtr& t) {
        return t->IsActive() && !t->isNested() && pred(*t) && (!alsoPlaying || t->IsPlaying());
    };
    return std::any_of(m_Running.begin(), m_Running.end(), match) ||
           std::any_of(m_Pending.begin(), m_Pending.end(), match);
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return KillWhere([target](const Tween& t) { return t.Targets(target); }, complete);
}

// MatchesId requires an int id to be present, so id 0 does not match tweens that have none.
int TweenManager::Kill(int id, bool complete) {
    return KillWhere([id](const Tween& t) { return t.MatchesId(id); }, complete);
}

// An empty id matches nothing. The predicate may hold id by reference because it runs only during
// collection, before any callback.
int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&id](const Tween& t) { return t.MatchesId(id); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::Complete(const void* target) {
    if (target == nullptr) return 0;
    std::vector<TweenPtr> victims;
    for (const auto& t : m_Running)
        if (t->IsActive() && !t->isNested() && t->Targets(target)) victims.push_back(t);
    for (const auto& t : m_Pending)
        if (t->IsActive() && !t->isNested() && t->Targets(target)) victims.push_back(t);
    int count = 0;
    for (const auto& t : victims) {
        // With auto-kill off a completed tween stays active, so it is left out here to avoid
        // completing and counting it again.
        if (!t->IsActive() || t->IsComplete()) continue;
        t->Complete();
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const void* target, bool alsoCheckIfIsPlaying) const {
    if (target == nullptr) return false;
    return AnyWhere([target](const Tween& t) { return t.Targets(target); }, alsoCheckIfIsPlaying);
}

bool TweenManager::IsTweening(int id, bool alsoCheckIfIsPlaying) const {
    return AnyWhere([id](const Tween& t) { return t.MatchesId(id); }, alsoCheckIfIsPlaying);
}

bool TweenManager::IsTweening(const std::string& id, bool alsoCheckIfIsPlaying) const {
    return AnyWhere([&id](const Tween& t) { return t.MatchesId(id); }, alsoCheckIfIsPlaying);
}

int TweenManager::TotalActiveTweens() const {
    const auto live = [](const TweenPtr& t) { return t->IsActive() && !t->isNested(); };
    return static_cast<int>(std::count_if(m_Running.begin(), m_Running.end(), live) +
                            std::count_if(m_Pending.begin(), m_Pending.end(), live));
}

// Tweens still pending or waiting out their delay count as playing, since IsPlaying looks only at
// the killed, paused and complete flags.
int TweenManager::TotalPlayingTweens() const {
    const auto live = [](const TweenPtr& t) { return t->IsPlaying() && !t->isNested(); };
    return static_cast<int>(std::count_if(m_Running.begin(), m_Running.end(), live) +
                            std::count_if(m_Pending.begin(), m_Pending.end(), live));
}

// Tweens are marked killed before being dropped because callers may still hold pointers to them
// and ask IsActive.
void TweenManager::Clear() {
    for (auto& t : m_Running)
        t->MarkKilled(false);
    for (auto& t : m_Pending)
        t->MarkKilled(false);
    m_Running.clear();
    m_Pending.clear();
}

} // namespace engine
