/*
 * Takes a tween through its delay, start, loops, completion and kill. Advance is the per-frame
 * entry; Step or GotoElapsed turns time into a loop and a local position, and PlaceInLoop or
 * Finish passes that to ApplyPosition before raising callbacks. Callbacks may kill the tween, so
 * Raise returns whether it is still alive and the callers stop if not. Less common settings sit in
 * m_Extras, with some flags kept on the tween so that the frame path can skip them.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

// The manager's defaults are copied here, so changing them later does not alter existing tweens.
Tween::Tween(float duration, TickFn tick)
    : m_Duration(duration), m_Overshoot(TweenManager::defaultOvershoot), m_Ease(TweenManager::defaultEase),
      m_AutoKill(TweenManager::defaultAutoKill), m_Tick(tick) {}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease == Ease::Unset ? TweenManager::defaultEase : ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    SetEase(ease);
    m_Overshoot = overshoot;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    // The amplitude shares m_Overshoot with the back eases.
    SetEase(ease, amplitude);
    m_Period = period;
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    // Tested before the move, since a moved-from std::function has an unspecified state. An empty
    // curve goes back to the default ease.
    const bool has = static_cast<bool>(curve);
    X().curve = std::move(curve);
    m_Ease = has ? Ease::Custom : TweenManager::defaultEase;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_Delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, meaning endless, and 0 counts as one loop.
    m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    m_Independent = independentUpdate;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    m_SpeedBased = speedBased;
    return *this;
}

Tween& Tween::SetId(int id) {
    m_HasIntId = true;
    X().intId = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    X().stringId = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    X().targetKey = key;
    // Drops the liveness check of an earlier target, which would otherwise still decide when this
    // tween ends.
    if (m_Extras) m_Extras->alive = nullptr;
    m_HasAlive = false;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    X().targetKey = target.key;
    m_HasAlive = static_cast<bool>(target.alive);
    X().alive = std::move(target.alive);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    X().onStart = std::move(cb);
    return *this;
}

Tween& Tween::OnUpdate(Callback cb) {
    // This flag is also what allows PlaceInLoop and Finish to use m_Extras without a null check.
    m_HasOnUpdate = static_cast<bool>(cb);
    X().onUpdate = std::move(cb);
    return *this;
}

Tween& Tween::OnStepComplete(Callback cb) {
    m_HasOnStepComplete = static_cast<bool>(cb);
    X().onStepComplete = std::move(cb);
    return *this;
}

Tween& Tween::OnComplete(Callback cb) {
    X().onComplete = std::move(cb);
    return *this;
}

Tween& Tween::OnKill(Callback cb) {
    X().onKill = std::move(cb);
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return m_Duration;
    if (m_Loops < 0) return std::numeric_limits<float>::infinity();
    return m_Duration * static_cast<float>(m_Loops);
}

float Tween::CurveAt(float normalized) const {
    if (m_Extras && m_Extras->curve) return m_Extras->curve(normalized);
    return normalized;
}

bool Tween::Raise(const Callback& cb) {
    if (cb) cb();
    return !m_Killed;
}

void Tween::EnsureStarted() {
    if (m_Started) return;
    // Set first, so a call back into this method from Startup or onStart returns at once.
    m_Started = true;
    Startup();
    // Computed after Startup so that a duration changed there is taken into account.
    m_InvDuration = m_Duration > 0.0f ? 1.0f / m_Duration : 0.0f;
    if (m_Extras) Raise(m_Extras->onStart);
}

// Flattened: the per-frame path of every tween, called for each running tween every frame.
[[gnu::flatten]] void Tween::Advance(float dt) {
    if (m_Killed || m_Paused || m_Complete) return;
    if (TargetGone()) {
        // A vanished target ends the tween without raising onKill.
        MarkKilled(false);
        return;
    }
    if (m_DelayElapsed < m_Delay) {
        m_DelayElapsed += dt;
        if (m_DelayElapsed < m_Delay) return;
        // Time left over from the delay goes into the tween: with a 0.5 s delay, 0.48 s elapsed
        // and a 0.05 s frame, it starts 0.03 s in.
        dt = m_DelayElapsed - m_Delay;
    }
    EnsureStarted();
    if (m_Killed) return;
    Step(dt);
}

// Places the tween by total time without the delay. With d = 2 and three loops, 5 s is loop 2 at 1
// s, and 6 s or more finishes. A zero duration finishes at once, even when endless.
void Tween::GotoElapsed(float elapsed) {
    const float d = m_Duration;
    if (d <= 0.0f || (m_Loops >= 0 && elapsed >= d * static_cast<float>(m_Loops))) {
        Finish();
        return;
    }
    const int loop = static_cast<int>(std::floor(elapsed / d));
    PlaceInLoop(elapsed - static_cast<float>(loop) * d, loop);
}

void Tween::Step(float dt) {
    const float d = m_Duration;
    // A zero duration would keep the loop below running forever, and a step of many loops is
    // cheaper by division.
    if (d <= 0.0f || dt > 4.0f * d) {
        GotoElapsed(Elapsed() + dt);
        return;
    }
    // Walk forward from the current loop: no division, and no precision lost as time grows.
    float local = m_Position + dt;
    int loop = m_Loop;
    while (local >= d) {
        local -= d;
        ++loop;
    }
    if (m_Loops >= 0 && loop >= m_Loops) {
        Finish();
        return;
    }
    PlaceInLoop(local, loop);
}

void Tween::PlaceInLoop(float local, int loop) {
    // Stored before any callback runs, because the next Step continues from these two fields.
    m_Position = local;
    m_Loop = loop;
    // Odd yoyo loops run in reverse: with a duration of 2, 0.5 s into loop 1 shows position 1.5.
    const bool backwards = m_LoopType == LoopType::Yoyo && (loop & 1) == 1;
    ApplyPosition(backwards ? m_Duration - local : local, loop);
    if (m_HasOnUpdate && !Raise(m_Extras->onUpdate)) return;
    // A long frame can cross several loops, and onStepComplete is raised for each. Counting before
    // the call keeps a nested call from raising the same loop again.
    while (m_CompletedLoops < loop) {
        ++m_CompletedLoops;
        if (m_HasOnStepComplete && !Raise(m_Extras->onStepComplete)) return;
    }
}

void Tween::Finish() {
    const bool finite = m_Loops >= 0;
    // An endless tween gets here only with a zero duration and is treated as a single loop.
    const int last = finite ? m_Loops - 1 : 0;
    const bool backwards = m_LoopType == LoopType::Yoyo && last % 2 == 1;
    m_Position = m_Duration;
    m_Loop = last;
    // A yoyo with an even number of loops ends back at its start.
    ApplyPosition(backwards ? 0.0f : m_Duration, last);
    if (m_HasOnUpdate && !Raise(m_Extras->onUpdate)) return;
    const int total = finite ? m_Loops : 1;
    while (m_CompletedLoops < total) {
        ++m_CompletedLoops;
        if (m_HasOnStepComplete && !Raise(m_Extras->onStepComplete)) return;
    }
    // Set before onComplete, so calling Complete from that callback does nothing.
    m_Complete = true;
    if (m_Extras && !Raise(m_Extras->onComplete)) return;
    // A tween inside a sequence stays alive, since the sequence may move it again in a later loop.
    if (m_AutoKill && m_Owner == nullptr) MarkKilled(true);
}

void Tween::Complete() {
    if (m_Killed || m_Complete) return;
    // Starts the tween even if its delay is still running, so the end values rest on a proper
    // Startup.
    EnsureStarted();
    if (m_Killed) return;
    if (m_Loops < 0) {
        // An endless tween completes at the end of the loop it is in.
        m_Loops = m_CompletedLoops + 1;
    }
    // The same product that GotoElapsed compares against, so this leads to Finish.
    GotoElapsed(Duration(true));
}

void Tween::Kill(bool complete) {
    if (m_Killed) return;
    if (complete) Complete();
    // Completing may already have killed the tween through auto-kill; MarkKilled then returns
    // early and onKill is raised only once.
    MarkKilled(true);
}

void Tween::MarkKilled(bool raiseOnKill) {
    if (m_Killed) return;
    m_Killed = true;
    if (m_Manager) m_Manager->NoteKilled();
    // Comes last, when the tween is already marked and the manager told, so a Kill from inside
    // onKill has no effect.
    if (raiseOnKill && m_Extras && m_Extras->onKill) m_Extras->onKill();
}

} // namespace engine
