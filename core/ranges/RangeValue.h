/*
 * Holds the two ends of a range twice, serialized and runtime, and leaves interpolation, its
 * inverse and the bounds test to subclasses. The ends are stored as given: a minimum above the
 * maximum is neither swapped nor refused.
 */
#pragma once
#include "core/ranges/Range.h"
#include "engine/assets/ISerializationCallbackReceiver.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/TypeName.h"

#include <string>
#include <typeinfo>

// A range as authored plus the pair code works with. Every operation reads the runtime pair; the
// authored pair only seeds it when the holder loads.
template <class T> class RangeValue : public engine::ISerializationCallbackReceiver {
public:
    RangeValue() = default;
    // Fills both pairs, so a range built in code works without a load step.
    RangeValue(T minValue, T maxValue)
        : m_MinValue(minValue), m_MaxValue(maxValue), m_RuntimeMinValue(minValue),
          m_RuntimeMaxValue(maxValue) {}
    RangeValue(const RangeValue&) = default;
    RangeValue& operator=(const RangeValue&) = default;
    ~RangeValue() override = default;

    // The reference follows the live end, so copy the value if it must survive a later set.
    const T& minValue() const { return m_RuntimeMinValue; }
    void minValue(const T& v) { m_RuntimeMinValue = v; }
    const T& maxValue() const { return m_RuntimeMaxValue; }
    void maxValue(const T& v) { m_RuntimeMaxValue = v; }

    // typeid on the polymorphic object yields the subclass, so the text starts with the concrete
    // type's name.
    virtual std::string ToString() const {
        return engine::TypeName(typeid(*this)) + " [" + RangeText::Of(m_RuntimeMinValue) + ", " +
               RangeText::Of(m_RuntimeMaxValue) + "]";
    }
    // Nothing is copied back: with authored 0 to 10, maxValue(20) changes the runtime end alone,
    // and the next OnAfterDeserialize returns it to 10.
    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override {
        m_RuntimeMinValue = m_MinValue;
        m_RuntimeMaxValue = m_MaxValue;
    }
    virtual float CalcInverseLerpValue(T value) const = 0;
    virtual T CalcInterpolatedValue(float weight) const = 0;
    virtual bool IsOutOfRange(T value) const = 0;

    operator Range<T>() const { return Range<T>(m_RuntimeMinValue, m_RuntimeMaxValue); }

    static void Reflect(engine::TypeBuilder<RangeValue>& t) {
        t.Field("m_MinValue", &RangeValue::m_MinValue).Protected();
        t.Field("m_MaxValue", &RangeValue::m_MaxValue).Protected();
        t.Field("m_RuntimeMinValue", &RangeValue::m_RuntimeMinValue).Protected().NotSerialized();
        t.Field("m_RuntimeMaxValue", &RangeValue::m_RuntimeMaxValue).Protected().NotSerialized();
    }

protected:
    T m_MinValue{};
    T m_MaxValue{};
    T m_RuntimeMinValue{};
    T m_RuntimeMaxValue{};
};
