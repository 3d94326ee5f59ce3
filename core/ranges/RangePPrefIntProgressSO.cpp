/*
 * Registers m_PersistentValue as a protected field on top of what RangeIntProgressSO describes.
 */
#include "core/ranges/RangePPrefIntProgressSO.h"

#include "engine/assets/TypeBuilder.h"

void RangePPrefIntProgressSO::Reflect(engine::TypeBuilder<RangePPrefIntProgressSO>& t) {
    t.Base<RangeIntProgressSO>();
    t.Field("m_PersistentValue", &RangePPrefIntProgressSO::m_PersistentValue).Protected();
}
