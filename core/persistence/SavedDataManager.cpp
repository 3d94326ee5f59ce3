/*
 * Runs the load and save passes over the listed assets through one shared loop, which takes the
 * step as a callable and the action's name for the log. Creation leads to the load pass, a pause
 * or destruction to the save pass.
 */
#include "core/persistence/SavedDataManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"

#include <exception>
#include <string>

namespace {

template <class Step>
void ForEachAsset(const std::vector<engine::Ref<SavedDataSO<>>>& assets, const char* action, Step step) {
    for (std::size_t i = 0; i < assets.size(); ++i) {
        SavedDataSO<>* asset = assets[i].get();
        // An empty entry has no name to report, so the log gives its zero-based index.
        if (asset == nullptr) {
            engine::Log::Error("SavedDataManager: saved-data entry " + std::to_string(i) +
                               " is missing; cannot " + action + " it");
            continue;
        }
        // The try sits inside the loop, so a throwing step ends only its own turn.
        try {
            step(*asset);
        } catch (const std::exception& e) {
            engine::Log::Error("SavedDataManager: cannot " + std::string(action) + " " + asset->name() +
                               " (file \"" + asset->saveFileName() + "\", key \"" + asset->key() +
                               "\"): " + engine::ErrorKind(e) + ": " + e.what());
        }
    }
}

} // namespace

void SavedDataManager::LoadAllData() {
    ForEachAsset(m_SavedDataSOs, "load", [](SavedDataSO<>& asset) {
        // Loading again would replace the record in memory and drop its unsaved changes.
        if (!asset.IsLoaded()) {
            asset.Load();
        }
    });
}

void SavedDataManager::SaveAllData() {
    ForEachAsset(m_SavedDataSOs, "save", [](SavedDataSO<>& asset) { asset.Save(); });
}

void SavedDataManager::Awake() {
    LoadAllData();
}

void SavedDataManager::OnApplicationPause(bool pauseStatus) {
    // A call with false saves nothing.
    if (pauseStatus) {
        SaveAllData();
    }
}

void SavedDataManager::OnDestroy() {
    SaveAllData();
}

void SavedDataManager::Reflect(engine::TypeBuilder<SavedDataManager>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_SavedDataSOs", &SavedDataManager::m_SavedDataSOs).Private();
}
