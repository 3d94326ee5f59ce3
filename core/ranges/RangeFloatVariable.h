/*
 * Ties the float range variable to its concrete value.
 */
#pragma once
#include "core/ranges/RangeFloatValue.h"
#include "core/ranges/RangeVariable.h"

class RangeFloatVariable : public RangeVariable<float> {
public:
    /* Changes made through this reference reach m_RangeValue. */
    RangeValue<float>& rangeValue() override { return m_RangeValue; }

    static void Reflect(engine::TypeBuilder<RangeFloatVariable>& t);

protected:
    RangeFloatValue m_RangeValue;
};
