/*
 * Stores the item's rarity and announces each write to listeners.
 */
#include "items/RarityItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"

void RarityItemModule::rarityType(RarityType value) {
    // Assigned before the event, so a listener that reads the module sees the new rarity.
    m_RarityType = value;
    onRarityChanged.Invoke(*this);
}

void RarityItemModule::Reflect(engine::TypeBuilder<RarityItemModule>& t) {
    t.Base<ItemModule>();
    t.Attribute(CustomInspectorName("RarityModule"));
    t.Field("m_RarityType", &RarityItemModule::m_RarityType).Protected();
}
