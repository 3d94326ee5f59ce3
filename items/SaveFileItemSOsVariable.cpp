/*
 * Keeps a list of items in the save file as guids and turns them back into items through a
 * dictionary shared by all variables of this type. The first read indexes the configured item
 * lists, loads the guids and falls back to a copy of the initial list. Writing a value saves at
 * once.
 */
#include "items/SaveFileItemSOsVariable.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/storage/SaveFile.h"

#include <memory>
#include <utility>

using engine::Ref;
using engine::SaveFile;

std::unordered_map<std::string, Ref<ItemSO>>& SaveFileItemSOsVariable::s_IdItemSODictionary() {
    // Built on first use, so it does not depend on the order in which other statics are set up.
    static std::unordered_map<std::string, Ref<ItemSO>> dictionary;
    return dictionary;
}

SaveFileItemSOsVariable::ItemList SaveFileItemSOsVariable::value() const {
    if (!m_RuntimeValue && !m_ItemSOLists.empty()) {
        // Indexing must come first, because LoadStoredList can only find guids already in the
        // dictionary. Without configured lists the save file is not read at all.
        IndexItems();
        m_RuntimeValue = LoadStoredList();
    }
    if (!m_RuntimeValue) {
        // A fresh vector, so edits to the runtime list leave the initial list as it was.
        m_RuntimeValue = std::make_shared<std::vector<Ref<ItemSO>>>(
            m_InitialValue ? *m_InitialValue : std::vector<Ref<ItemSO>>{});
    }
    return m_RuntimeValue;
}

void SaveFileItemSOsVariable::value(ItemList v) {
    // The base write goes first: SaveData takes what it saves from value(), not from v.
    Variable<ItemList>::value(std::move(v));
    SaveData();
}

bool SaveFileItemSOsVariable::hasKey() const {
    return SaveFile::KeyExists(m_Key);
}

void SaveFileItemSOsVariable::Clear() {
    SaveFile::DeleteKey(m_Key);
    m_RuntimeValue.reset();
}

void SaveFileItemSOsVariable::SaveData() {
    std::vector<std::string> guids;
    for (const Ref<ItemSO>& item : *value()) {
        guids.push_back(item ? item->guid() : std::string());
    }
    SaveFile::Save(m_Key, guids);
}

// The first item seen with a guid keeps it; an entry whose item has been destroyed gives way.
void SaveFileItemSOsVariable::IndexItems() const {
    auto& dictionary = s_IdItemSODictionary();
    for (const Ref<ItemListSO>& list : m_ItemSOLists) {
        if (!list) {
            continue;
        }
        for (const Ref<ItemSO>& item : *list->value()) {
            if (!item) {
                continue;
            }
            auto [entry, added] = dictionary.try_emplace(item->guid(), item);
            if (!added && !entry->second) {
                entry->second = item;
            }
        }
    }
}

// The stored guids resolved in order, unknown ones skipped; none when nothing (or an empty list) is
// stored.
SaveFileItemSOsVariable::ItemList SaveFileItemSOsVariable::LoadStoredList() const {
    const auto guids = SaveFile::Load<std::vector<std::string>>(m_Key, {});
    if (guids.empty()) {
        // A null result sends value() to the initial list. Stored guids that are all unknown give
        // an empty list instead, which value() keeps.
        return nullptr;
    }
    auto list = std::make_shared<std::vector<Ref<ItemSO>>>();
    const auto& dictionary = s_IdItemSODictionary();
    for (const std::string& guid : guids) {
        const auto found = dictionary.find(guid);
        if (found != dictionary.end() && found->second) {
            list->push_back(found->second);
        }
    }
    return list;
}

void SaveFileItemSOsVariable::Reflect(engine::TypeBuilder<SaveFileItemSOsVariable>& t) {
    t.Base<Variable<ItemList>>();
    t.Field("m_Key", &SaveFileItemSOsVariable::m_Key).Protected();
    t.Field("m_ItemSOLists", &SaveFileItemSOsVariable::m_ItemSOLists).Protected();
}
