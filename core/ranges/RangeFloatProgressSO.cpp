/*
 * Reflects the progress base and the reference to the float range variable.
 */
#include "core/ranges/RangeFloatProgressSO.h"

#include "engine/assets/TypeBuilder.h"

void RangeFloatProgressSO::Reflect(engine::TypeBuilder<RangeFloatProgressSO>& t) {
    t.Base<RangeProgressSO<float>>();
    t.Field("m_RangeVariable", &RangeFloatProgressSO::m_RangeVariable).Protected();
}
