/*
 * Ties the int range variable to its concrete value.
 */
#pragma once
#include "core/ranges/RangeIntValue.h"
#include "core/ranges/RangeVariable.h"

class RangeIntVariable : public RangeVariable<std::int32_t> {
public:
    /* Changes made through this reference reach m_RangeValue. */
    RangeValue<std::int32_t>& rangeValue() override { return m_RangeValue; }

    static void Reflect(engine::TypeBuilder<RangeIntVariable>& t);

protected:
    RangeIntValue m_RangeValue;
};
