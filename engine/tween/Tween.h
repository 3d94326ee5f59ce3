#pragma once
#include "engine/base/Enum.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };
ZR_ENUM(LoopType, "engine::LoopType", Restart, Yoyo, Incremental)

// What a tween animates, for kills and "is tweening" queries. `key` identifies it; `alive`, when
// set, tells whether it still exists: a tween whose target is gone is killed without callbacks.
struct TweenTarget {
    const void* key = nullptr;
    std::function<bool()> alive;
};

// The common timeline of a tween and of a sequence: delay, duration, loops, ease, callbacks.
// Made through Tweens (never directly); held by std::shared_ptr. Setters return *this to chain.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time (ignores the time scale).
    Tween& SetUpdate(bool independentUpdate);
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    Tween& SetTarget(const void* key);
    Tween& SetTarget(TweenTarget target);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnStepComplete(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    // Jumps to the end, raising start (if it never started) and complete; then kills it unless
    // auto-kill is off. Does nothing on a dead tween.
    void Complete();
    // Ends the tween; with complete = true it first completes it.
    void Kill(bool complete = false);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool HasStarted() const { return started_; }
    bool isIndependentUpdate() const { return independent_; }
    bool isSpeedBased() const { return speedBased_; }
    bool isNested() const { return owner_ != nullptr; }
    Ease ease() const { return ease_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    // One loop's duration (for a speed-based tween: the speed until it starts).
    float Duration(bool includeLoops = true) const;
    // Time played after the delay, loops included.
    float Elapsed() const { return static_cast<float>(loop_) * duration_ + position_; }
    int CompletedLoops() const { return completedLoops_; }
    const void* target() const { return extras_ ? extras_->targetKey : nullptr; }
    int intId() const { return extras_ ? extras_->intId : 0; }
    const std::string& stringId() const { return extras_ ? extras_->stringId : kNoId; }
    bool HasId() const { return hasIntId_ || !stringId().empty(); }
    bool MatchesId(int id) const { return hasIntId_ && extras_->intId == id; }
    bool MatchesId(const std::string& id) const { return !id.empty() && stringId() == id; }
    // True when this tween or one nested in it targets `key`.
    virtual bool Targets(const void* key) const { return key != nullptr && target() == key; }

protected:
    // The per-frame step the manager calls; a typed tween installs one that applies its value
    // without virtual dispatch.
    using TickFn = void (*)(Tween&, float);
    static void AdvanceTick(Tween& t, float dt) { t.Advance(dt); }

    explicit Tween(float duration, TickFn tick = &Tween::AdvanceTick);

    // The steady per-frame case: playing, past its delay, no per-frame callbacks, and `dt` keeps
    // it inside the current loop. Then it moves the clock exactly as Advance would and gives the
    // position to apply (Apply), or kills a tween whose target is gone (Done). Otherwise it
    // changes nothing and Advance must run (General).
    enum class FrameStep : uint8_t { Apply, Done, General };
    FrameStep StepWithinLoop(float dt, float& position, int& loop) {
        if (!started_ || killed_ || paused_ || complete_ || hasOnUpdate_ || hasOnStepComplete_)
            return FrameStep::General;
        const float d = duration_;
        if (delayElapsed_ < delay_ || !(d > 0.0f) || dt > 4.0f * d || completedLoops_ < loop_)
            return FrameStep::General;
        const float local = position_ + dt;
        if (local >= d) return FrameStep::General;
        if (TargetGone()) {
            MarkKilled(false);
            return FrameStep::Done;
        }
        position_ = local;
        loop = loop_;
        position = loopType_ == LoopType::Yoyo && (loop & 1) == 1 ? d - local : local;
        return FrameStep::Apply;
    }
    void SetTick(TickFn tick) { tick_ = tick; }
    // Advances the tween by `dt` seconds of its clock.
    void Advance(float dt);

    // Captures start values (and turns a speed into a duration) when the tween starts playing.
    virtual void Startup() {}
    // Puts the animated values at `position` seconds into loop `loop`, eased.
    virtual void ApplyPosition(float position, int loop) = 0;
    // Ease applied by the timeline (sequences apply theirs on the whole timeline too).
    float Eased(float normalized) const {
        if (ease_ == Ease::Custom) [[unlikely]]
            return CurveAt(normalized);
        return EvaluateEaseInline(ease_, normalized, overshoot_, period_);
    }
    float CurveAt(float normalized) const;

    float duration_;
    float invDuration_ = 0.0f;  // 1 / duration_ once started

private:
    friend class TweenManager;
    friend class Sequence;

    // Places the timeline at `elapsed` seconds past the delay, raising callbacks as crossed.
    void GotoElapsed(float elapsed);
    // Advances by dt from the current place in the loop.
    void Step(float dt);
    void PlaceInLoop(float local, int loop);
    void Finish();
    void EnsureStarted();
    void MarkKilled(bool raiseOnKill);
    bool TargetGone() const { return hasAlive_ && !extras_->alive(); }
    bool Raise(const Callback& cb);

    // Read every frame: kept within the object's first cache line with duration_.
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    float position_ = 0.0f;  // within the current loop
    int loop_ = 0;
    int loops_ = 1;
    int completedLoops_ = 0;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0.0f;
    Ease ease_;
    LoopType loopType_ = LoopType::Restart;
    // The flags the per-frame check reads share one byte.
    bool started_ : 1 = false;
    bool complete_ : 1 = false;
    bool killed_ : 1 = false;
    bool paused_ : 1 = false;
    bool hasAlive_ : 1 = false;
    bool hasOnUpdate_ : 1 = false;
    bool hasOnStepComplete_ : 1 = false;
    bool independent_ : 1 = false;
    bool speedBased_ : 1 = false;
    bool autoKill_ : 1 = true;
    bool hasIntId_ : 1 = false;
    TickFn tick_;
    Sequence* owner_ = nullptr;
    TweenManager* manager_ = nullptr;
    // Rarely read parts live apart so the per-frame walk touches less memory.
    struct Extras {
        const void* targetKey = nullptr;
        int intId = 0;
        EaseCurve curve;
        std::string stringId;
        std::function<bool()> alive;
        Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    };
    std::unique_ptr<Extras> extras_;
    Extras& X() {
        if (!extras_) extras_ = std::make_unique<Extras>();
        return *extras_;
    }
    static inline const std::string kNoId;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
