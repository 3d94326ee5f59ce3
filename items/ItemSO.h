#pragma once
#include "core/serialization/SerializableDataAsset.h"
#include "engine/assets/ISerializationCallbackReceiver.h"
#include "engine/base/Boxed.h"
#include "engine/base/Event.h"
#include "items/ItemModule.h"
#include "items/RarityType.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class RarityItemModule;
class UpgradableItemModule;

// An item: a guid and an ordered list of modules. Code asks for a module by type and reacts to its
// absence; the first module whose class is the type or derives from it answers.
//
// An item can also be overlaid with one saved variant of itself (a VarietyData record): binding pushes
// the record's variety id, rarity and level into the modules and lets the record follow later rarity
// and level changes, so the saving side can write them back.
class ItemSO : public SerializableDataAsset, public engine::ISerializationCallbackReceiver {
public:
    using ModuleList = std::vector<std::shared_ptr<ItemModule>>;

    class VarietyData;

    const ModuleList& itemModules() const noexcept { return m_ItemModules; }

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override;

    // None when no module is of class T; a T that is not a module class (an interface) never matches.
    template <class T> std::shared_ptr<T> GetModule() const {
        if constexpr (std::is_base_of_v<ItemModule, T>) {
            for (const auto& module : m_ItemModules) {
                if (auto typed = std::dynamic_pointer_cast<T>(module)) return typed;
            }
        }
        return nullptr;
    }
    template <class T> bool TryGetModule(std::shared_ptr<T>& module) const {
        module = GetModule<T>();
        return module != nullptr;
    }
    // Appends the module unless it is missing or a module of T (or derived) is already there; the
    // module's back-reference is not set.
    template <class T> void AddModule(std::shared_ptr<T> module) {
        if (!module || GetModule<T>()) return;
        m_ItemModules.push_back(std::move(module));
    }
    template <class T> std::shared_ptr<T> GetOrAddModule() {
        if (auto existing = GetModule<T>()) return existing;
        auto created = ItemModule::CreateModule<T>(*this);
        AddModule<T>(created);
        return created;
    }
    template <class T> bool RemoveModule(const std::shared_ptr<T>& module) {
        if (!module) return false;
        const auto found = std::find(m_ItemModules.begin(), m_ItemModules.end(), module);
        if (found == m_ItemModules.end()) return false;
        m_ItemModules.erase(found);
        return true;
    }

    // Unbinds the current variety, then binds this one. Binding none only unbinds.
    void Bind(std::shared_ptr<VarietyData> varietyData);
    // Releases the bound variety, if any; the values it pushed stay on the modules.
    void Unbind();
    const std::shared_ptr<VarietyData>& varietyData() const noexcept { return _varietyData; }

    static void Reflect(engine::TypeBuilder<ItemSO>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

    ModuleList m_ItemModules;

private:
    std::shared_ptr<VarietyData> _varietyData; // runtime only
};

// One saved variant of an item: its variety id, the item's guid (filled by the saving side), a rarity and
// an upgrade level. While bound, it follows the item's rarity and level changes.
class ItemSO::VarietyData {
public:
    virtual ~VarietyData() = default;

    int varietyID = 0;
    std::string guid;
    RarityType rarityType = RarityType::Common;
    int level = 0;

    // Pushes rarity (its event raised) and level into the item, without binding and without the id.
    virtual void SetupItem(ItemSO& item);
    // Pushes id, rarity and level into the item's modules and follows their changes from then on.
    virtual void BindToItem(ItemSO& item);
    // Stops following the item; its variety id goes back to -1, rarity and level stay.
    virtual void UnbindToItem(ItemSO& item);
    // Unbinds every item bound to this record.
    virtual void Clear();
    // A hook for records with extra fields; nothing here.
    virtual void SetupAdditionalData(const std::vector<engine::Boxed>& objects);

    void OnRarityChanged(RarityItemModule& module);
    void OnUpgradeLevelChanged(UpgradableItemModule& module);

    // Raised by Clear; bound items listen to it.
    engine::Event<>& onDataClear() noexcept { return _onDataClear; }

    static void Reflect(engine::TypeBuilder<VarietyData>& t);

private:
    engine::Event<> _onDataClear;
};

template <class T> std::shared_ptr<T> ItemModule::CreateModule(ItemSO& itemSO) {
    auto module = std::make_shared<T>();
    module->m_ItemSO = engine::Ref<ItemSO>(&itemSO);
    return module;
}
