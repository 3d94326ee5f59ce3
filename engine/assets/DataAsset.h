#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class TypeInfo;

namespace detail {
struct AssetStore;
}

// Base of the game's data assets: objects that live outside scenes and hold editor data.
// Hooks: OnEnable when the asset is loaded or created, OnDisable when it is unloaded or destroyed.
// A data asset that implements ISerializationCallbackReceiver hears OnAfterDeserialize every time
// its fields are read (before OnEnable at load) and OnBeforeSerialize before they are written.
class DataAsset : public Object {
public:
    ~DataAsset() override;

    // The asset's path under assets/ without extension ("items/Sword"), empty for assets made at
    // run time.
    const std::string& assetPath() const noexcept { return m_AssetPath; }

    static void Reflect(TypeBuilder<DataAsset>& t);

protected:
    DataAsset() = default;

    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    friend struct detail::AssetStore;

    std::string m_AssetPath;
    bool m_Enabled = false;
};

namespace detail {

// Owns every data asset. Assets end through DestroyAsset (engine::Destroy of a data asset).
struct AssetStore {
    static DataAsset& Add(std::unique_ptr<DataAsset> asset, std::string path = {});
    static void Enable(DataAsset& asset);
    static void Disable(DataAsset& asset);
    // OnDisable (when enabled), then the asset stops being alive; it is freed at the end of the frame.
    static void DestroyAsset(DataAsset& asset);
    static void FlushGraveyard();
    // Every live asset, in creation order.
    static std::vector<DataAsset*> All();
    static int liveCount() noexcept;
    // Frees every asset, with OnDisable when runHooks.
    static void Clear(bool runHooks);
};

// A new data asset of a registered type, not yet enabled (the loader reads its fields first).
std::unique_ptr<DataAsset> NewAsset(const TypeInfo& type);

} // namespace detail

// A new data asset of type T made at run time; its OnEnable runs inside the call.
template <class T> T& CreateAsset() {
    static_assert(std::is_base_of_v<DataAsset, T>, "CreateAsset makes data assets");
    DataAsset& asset = detail::AssetStore::Add(std::make_unique<T>());
    detail::AssetStore::Enable(asset);
    return static_cast<T&>(asset);
}

// A new data asset of a registered type named by content; nullptr for unknown, abstract or
// non-asset types.
DataAsset* CreateAsset(const TypeInfo& type);

} // namespace engine
