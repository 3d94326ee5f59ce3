/*
 * Reflects the progress base and the reference to the int range variable.
 */
#include "core/ranges/RangeIntProgressSO.h"

#include "engine/assets/TypeBuilder.h"

void RangeIntProgressSO::Reflect(engine::TypeBuilder<RangeIntProgressSO>& t) {
    t.Base<RangeProgressSO<std::int32_t>>();
    t.Field("m_RangeVariable", &RangeIntProgressSO::m_RangeVariable).Protected();
}
