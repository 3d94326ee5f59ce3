#pragma once
#include "core/persistence/SavedData.h"
#include "core/persistence/SavedDataSO.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Boxed.h"
#include "engine/base/Error.h"
#include "engine/object/Ref.h"
#include "items/ItemListSO.h"
#include "items/ItemSO.h"
#include "items/RarityType.h"
#include "items/VarietyItemModule.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Saved variants of items: each variant names the item it varies by guid and carries its rarity and
// level; reading them back makes engine copies of the items, bound to (or set up from) their variants.
// T1 is the record (derived from Data), T2 the item type, T3 the variant type (an item variety record:
// varietyID, guid, rarityType, level; SetupItem, BindToItem, UnbindToItem, Clear, SetupAdditionalData).
// Binding a copy goes through T2::Bind(variant). Catalogues are held as the item list they are (an item
// catalogue is an ItemListSO whose value is its items), so any catalogue type converts to them.
template <class T1, class T2, class T3> class ItemSavedDataSO : public SavedDataSO<T1> {
public:
    using Variant = std::shared_ptr<T3>;

    class Data : public SavedData {
    public:
        std::vector<Variant> varietyDatas;

        static void Reflect(engine::TypeBuilder<Data>& t) {
            t.template Base<SavedData>();
            t.Field("varietyDatas", &Data::varietyDatas);
        }
    };

    ItemSavedDataSO() { _reservedID.reserve(64); }

    // Copies of the saved variants of itemSO (of every item when none), in saved order.
    virtual std::vector<engine::Ref<T2>> GetAllSavedItem(const engine::Ref<T2>& itemSO, bool isBind) {
        std::vector<engine::Ref<T2>> result;
        for (const Variant& variant : this->data()->varietyDatas) {
            if (!itemSO || variant->guid == itemSO->guid()) {
                result.push_back(CopyFor(variant, isBind));
            }
        }
        return result;
    }

    // Copies of the saved variants of the catalogue's items (of every item when none), in saved order.
    virtual std::vector<engine::Ref<T2>>
    GetAllSavedItemOfItemManager(const engine::Ref<ItemListSO>& itemManagerSO, bool isBind) {
        if (!itemManagerSO) {
            return GetAllSavedItem(engine::Ref<T2>(), isBind);
        }
        std::unordered_set<std::string> guids;
        for (const auto& item : *itemManagerSO->value()) {
            if (item) {
                guids.insert(item->guid());
            }
        }
        std::vector<engine::Ref<T2>> result;
        for (const Variant& variant : this->data()->varietyDatas) {
            if (guids.contains(variant->guid)) {
                result.push_back(CopyFor(variant, isBind));
            }
        }
        return result;
    }

    // A new variant of itemSO with a fresh id, kept in the record (saved at the next Save), and a copy
    // of the item bound to it or set up from it.
    virtual engine::Ref<T2> AddNewSave(const engine::Ref<T2>& itemSO, RarityType rarityType, int level,
                                       bool isBind, const std::vector<engine::Boxed>& objects) {
        T2& copy = engine::Instantiate(*itemSO);
        auto variant = std::make_shared<T3>();
        variant->varietyID = newVarietyID();
        variant->guid = itemSO->guid();
        variant->rarityType = rarityType;
        variant->level = level;
        variant->SetupAdditionalData(objects);
        this->data()->varietyDatas.push_back(variant);
        Apply(copy, variant, isBind);
        return engine::Ref<T2>(copy);
    }

    // Removes the variant a copy is bound to and frees its id for reuse; false when the copy is bound to
    // none of the saved variants.
    virtual bool DeleteSavedItem(const engine::Ref<T2>& clonedItem) {
        const auto module = clonedItem->template GetModule<VarietyItemModule>();
        if (!module || module->varietyID() < 0) {
            return false;
        }
        const int id = module->varietyID();
        auto& variants = this->data()->varietyDatas;
        for (auto it = variants.begin(); it != variants.end(); ++it) {
            if ((*it)->varietyID == id) {
                const Variant variant = *it;
                variant->Clear();
                variants.erase(it);
                _reservedID.push_back(id);
                return true;
            }
        }
        return false;
    }

    static void Reflect(engine::TypeBuilder<ItemSavedDataSO>& t) {
        t.template Base<SavedDataSO<T1>>();
        t.Field("_allItemManagers", &ItemSavedDataSO::_allItemManagers).Private();
    }

protected:
    // Loaded variants are numbered afresh, in list order, before onDataLoaded.
    void NotifyDataLoadedEvent() override {
        for (const Variant& variant : this->m_Data->varietyDatas) {
            variant->varietyID = newVarietyID();
        }
        SavedDataSO<T1>::NotifyDataLoadedEvent();
    }

    // Indexes the catalogues' items by guid; a later item with the same guid replaces an earlier one.
    void OnEnable() override {
        _guidToItemSO.clear();
        for (const auto& manager : _allItemManagers) {
            if (!manager) {
                continue;
            }
            for (const auto& item : *manager->value()) {
                if (auto typed = item.template As<T2>()) {
                    _guidToItemSO[typed->guid()] = typed;
                }
            }
        }
    }

private:
    // Freed ids are reused last-freed first; otherwise the count goes on (the first id is 0).
    int newVarietyID() {
        if (!_reservedID.empty()) {
            const int id = _reservedID.back();
            _reservedID.pop_back();
            return id;
        }
        _newID = static_cast<std::int32_t>(static_cast<std::uint32_t>(_newID) + 1u); // wraps, never UB
        return _newID % 2147483647;
    }

    engine::Ref<T2> CopyFor(const Variant& variant, bool isBind) {
        const auto found = _guidToItemSO.find(variant->guid);
        if (found == _guidToItemSO.end()) {
            throw engine::KeyNotFoundError("The given key '" + variant->guid +
                                           "' was not present in the dictionary.");
        }
        T2& copy = engine::Instantiate(*found->second);
        Apply(copy, variant, isBind);
        return engine::Ref<T2>(copy);
    }

    static void Apply(T2& copy, const Variant& variant, bool isBind) {
        if (isBind) {
            copy.Bind(variant);
        } else {
            variant->SetupItem(copy);
        }
    }

    std::vector<engine::Ref<ItemListSO>> _allItemManagers;
    int _newID = -1;
    std::unordered_map<std::string, engine::Ref<T2>> _guidToItemSO;
    std::vector<int> _reservedID;
};
