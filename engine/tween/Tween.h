#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType { Restart, Yoyo, Incremental };

// What a tween animates, for kills and "is tweening" queries. `key` identifies it; `alive`, when
// set, tells whether it still exists: a tween whose target is gone is killed without callbacks.
struct TweenTarget {
    const void* key = nullptr;
    std::function<bool()> alive;
};

// The common timeline of a tween and of a sequence: delay, duration, loops, ease, callbacks.
// Made through Tweens (never directly); held by std::shared_ptr. Setters return *this to chain.
class Tween : public std::enable_shared_from_this<Tween> {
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
    float Elapsed() const { return elapsed_; }
    int CompletedLoops() const { return completedLoops_; }
    const void* target() const { return target_.key; }
    int intId() const { return intId_; }
    const std::string& stringId() const { return stringId_; }
    bool HasId() const { return hasIntId_ || !stringId_.empty(); }
    bool MatchesId(int id) const { return hasIntId_ && intId_ == id; }
    bool MatchesId(const std::string& id) const { return !stringId_.empty() && stringId_ == id; }
    // True when this tween or one nested in it targets `key`.
    virtual bool Targets(const void* key) const { return key != nullptr && target_.key == key; }

protected:
    explicit Tween(float duration);

    // Captures start values (and turns a speed into a duration) when the tween starts playing.
    virtual void Startup() {}
    // Puts the animated values at `position` seconds into loop `loop`, eased.
    virtual void ApplyPosition(float position, int loop) = 0;
    // Ease applied by the timeline (sequences apply theirs on the whole timeline too).
    float Eased(float normalized) const;

    float duration_;

private:
    friend class TweenManager;
    friend class Sequence;

    // Advances the tween by `dt` seconds of its clock.
    void Advance(float dt);
    // Places the timeline at `elapsed` seconds past the delay, raising callbacks as crossed.
    void GotoElapsed(float elapsed);
    void EnsureStarted();
    void MarkKilled(bool raiseOnKill);
    bool TargetGone() const { return target_.alive && !target_.alive(); }
    bool Raise(const Callback& cb);

    Ease ease_;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0.0f;
    EaseCurve curve_;
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    float elapsed_ = 0.0f;
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool independent_ = false;
    bool speedBased_ = false;
    bool autoKill_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool hasIntId_ = false;
    int intId_ = 0;
    std::string stringId_;
    TweenTarget target_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    Sequence* owner_ = nullptr;
    TweenManager* manager_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
