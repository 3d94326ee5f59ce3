/*
 * Registers the item's arena index on top of ItemSO's own fields.
 */
#include "gacha/GachaItemSO.h"

#include "engine/assets/TypeBuilder.h"

void GachaItemSO::Reflect(engine::TypeBuilder<GachaItemSO>& t) {
    t.Base<ItemSO>();
    t.Field("m_FoundInArena", &GachaItemSO::m_FoundInArena).Private();
}
