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
    void Pause() { m_Paused = true; }
    void Play() { m_Paused = false; }

    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return !m_Killed && !m_Paused && !m_Complete; }
    bool IsComplete() const { return m_Complete; }
    bool HasStarted() const { return m_Started; }
    bool isIndependentUpdate() const { return m_Independent; }
    bool isSpeedBased() const { return m_SpeedBased; }
    bool isNested() const { return m_Owner != nullptr; }
    Ease ease() const { return m_Ease; }
    float delay() const { return m_Delay; }
    int loops() const { return m_Loops; }
    LoopType loopType() const { return m_LoopType; }
    // One loop's duration (for a speed-based tween: the speed until it starts).
    float Duration(bool includeLoops = true) const;
    // Time played after the delay, loops included.
    float Elapsed() const { return static_cast<float>(m_Loop) * m_Duration + m_Position; }
    int CompletedLoops() const { return m_CompletedLoops; }
    const void* target() const { return m_Extras ? m_Extras->targetKey : nullptr; }
    int intId() const { return m_Extras ? m_Extras->intId : 0; }
    const std::string& stringId() const { return m_Extras ? m_Extras->stringId : k_NoId; }
    bool HasId() const { return m_HasIntId || !stringId().empty(); }
    bool MatchesId(int id) const { return m_HasIntId && m_Extras->intId == id; }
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
        if (!m_Started || m_Killed || m_Paused || m_Complete || m_HasOnUpdate || m_HasOnStepComplete)
            return FrameStep::General;
        const float d = m_Duration;
        if (m_DelayElapsed < m_Delay || !(d > 0.0f) || dt > 4.0f * d || m_CompletedLoops < m_Loop)
            return FrameStep::General;
        const float local = m_Position + dt;
        if (local >= d) return FrameStep::General;
        if (TargetGone()) {
            MarkKilled(false);
            return FrameStep::Done;
        }
        m_Position = local;
        loop = m_Loop;
        position = m_LoopType == LoopType::Yoyo && (loop & 1) == 1 ? d - local : local;
        return FrameStep::Apply;
    }
    void SetTick(TickFn tick) { m_Tick = tick; }
    // Advances the tween by `dt` seconds of its clock.
    void Advance(float dt);

    // Captures start values (and turns a speed into a duration) when the tween starts playing.
    virtual void Startup() {}
    // Puts the animated values at `position` seconds into loop `loop`, eased.
    virtual void ApplyPosition(float position, int loop) = 0;
    // Ease applied by the timeline (sequences apply theirs on the whole timeline too).
    float Eased(float normalized) const {
        if (m_Ease == Ease::Custom) [[unlikely]]
            return CurveAt(normalized);
        return EvaluateEaseInline(m_Ease, normalized, m_Overshoot, m_Period);
    }
    float CurveAt(float normalized) const;

    float m_Duration;
    float m_InvDuration = 0.0f; // 1 / m_Duration once started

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
    bool TargetGone() const { return m_HasAlive && !m_Extras->alive(); }
    bool Raise(const Callback& cb);

    // Read every frame: kept within the object's first cache line with m_Duration.
    float m_Delay = 0.0f;
    float m_DelayElapsed = 0.0f;
    float m_Position = 0.0f; // within the current loop
    int m_Loop = 0;
    int m_Loops = 1;
    int m_CompletedLoops = 0;
    float m_Overshoot = k_DefaultOvershoot;
    float m_Period = 0.0f;
    Ease m_Ease;
    LoopType m_LoopType = LoopType::Restart;
    // The flags the per-frame check reads share one byte.
    bool m_Started : 1 = false;
    bool m_Complete : 1 = false;
    bool m_Killed : 1 = false;
    bool m_Paused : 1 = false;
    bool m_HasAlive : 1 = false;
    bool m_HasOnUpdate : 1 = false;
    bool m_HasOnStepComplete : 1 = false;
    bool m_Independent : 1 = false;
    bool m_SpeedBased : 1 = false;
    bool m_AutoKill : 1 = true;
    bool m_HasIntId : 1 = false;
    TickFn m_Tick;
    Sequence* m_Owner = nullptr;
    TweenManager* m_Manager = nullptr;
    // Rarely read parts live apart so the per-frame walk touches less memory.
    struct Extras {
        const void* targetKey = nullptr;
        int intId = 0;
        EaseCurve curve;
        std::string stringId;
        std::function<bool()> alive;
        Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    };
    std::unique_ptr<Extras> m_Extras;
    Extras& X() {
        if (!m_Extras) m_Extras = std::make_unique<Extras>();
        return *m_Extras;
    }
    static inline const std::string k_NoId;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace engine
