#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(float duration)
    : duration_(duration),
      ease_(TweenManager::defaultEase),
      overshoot_(TweenManager::defaultOvershoot),
      autoKill_(TweenManager::defaultAutoKill) {}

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
    curve_ = std::move(curve);
    ease_ = curve_ ? Ease::Custom : TweenManager::defaultEase;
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
    intId_ = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    stringId_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    target_ = TweenTarget{key, {}};
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    target_ = std::move(target);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    onStart_ = std::move(cb);
    return *this;
}

Tween& Tween::OnUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}

Tween& Tween::OnStepComplete(Callback cb) {
    onStepComplete_ = std::move(cb);
    return *this;
}

Tween& Tween::OnComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}

Tween& Tween::OnKill(Callback cb) {
    onKill_ = std::move(cb);
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

float Tween::Eased(float normalized) const {
    if (ease_ == Ease::Custom && curve_) return curve_(normalized);
    return EvaluateEase(ease_, normalized, overshoot_, period_);
}

bool Tween::Raise(const Callback& cb) {
    if (cb) cb();
    return !killed_;
}

void Tween::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Startup();
    Raise(onStart_);
}

void Tween::Advance(float dt) {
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
    GotoElapsed(elapsed_ + dt);
}

void Tween::GotoElapsed(float elapsed) {
    elapsed_ = elapsed;
    const bool yoyo = loopType_ == LoopType::Yoyo;
    const float d = duration_;
    const bool finite = loops_ >= 0;
    if (d <= 0.0f || (finite && elapsed >= d * static_cast<float>(loops_))) {
        const int last = finite ? loops_ - 1 : 0;
        const bool backwards = yoyo && last % 2 == 1;
        ApplyPosition(backwards ? 0.0f : d, last);
        if (!Raise(onUpdate_)) return;
        const int total = finite ? loops_ : 1;
        while (completedLoops_ < total) {
            ++completedLoops_;
            if (!Raise(onStepComplete_)) return;
        }
        complete_ = true;
        if (!Raise(onComplete_)) return;
        if (autoKill_ && owner_ == nullptr) MarkKilled(true);
        return;
    }
    const int loop = static_cast<int>(std::floor(elapsed / d));
    const float local = elapsed - static_cast<float>(loop) * d;
    const bool backwards = yoyo && loop % 2 == 1;
    ApplyPosition(backwards ? d - local : local, loop);
    if (!Raise(onUpdate_)) return;
    while (completedLoops_ < loop) {
        ++completedLoops_;
        if (!Raise(onStepComplete_)) return;
    }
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
    if (raiseOnKill && onKill_) onKill_();
}

}  // namespace engine
