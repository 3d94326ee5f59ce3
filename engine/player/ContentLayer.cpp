#include "engine/player/ContentLayer.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/Destroy.h"
#include "engine/player/SceneFiles.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Startup.h"

namespace engine {

namespace {

void BootContent() {
    std::error_code error;
    if (!std::filesystem::is_directory(ContentRoot(), error)) {
        Log::Warning("Content: no assets folder at " + ContentRoot().string() + "; booting without content");
    }
    // The build settings first: templates use the layers and tags they name.
    SceneFiles::Install(ContentRoot());
    const ContentLoadReport report = AssetDatabase::LoadAll(ContentRoot());
    if (!report.ok()) {
        Log::Error("Content: " + std::to_string(report.errors.size()) + " file(s) under " +
                   ContentRoot().string() + " failed to load");
    }
}

void ResetContent() {
    // A fresh engine ends everything without hooks: indexes first, then the store frees the assets.
    InstantiateQueue::Clear();
    AssetDatabase::Reset();
    detail::AssetStore::Clear(false);
    SceneFiles::Reset();
}

} // namespace

void InstallContent(std::filesystem::path assetsRoot) {
    detail::SetContentRoot(std::move(assetsRoot));
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    RegisterEngineTypes();
    // Data assets end through their store: OnDisable, then they are freed.
    detail::SetOtherObjectDestroyer([](Object& object) {
        if (auto* asset = dynamic_cast<DataAsset*>(&object)) {
            detail::AssetStore::DestroyAsset(*asset);
        } else {
            detail::ObjectAccess::EndLife(object);
        }
    });
    AddBootStep(BootContent);
    // Data assets end after the scene objects at quit: OnDisable, then freed.
    AddShutdownStep([] {
        AssetDatabase::UnloadAll();
        detail::AssetStore::Clear(true);
    });
    FrameSystems::Add(FramePhase::EarlyFrame, "Instantiate (async)", InstantiateQueue::RunPending);
    FrameSystems::Add(FramePhase::FrameEnd, "Ended data assets", detail::AssetStore::FlushGraveyard);
    OnEngineReset(ResetContent);
}

} // namespace engine
