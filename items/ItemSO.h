#pragma once
#include "engine/assets/ISerializationCallbackReceiver.h"
#include "items/ItemModule.h"
#include "items/SerializableDataAsset.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

// An item: a guid and an ordered list of modules. Code asks for a module by type and reacts to its
// absence; the first module whose class is the type or derives from it answers.
class ItemSO : public SerializableDataAsset, public engine::ISerializationCallbackReceiver {
public:
    using ModuleList = std::vector<std::shared_ptr<ItemModule>>;

    const ModuleList& itemModules() const noexcept { return m_ItemModules; }

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override;

    // None when no module is of class T; a T that is not a module class (an interface) never matches.
    template <class T> std::shared_ptr<T> GetModule() const {
        if constexpr (std::is_base_of_v<ItemModule, T>) {
            for (const auto& module : m_ItemModules) {
                if (auto typed = std::dynamic_pointer_cast<T>(module))
                    return typed;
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
        if (!module || GetModule<T>())
            return;
        m_ItemModules.push_back(std::move(module));
    }
    template <class T> std::shared_ptr<T> GetOrAddModule() {
        if (auto existing = GetModule<T>())
            return existing;
        auto created = ItemModule::CreateModule<T>(*this);
        AddModule<T>(created);
        return created;
    }
    template <class T> bool RemoveModule(const std::shared_ptr<T>& module) {
        if (!module)
            return false;
        const auto found = std::find(m_ItemModules.begin(), m_ItemModules.end(), module);
        if (found == m_ItemModules.end())
            return false;
        m_ItemModules.erase(found);
        return true;
    }

    static void Reflect(engine::TypeBuilder<ItemSO>& t) {
        t.Base<SerializableDataAsset>();
        t.Field("m_ItemModules", &ItemSO::m_ItemModules).Protected();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    ModuleList m_ItemModules;
};

template <class T> std::shared_ptr<T> ItemModule::CreateModule(ItemSO& itemSO) {
    auto module = std::make_shared<T>();
    module->m_ItemSO = engine::Ref<ItemSO>(&itemSO);
    return module;
}
