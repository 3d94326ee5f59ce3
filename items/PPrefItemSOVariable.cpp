/*
 * Saves an item as its guid and finds it again by searching the item list. A read prefers the
 * cached item, then a list match, then the initial value; only a match is cached here.
 */
#include "items/PPrefItemSOVariable.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;
using engine::Ref;

void PPrefItemSOVariable::value(Ref<ItemSO> v) {
    // The guid is stored before v is moved into the base write, which leaves v unusable.
    WriteStored(v);
    ItemSOVariable::value(std::move(v));
}

Ref<ItemSO> PPrefItemSOVariable::ReadStored() const {
    if (m_RuntimeValue) {
        return m_RuntimeValue;
    }
    const ItemListSO* list = m_ItemSOList.get();
    const auto items = list != nullptr ? list->value() : nullptr;
    if (!items) {
        return m_InitialValue;
    }
    // With no stored key the initial item's guid is searched for, so that item can be matched and
    // cached like a stored one.
    const std::string stored = Prefs::GetString(m_Key, InitialGuid());
    for (const Ref<ItemSO>& item : *items) {
        if (item && item->guid() == stored) {
            m_RuntimeValue = item;
            return m_RuntimeValue;
        }
    }
    // Not cached, so the next read searches again.
    return m_InitialValue;
}

void PPrefItemSOVariable::WriteStored(const Ref<ItemSO>& v) {
    Prefs::SetString(m_Key, v ? v->guid() : std::string());
}

std::string PPrefItemSOVariable::InitialGuid() const {
    return m_InitialValue ? m_InitialValue->guid() : std::string();
}

void PPrefItemSOVariable::Reflect(engine::TypeBuilder<PPrefItemSOVariable>& t) {
    t.Base<PPrefVariable<ItemSOVariable>>();
    t.Field("m_ItemSOList", &PPrefItemSOVariable::m_ItemSOList).Protected();
}
