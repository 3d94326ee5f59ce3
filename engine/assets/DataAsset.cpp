/*
 * Keeps data assets in one owning list, in the order they were added, and takes them through
 * enabling, disabling and ending. An ended asset moves from that list to a second one, where it
 * stays readable until FlushGraveyard frees it. The enabled flag pairs the hooks, so OnDisable
 * runs only after an enable. Hook exceptions are logged here and do not reach the caller.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace engine {

DataAsset::~DataAsset() = default;

namespace detail {
namespace {

std::vector<std::unique_ptr<DataAsset>>& Assets() {
    static std::vector<std::unique_ptr<DataAsset>> assets;
    return assets;
}

// Ended assets wait here until the end of the frame, so a hook that destroys its own asset (or
// the code that asked for the destroy) can still return through it.
std::vector<std::unique_ptr<DataAsset>>& Graveyard() {
    static std::vector<std::unique_ptr<DataAsset>> graveyard;
    return graveyard;
}

// A hook that throws is reported and the engine goes on, as with behaviour hooks.
template <class F> void Guarded(F&& hook) {
    try {
        hook();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace

DataAsset& AssetStore::Add(std::unique_ptr<DataAsset> asset, std::string path) {
    asset->m_AssetPath = std::move(path);
    Assets().push_back(std::move(asset));
    return *Assets().back();
}

void AssetStore::Enable(DataAsset& asset) {
    if (asset.m_Enabled || !asset.IsAlive()) {
        return;
    }
    // Set before the hook, so a nested Enable does nothing and an asset whose OnEnable throws
    // still gets its OnDisable later.
    asset.m_Enabled = true;
    Guarded([&] { asset.OnEnable(); });
}

void AssetStore::Disable(DataAsset& asset) {
    if (!asset.m_Enabled) {
        return;
    }
    asset.m_Enabled = false;
    Guarded([&] { asset.OnDisable(); });
}

void AssetStore::DestroyAsset(DataAsset& asset) {
    auto& assets = Assets();
    const auto it =
        std::find_if(assets.begin(), assets.end(), [&](const auto& a) { return a.get() == &asset; });
    if (it == assets.end()) {
        return; // already gone: destroying twice is harmless
    }
    // Taken out of the list before OnDisable runs: a hook that destroys this asset again finds
    // nothing, and one that adds assets cannot upset the erase.
    std::unique_ptr<DataAsset> owned = std::move(*it);
    assets.erase(it);
    Disable(*owned);
    ObjectAccess::EndLife(*owned);
    Graveyard().push_back(std::move(owned));
}

std::vector<DataAsset*> AssetStore::All() {
    std::vector<DataAsset*> out;
    out.reserve(Assets().size());
    for (const auto& asset : Assets()) {
        out.push_back(asset.get());
    }
    return out;
}

int AssetStore::liveCount() noexcept {
    return static_cast<int>(Assets().size());
}

void AssetStore::FlushGraveyard() {
    // Moved to a local first, so an asset ended by a destructor during this flush joins the
    // emptied list and waits for the next one.
    auto ended = std::move(Graveyard());
    Graveyard().clear();
}

void AssetStore::Clear(bool runHooks) {
    // Hooks run against an already empty store, so an asset created by an OnDisable here survives
    // the clear.
    auto assets = std::move(Assets());
    Assets().clear();
    for (auto& asset : assets) {
        if (runHooks) {
            Disable(*asset);
        }
        ObjectAccess::EndLife(*asset);
    }
    FlushGraveyard();
}

std::unique_ptr<DataAsset> NewAsset(const TypeInfo& type) {
    // This check is what makes the static_cast below valid.
    if (!type.IsA(TypeOf<DataAsset>())) {
        return nullptr;
    }
    std::unique_ptr<Object> object = type.CreateObject();
    if (!object) {
        return nullptr;
    }
    return std::unique_ptr<DataAsset>(static_cast<DataAsset*>(object.release()));
}

} // namespace detail

DataAsset* CreateAsset(const TypeInfo& type) {
    auto asset = detail::NewAsset(type);
    if (!asset) {
        return nullptr;
    }
    DataAsset& added = detail::AssetStore::Add(std::move(asset));
    detail::AssetStore::Enable(added);
    return &added;
}

void DataAsset::Reflect(TypeBuilder<DataAsset>& t) {
    t.Base<Object>();
}

} // namespace engine
