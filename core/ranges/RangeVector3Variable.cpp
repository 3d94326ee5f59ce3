/*
 * Registers m_RangeValue here because the base asset describes no range of its own.
 */
#include "core/ranges/RangeVector3Variable.h"

#include "engine/assets/TypeBuilder.h"

void RangeVector3Variable::Reflect(engine::TypeBuilder<RangeVector3Variable>& t) {
    t.Base<RangeVariable<engine::Vector3>>();
    t.Field("m_RangeValue", &RangeVector3Variable::m_RangeValue).Protected();
}
