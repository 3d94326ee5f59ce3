/*
 * Reflects the variable base and the float range value held in it.
 */
#include "core/ranges/RangeFloatVariable.h"

#include "engine/assets/TypeBuilder.h"

void RangeFloatVariable::Reflect(engine::TypeBuilder<RangeFloatVariable>& t) {
    t.Base<RangeVariable<float>>();
    t.Field("m_RangeValue", &RangeFloatVariable::m_RangeValue).Protected();
}
