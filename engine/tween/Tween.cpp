#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(float duration, TickFn tick)
    : duration_(duration),
      overshoot_(TweenManager::defaultOvershoot),
      ease_(TweenManager::defaultEase),
      autoKill_(TweenManager::defaultAutoKill),
      tick_(tick) {}


Tween& Tween::SetEase(Ease ease) {
    ease_ = ease == Ease::Unset ? TweenManager::defaultEase : ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    SetEase(ease);
    overshoot_ = overshoot;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease, amplitude);
    period_ = period;
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    const bool has = static_cast<bool>(curve);
    X().curve = std::move(curve);
    ease_ = has ? Ease::Custom : TweenManager::defaultEase;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    independent_ = independentUpdate;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return *this;
}

Tween& Tween::SetId(int id) {
    hasIntId_ = true;
    X().intId = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    X().stringId = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    X().targetKey = key;
    if (extras_) extras_->alive = nullptr;
    hasAlive_ = false;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    X().targetKey = target.key;
    hasAlive_ = static_cast<bool>(target.alive);
    X().alive = std::move(target.alive);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    X().onStart = std::move(cb);
    return *this;
}

Tween& Tween::OnUpdate(Callback cb) {
    hasOnUpdate_ = static_cast<bool>(cb);
    X().onUpdate = std::move(cb);
    return *this;
}

Tween& Tween::OnStepComplete(Callback cb) {
    hasOnStepComplete_ = static_cast<bool>(cb);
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
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

float Tween::CurveAt(float normalized) const {
    if (extras_ && extras_->curve) return extras_->curve(normalized);
    return normalized;
}

bool Tween::Raise(const Callback& cb) {
    if (cb) cb();
    return !killed_;
}

void Tween::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Startup();
    invDuration_ = duration_ > 0.0f ? 1.0f / duration_ : 0.0f;
    if (extras_) Raise(extras_->onStart);
}

// Flattened: the per-frame path of every tween, called for each running tween every frame.
[[gnu::flatten]] void Tween::Advance(float dt) {
    if (killed_ || paused_ || complete_) return;
    if (TargetGone()) {
        MarkKilled(false);
        return;
    }
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        dt = delayElapsed_ - delay_;
    }
    EnsureStarted();
    if (killed_) return;
    Step(dt);
}

void Tween::GotoElapsed(float elapsed) {
    const float d = duration_;
    if (d <= 0.0f || (loops_ >= 0 && elapsed >= d * static_cast<float>(loops_))) {
        Finish();
        return;
    }
    const int loop = static_cast<int>(std::floor(elapsed / d));
    PlaceInLoop(elapsed - static_cast<float>(loop) * d, loop);
}

void Tween::Step(float dt) {
    const float d = duration_;
    if (d <= 0.0f || dt > 4.0f * d) {
        GotoElapsed(Elapsed() + dt);
        return;
    }
    // Walk forward from the current loop: no division, and no precision lost as time grows.
    float local = position_ + dt;
    int loop = loop_;
    while (local >= d) {
        local -= d;
        ++loop;
    }
    if (loops_ >= 0 && loop >= loops_) {
        Finish();
        return;
    }
    PlaceInLoop(local, loop);
}

void Tween::PlaceInLoop(float local, int loop) {
    position_ = local;
    loop_ = loop;
    const bool backwards = loopType_ == LoopType::Yoyo && (loop & 1) == 1;
    ApplyPosition(backwards ? duration_ - local : local, loop);
    if (hasOnUpdate_ && !Raise(extras_->onUpdate)) return;
    while (completedLoops_ < loop) {
        ++completedLoops_;
        if (hasOnStepComplete_ && !Raise(extras_->onStepComplete)) return;
    }
}

void Tween::Finish() {
    const bool finite = loops_ >= 0;
    const int last = finite ? loops_ - 1 : 0;
    const bool backwards = loopType_ == LoopType::Yoyo && last % 2 == 1;
    position_ = duration_;
    loop_ = last;
    ApplyPosition(backwards ? 0.0f : duration_, last);
    if (hasOnUpdate_ && !Raise(extras_->onUpdate)) return;
    const int total = finite ? loops_ : 1;
    while (completedLoops_ < total) {
        ++completedLoops_;
        if (hasOnStepComplete_ && !Raise(extras_->onStepComplete)) return;
    }
    complete_ = true;
    if (extras_ && !Raise(extras_->onComplete)) return;
    if (autoKill_ && owner_ == nullptr) MarkKilled(true);
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    EnsureStarted();
    if (killed_) return;
    if (loops_ < 0) {
        // An endless tween completes at the end of the loop it is in.
        loops_ = completedLoops_ + 1;
    }
    GotoElapsed(Duration(true));
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    MarkKilled(true);
}

void Tween::MarkKilled(bool raiseOnKill) {
    if (killed_) return;
    killed_ = true;
    if (manager_) manager_->NoteKilled();
    if (raiseOnKill && extras_ && extras_->onKill) extras_->onKill();
}

}  // namespace engine
