#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

#include <functional>

// The common face of the value animations: put the value at its start or end at once, or animate it
// forward or backward and be told when it has finished. By itself it animates nothing.
class EZAnimBase : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    virtual void SetToStart() {}
    virtual void SetToEnd() {}
    virtual void Play() { Play(Callback{}); }
    virtual void InversePlay() { InversePlay(Callback{}); }
    // `onComplete` is called once when the end is reached; never when the play is cancelled.
    virtual void Play(Callback /*onComplete*/) {}
    virtual void InversePlay(Callback /*onComplete*/) {}

    bool isIgnoreTimeScale() const noexcept { return m_IsIgnoreTimeScale; }
    void isIgnoreTimeScale(bool value) noexcept { m_IsIgnoreTimeScale = value; }

    static void Reflect(engine::TypeBuilder<EZAnimBase>& t);

protected:
    EZAnimBase() = default;

    // Unscaled when the animation ignores the time scale.
    float FrameTime() const;

private:
    void PlayForward() { Play(); }
    void PlayBackward() { InversePlay(); }
    void ToStart() { SetToStart(); }
    void ToEnd() { SetToEnd(); }

    bool m_IsIgnoreTimeScale = false;
};
