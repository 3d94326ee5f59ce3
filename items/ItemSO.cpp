#include "items/ItemSO.h"

void ItemSO::OnEnable() {
    SerializableDataAsset::OnEnable();
    for (const auto& module : m_ItemModules) {
        if (module) module->OnEnable();
    }
}

void ItemSO::OnDisable() {
    for (const auto& module : m_ItemModules) {
        if (module) module->OnDisable();
    }
    SerializableDataAsset::OnDisable();
}

// Authored modules should name their item; one that does not gets it here, so later module code can
// rely on its back-reference.
void ItemSO::OnAfterDeserialize() {
    for (const auto& module : m_ItemModules) {
        if (module && !module->m_ItemSO) module->m_ItemSO = engine::Ref<ItemSO>(this);
    }
}
