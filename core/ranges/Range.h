/*
 * Holds two ends of one type without checking their order, so a minimum above the maximum is kept
 * as given.
 */
#pragma once
#include "core/ranges/RangeText.h"
#include "engine/assets/TypeBuilderFwd.h"

#include <string>

// A plain pair of ends, for fields and arguments.
template <class T> struct Range {
    // Value-initialised, so a default float or int pair runs from 0 to 0.
    T m_MinValue{};
    T m_MaxValue{};

    Range() = default;
    Range(T minValue, T maxValue) : m_MinValue(minValue), m_MaxValue(maxValue) {}

    const T& minValue() const { return m_MinValue; }
    void minValue(const T& v) { m_MinValue = v; }
    const T& maxValue() const { return m_MaxValue; }
    void maxValue(const T& v) { m_MaxValue = v; }

    // RangeText::Of formats each end.
    std::string ToString() const {
        return "[" + RangeText::Of(m_MinValue) + ", " + RangeText::Of(m_MaxValue) + "]";
    }

    static void Reflect(engine::TypeBuilder<Range>& t) {
        t.Field("m_MinValue", &Range::m_MinValue);
        t.Field("m_MaxValue", &Range::m_MaxValue);
    }
};
