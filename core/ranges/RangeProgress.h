#pragma once
#include "core/helpers/DefaultEquality.h"
#include "core/ranges/RangeValueRef.h"
#include "core/variables/ValueDataChanged.h"
#include "engine/base/Event.h"

#include <memory>
#include <type_traits>
#include <utility>

// A current value inside a shared range, with its normalised position and a change event. The value
// is never clamped; the position is computed when the progress is made and at every set, not when the
// range's ends change (owners call RecalculateInverseLerpValue for that).
//
// Make progresses with Make: a constructor cannot reach a subclass's CalcInverseLerpValue, so Make
// computes the first position once the object is whole. The constructor alone uses this class's
// calculation.
template <class T> class RangeProgress {
public:
    using Changed = Tessarine::Events::ValueDataChanged<T>;

    // Always holds at least the do-nothing listener, so raising needs no test.
    engine::Event<Changed> onValueChanged = engine::Event<Changed>::WithEmptyHandler();

    RangeProgress(RangeValueRef<T> rangeValue, T value)
        : m_Value(std::move(value)), m_RangeValue(std::move(rangeValue)) {
        m_InverseLerpValue = CalcInverseLerpValue(m_Value);
    }
    // Makes a P (this class or a subclass) and computes its first position through P's calculation.
    template <class P = RangeProgress, class... Args> static std::shared_ptr<P> Make(Args&&... args) {
        static_assert(std::is_base_of_v<RangeProgress, P>, "Make makes range progresses");
        auto progress = std::make_shared<P>(std::forward<Args>(args)...);
        RangeProgress& base = *progress;
        base.m_InverseLerpValue = base.CalcInverseLerpValue(base.m_Value);
        return progress;
    }

    RangeProgress(const RangeProgress&) = delete;
    RangeProgress& operator=(const RangeProgress&) = delete;
    virtual ~RangeProgress() = default;

    virtual T minValue() const { return m_RangeValue->minValue(); }
    virtual void minValue(T v) { m_RangeValue->minValue(v); }
    virtual T maxValue() const { return m_RangeValue->maxValue(); }
    virtual void maxValue(T v) { m_RangeValue->maxValue(v); }

    virtual T value() const { return m_Value; }
    virtual void value(T v) {
        T old = m_Value;
        m_Value = std::move(v);
        m_InverseLerpValue = CalcInverseLerpValue(m_Value);
        if (!core::DefaultEquals(old, m_Value)) {
            NotifyDatasetChanged(Changed(std::move(old), m_Value));
        }
    }

    virtual float CalcInverseLerpValue(T v) const { return m_RangeValue->CalcInverseLerpValue(v); }
    virtual T CalcInterpolatedValue(float weight) const {
        return m_RangeValue->CalcInterpolatedValue(weight);
    }
    virtual void NotifyDatasetChanged(const Changed& data) { onValueChanged.Invoke(data); }
    // Refreshes the position after the range's ends changed; with notify, listeners redraw with equal
    // old and new values.
    virtual void RecalculateInverseLerpValue(bool notify) {
        m_InverseLerpValue = CalcInverseLerpValue(m_Value);
        if (notify) {
            NotifyDatasetChanged(Changed(m_Value, m_Value));
        }
    }

    float inverseLerpValue() const noexcept { return m_InverseLerpValue; }
    const RangeValueRef<T>& rangeValueRef() const noexcept { return m_RangeValue; }

protected:
    // Mutable: the persistent form refreshes it from its store on every read.
    mutable T m_Value;
    float m_InverseLerpValue = 0.0f;
    RangeValueRef<T> m_RangeValue;
};
