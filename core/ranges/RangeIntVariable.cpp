/*
 * Reflects the variable base and the int range value held in it.
 */
#include "core/ranges/RangeIntVariable.h"

#include "engine/assets/TypeBuilder.h"

void RangeIntVariable::Reflect(engine::TypeBuilder<RangeIntVariable>& t) {
    t.Base<RangeVariable<std::int32_t>>();
    t.Field("m_RangeValue", &RangeIntVariable::m_RangeValue).Protected();
}
