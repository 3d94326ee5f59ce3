/*
 * Keeps an item's new mark in the preferences under a key built from its guid; both accessors go
 * through Key, so they address the same entry.
 */
#include "items/NewItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "items/ItemSO.h"

std::string NewItemModule::Key() const {
    const ItemSO* item = itemSO().get();
    return "NewItemModule_" + (item != nullptr ? item->guid() : std::string());
}

bool NewItemModule::isNew() const {
    return engine::Prefs::GetInt(Key(), m_DefaultIsNew ? 1 : 0) == 1;
}

void NewItemModule::isNew(bool value) {
    // Read before the write, while an absent key still yields the default: with a default of true,
    // setting true stores 1 but raises no event.
    const bool wasNew = isNew();
    engine::Prefs::SetInt(Key(), value ? 1 : 0);
    if (wasNew != value) onNewStateChanged.Invoke(*this);
}

void NewItemModule::Reflect(engine::TypeBuilder<NewItemModule>& t) {
    t.Base<ItemModule>();
    t.Attribute(CustomInspectorName("NewModule"));
    t.Field("m_DefaultIsNew", &NewItemModule::m_DefaultIsNew).Protected();
}
