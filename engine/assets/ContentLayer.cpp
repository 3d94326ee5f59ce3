#include "engine/assets/ContentLayer.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFiles.h"
#include "engine/log/Log.h"
#include "engine/object/Destroy.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Startup.h"

namespace engine {

namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = "assets";
    return root;
}

void BootContent() {
    std::error_code error;
    if (!std::filesystem::is_directory(Root(), error)) {
        Log::Warning("Content: no assets folder at " + Root().string() + "; booting without content");
    }
    // The build settings first: templates use the layers and tags they name.
    SceneFiles::Install(Root());
    const ContentLoadReport report = AssetDatabase::LoadAll(Root());
    if (!report.ok()) {
        Log::Error("Content: " + std::to_string(report.errors.size()) + " file(s) under " + Root().string() +
                   " failed to load");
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
    Root() = std::move(assetsRoot);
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

const std::filesystem::path& ContentRoot() {
    return Root();
}

} // namespace engine
