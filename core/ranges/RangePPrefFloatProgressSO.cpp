/*
 * Reflects the plain float progress asset as base and adds only the persistent value.
 */
#include "core/ranges/RangePPrefFloatProgressSO.h"

#include "engine/assets/TypeBuilder.h"

void RangePPrefFloatProgressSO::Reflect(engine::TypeBuilder<RangePPrefFloatProgressSO>& t) {
    t.Base<RangeFloatProgressSO>();
    t.Field("m_PersistentValue", &RangePPrefFloatProgressSO::m_PersistentValue).Protected();
}
