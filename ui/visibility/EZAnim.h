#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Waits.h"
#include "ui/visibility/EZAnimBase.h"

#include <functional>
#include <utility>

namespace Corvane {

// A value driven from `from` to `to` along `animationCurve` over `duration` seconds by a routine. The
// concrete animations turn the curve's output (the parameter, 0 at the start and 1 at the end, and
// beyond both for a curve that overshoots) into their value in SetAnimationCallBack.
template <class T> class EZAnim : public EZAnimBase {
public:
    using EZAnimBase::InversePlay;
    using EZAnimBase::Play;

    // The parameter goes in as it is: 0 or 1, without the curve. A running play is not stopped, so its
    // next frame overwrites the value.
    void SetToStart() override { SetTo(0.0f); }
    void SetToEnd() override { SetTo(1.0f); }
    // A new play cancels the running one, whose onComplete is then never called.
    void Play(Callback onComplete) override {
        StopPlay();
        StartLerp(false, std::move(onComplete));
    }
    void InversePlay(Callback onComplete) override {
        StopPlay();
        StartLerp(true, std::move(onComplete));
    }

    const T& From() const noexcept { return from; }
    void From(T value) { from = std::move(value); }
    const T& To() const noexcept { return to; }
    void To(T value) { to = std::move(value); }
    float duration() const noexcept { return m_Duration; }
    void duration(float seconds) noexcept { m_Duration = seconds; }
    const engine::AnimationCurve& animationCurve() const noexcept { return m_AnimationCurve; }
    void animationCurve(engine::AnimationCurve curve) { m_AnimationCurve = std::move(curve); }
    bool defaultIsStart() const noexcept { return m_DefaultIsStart; }
    void defaultIsStart(bool value) noexcept { m_DefaultIsStart = value; }
    bool hasFirstRun() const noexcept { return m_HasFirstRun; }

    static void Reflect(engine::TypeBuilder<EZAnim>& t) {
        t.template Base<EZAnimBase>();
        t.Field("duration", &EZAnim::m_Duration);
        t.Field("animationCurve", &EZAnim::m_AnimationCurve);
        t.Field("defaultIsStart", &EZAnim::m_DefaultIsStart);
        t.Field("from", &EZAnim::from);
        t.Field("to", &EZAnim::to);
    }

protected:
    EZAnim() = default;

    void Awake() override {
        // Something may have set or played the value before the object was first active.
        if (!m_HasFirstRun) {
            if (m_DefaultIsStart) {
                SetToStart();
            } else {
                SetToEnd();
            }
        }
    }

    // Nothing at all happens on an inactive object: the value stays and onComplete is never called.
    virtual void StartLerp(bool isInverse, Callback onComplete) {
        if (!sceneObject().activeInHierarchy()) {
            return;
        }
        SetAnimationCallBack();
        // The first step runs inside StartRoutine and may itself start a newer play (from a callback):
        // then that play's handle is the one to keep.
        const unsigned play = ++m_PlayCount;
        const engine::RoutineHandle handle = StartRoutine(Lerp(isInverse, std::move(onComplete)));
        if (play == m_PlayCount) {
            m_Routine = handle;
        }
    }

    // The play itself; its first step runs inside the call that starts it. Backward play mirrors the
    // curve's output (1 - curve(x)); the curve always runs forward.
    virtual engine::Routine Lerp(bool isInverse, Callback onComplete) {
        return RunLerp(isInverse, std::move(onComplete));
    }

    virtual void SetAnimationCallBack() {}

    std::function<void(float)> AnimationCallBack;
    T from{};
    T to{};

private:
    void SetTo(float parameter) {
        m_HasFirstRun = true;
        SetAnimationCallBack();
        Call(parameter);
    }
    void Call(float parameter) {
        if (AnimationCallBack) {
            AnimationCallBack(parameter);
        }
    }
    void StopPlay() {
        ++m_PlayCount;
        if (m_Routine) {
            StopRoutine(m_Routine);
            m_Routine = {};
        }
    }
    float At(bool isInverse, float normalized) const {
        const float v = m_AnimationCurve.Evaluate(normalized);
        return isInverse ? 1.0f - v : v;
    }
    engine::Routine RunLerp(bool isInverse, Callback onComplete) {
        m_HasFirstRun = true;
        float t = 0.0f;
        if (m_Duration > 0.0f) {
            Call(At(isInverse, 0.0f));
            do {
                co_yield engine::NextFrame{};
                t += FrameTime();
                Call(At(isInverse, t / m_Duration));
            } while (t < m_Duration);
        }
        Call(At(isInverse, 1.0f));
        if (onComplete) {
            onComplete();
        }
    }

    float m_Duration = 0.0f;
    engine::AnimationCurve m_AnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool m_DefaultIsStart = true;
    bool m_HasFirstRun = false;
    engine::RoutineHandle m_Routine; // stopping a play that has ended does nothing
    unsigned m_PlayCount = 0;
};

} // namespace Corvane
