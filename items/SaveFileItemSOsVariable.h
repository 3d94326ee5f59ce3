#pragma once
#include "core/variables/ListVariable.h"
#include "core/variables/Variable.h"
#include "engine/base/Error.h"
#include "engine/object/Ref.h"
#include "items/ItemListSO.h"
#include "items/ItemSO.h"

#include <string>
#include <unordered_map>
#include <vector>

// A list of items kept in the save-file library's default file as the list of their guids, resolved
// against m_ItemSOLists. The runtime list is made on the first read; changes inside it are saved only
// by writing value.
class SaveFileItemSOsVariable : public Variable<SharedList<engine::Ref<ItemSO>>> {
public:
    using ItemList = SharedList<engine::Ref<ItemSO>>;

    ItemList value() const override;
    // The plain variable write (an event when the list object differs), then the save.
    void value(ItemList v) override;
    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override {}

    virtual bool hasKey() const;
    virtual const std::string& key() const { return m_Key; }
    // The value's items as T, in order; an item that is not a T is InvalidCastError.
    template <class T> std::vector<engine::Ref<T>> GetItems() const {
        std::vector<engine::Ref<T>> result;
        for (const engine::Ref<ItemSO>& item : *value()) {
            engine::Ref<T> typed = item.template As<T>();
            if (item && !typed) {
                throw engine::InvalidCastError("Unable to cast " + item->TypeName() + " to " +
                                               engine::TypeName<T>());
            }
            result.push_back(typed);
        }
        return result;
    }
    // Deletes the key and drops the runtime list: the next read copies the editor list.
    virtual void Clear();

    static void Reflect(engine::TypeBuilder<SaveFileItemSOsVariable>& t);

protected:
    virtual void SaveData();

    std::string m_Key;
    std::vector<engine::Ref<ItemListSO>> m_ItemSOLists;

private:
    // Every item seen by any such variable, by guid; the first item seen with a guid wins.
    static std::unordered_map<std::string, engine::Ref<ItemSO>>& s_IdItemSODictionary();
    void IndexItems() const;
    ItemList LoadStoredList() const;
};
