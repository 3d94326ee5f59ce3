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
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Shape = std::function<T(const T& start, const T& end, float eased)>;

    // `duration` is a speed (units per second) once SetSpeedBased is on.
    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration, &Tweener::Tick), setter_(std::move(setter)), end_(end), getter_(std::move(getter)) {}

    Tweener& SetFrom(T start) {
        start_ = start;
        hasFrom_ = true;
        return *this;
    }
    // The end value is an offset from the start value.
    Tweener& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    Tweener& SetShape(Shape shape) {
        hasShape_ = static_cast<bool>(shape);
        shape_ = std::move(shape);
        return *this;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (!hasFrom_ && getter_) start_ = getter_();
        if (relative_) end_ = TweenValue<T>::Add(start_, end_);
        if (isSpeedBased()) {
            const float speed = duration_;
            duration_ = speed > 0.0f ? TweenValue<T>::Distance(start_, end_) / speed : 0.0f;
        }
    }

    void ApplyPosition(float position, int loop) override {
        const T v = ValueAt(position, loop);
        if (setter_) setter_(v);
    }

private:
    friend struct Tweens;

    T ValueAt(float position, int loop) const {
        const float n = position >= duration_ ? 1.0f : position * invDuration_;
        const float e = Eased(n);
        T v = hasShape_ ? shape_(start_, end_, e) : TweenValue<T>::Lerp(start_, end_, e);
        if (loopType() == LoopType::Incremental && loop > 0)
            v = TweenValue<T>::Add(v, TweenValue<T>::Offset(start_, end_, loop));
        return v;
    }

    // The manager's per-frame call: the steady case applies the value here, directly.
    static void Tick(Tween& base, float dt) {
        auto& self = static_cast<Tweener&>(base);
        float position;
        int loop;
        switch (self.StepWithinLoop(dt, position, loop)) {
            case FrameStep::Apply: self.Tweener::ApplyPosition(position, loop); return;
            case FrameStep::Done: return;
            case FrameStep::General: self.Advance(dt); return;
        }
    }
    // The same with the setter called as its own type, inlined, rather than through std::function.
    template <class S>
    static void TickWith(Tween& base, float dt) {
        auto& self = static_cast<Tweener&>(base);
        float position;
        int loop;
        switch (self.StepWithinLoop(dt, position, loop)) {
            case FrameStep::Apply: {
                const T v = self.ValueAt(position, loop);
                std::invoke(*static_cast<S*>(self.directSetter_), v);
                return;
            }
            case FrameStep::Done: return;
            case FrameStep::General: self.Advance(dt); return;
        }
    }
    // Called once by the maker that knows the setter's type; the std::function keeps owning it.
    template <class S>
    void BindDirectSetter() {
        if (S* direct = setter_.template target<S>()) {
            directSetter_ = direct;
            SetTick(&Tweener::TickWith<S>);
        }
    }

    Setter setter_;
    void* directSetter_ = nullptr;  // the setter's callable inside setter_, when its type is known
    T start_{};
    T end_;
    bool hasFrom_ = false;
    bool relative_ = false;
    bool hasShape_ = false;
    Getter getter_;
    Shape shape_;
};

}  // namespace engine
