#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Runs every tween. A tween made at any time waits in a pending list and joins the running ones at
// the next Update, which is also where it first advances and raises its start. Update advances
// each running tween by the scaled or the unscaled delta and drops finished ones; in steady state
// it allocates nothing. The frame loop calls Update once per frame after routines.
class TweenManager {
public:
    // The process-wide manager that Tweens and the shortcuts use.
    static TweenManager& Current();

    // Ease given to tweens that set none. OutQuad: fast start, gentle arrival.
    static inline Ease defaultEase = Ease::OutQuad;
    static inline float defaultOvershoot = k_DefaultOvershoot;
    static inline bool defaultAutoKill = true;

    TweenManager();

    void Add(const TweenPtr& tween);
    void Update(float deltaTime, float unscaledDeltaTime);

    // Kill the top-level tweens that target `key` (a sequence counts when one of its tweens does).
    // With complete = true each is completed first. Returns how many were killed.
    int Kill(const void* target, bool complete = false);
    int Kill(int id, bool complete = false);
    int Kill(const std::string& id, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const void* target);
    bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false) const;
    bool IsTweening(int id, bool alsoCheckIfIsPlaying = false) const;
    bool IsTweening(const std::string& id, bool alsoCheckIfIsPlaying = false) const;
    int TotalActiveTweens() const;
    int TotalPlayingTweens() const;
    // Drops every tween without callbacks (tests, shutdown).
    void Clear();
    void Reserve(std::size_t capacity);

private:
    friend class Tween;
    friend class Sequence;
    void NoteKilled() { m_Dirty = true; }

    template <class Pred> int KillWhere(Pred pred, bool complete);
    template <class Pred> bool AnyWhere(Pred pred, bool alsoPlaying) const;

    std::vector<TweenPtr> m_Running;
    std::vector<TweenPtr> m_Pending;
    bool m_Dirty = false; // a tween died or nested since the last sweep
};

} // namespace engine
