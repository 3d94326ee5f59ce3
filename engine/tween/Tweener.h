#pragma once
#include <functional>
#include <type_traits>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

struct Tweens;

// A tween of one value through a getter and a setter. The start value is read when the tween
// starts playing (after its delay) unless SetFrom gave one. A shape, when set, replaces the
// straight interpolation (punches, jumps): it gets start, end and the eased position.
template <class T> class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Shape = std::function<T(const T& start, const T& end, float eased)>;

    // `duration` is a speed (units per second) once SetSpeedBased is on.
    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration, &Tweener::Tick), m_Setter(std::move(setter)), m_End(end),
          m_Getter(std::move(getter)) {}

    Tweener& SetFrom(T start) {
        m_Start = start;
        m_HasFrom = true;
        return *this;
    }
    // The end value is an offset from the start value.
    Tweener& SetRelative(bool relative = true) {
        m_Relative = relative;
        return *this;
    }
    Tweener& SetShape(Shape shape) {
        m_HasShape = static_cast<bool>(shape);
        m_Shape = std::move(shape);
        return *this;
    }

    const T& startValue() const { return m_Start; }
    const T& endValue() const { return m_End; }

protected:
    void Startup() override {
        if (!m_HasFrom && m_Getter) m_Start = m_Getter();
        if (m_Relative) m_End = TweenValue<T>::Add(m_Start, m_End);
        if (isSpeedBased()) {
            const float speed = m_Duration;
            m_Duration = speed > 0.0f ? TweenValue<T>::Distance(m_Start, m_End) / speed : 0.0f;
        }
    }

    void ApplyPosition(float position, int loop) override {
        const T v = ValueAt(position, loop);
        if (m_Setter) m_Setter(v);
    }

private:
    friend struct Tweens;

    T ValueAt(float position, int loop) const {
        const float n = position >= m_Duration ? 1.0f : position * m_InvDuration;
        const float e = Eased(n);
        T v = m_HasShape ? m_Shape(m_Start, m_End, e) : TweenValue<T>::Lerp(m_Start, m_End, e);
        if (loopType() == LoopType::Incremental && loop > 0)
            v = TweenValue<T>::Add(v, TweenValue<T>::Offset(m_Start, m_End, loop));
        return v;
    }

    // The manager's per-frame call: the steady case applies the value here, directly.
    static void Tick(Tween& base, float dt) {
        auto& self = static_cast<Tweener&>(base);
        float position;
        int loop;
        switch (self.StepWithinLoop(dt, position, loop)) {
        case FrameStep::Apply:
            self.Tweener::ApplyPosition(position, loop);
            return;
        case FrameStep::Done:
            return;
        case FrameStep::General:
            self.Advance(dt);
            return;
        }
    }
    // The same with the setter called as its own type, inlined, rather than through std::function.
    template <class S> static void TickWith(Tween& base, float dt) {
        auto& self = static_cast<Tweener&>(base);
        float position;
        int loop;
        switch (self.StepWithinLoop(dt, position, loop)) {
        case FrameStep::Apply: {
            const T v = self.ValueAt(position, loop);
            std::invoke(*static_cast<S*>(self.m_DirectSetter), v);
            return;
        }
        case FrameStep::Done:
            return;
        case FrameStep::General:
            self.Advance(dt);
            return;
        }
    }
    // Called once by the maker that knows the setter's type; the std::function keeps owning it.
    template <class S> void BindDirectSetter() {
        if (S* direct = m_Setter.template target<S>()) {
            m_DirectSetter = direct;
            SetTick(&Tweener::TickWith<S>);
        }
    }

    Setter m_Setter;
    void* m_DirectSetter = nullptr; // the setter's callable inside m_Setter, when its type is known
    T m_Start{};
    T m_End;
    bool m_HasFrom = false;
    bool m_Relative = false;
    bool m_HasShape = false;
    Getter m_Getter;
    Shape m_Shape;
};

} // namespace engine
