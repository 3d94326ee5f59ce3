/*
 * Loads a level by copying an object template and unloads it by destroying the copy. The immediate
 * methods do the work; the asynchronous ones call them and return a handle that is already
 * finished, so a caller waiting on Finished() needs no special case. A failed load travels through
 * the handle as a null controller.
 */
#include "levels/LevelAsset.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/Destroy.h"
#include "levels/LevelController.h"

namespace Corvane {

namespace {

// Loads and unloads that are over when they are handed out.
class FinishedLoad final : public LevelAsset::IAsyncLevelLoad {
public:
    explicit FinishedLoad(LevelController* controller) : m_Controller(controller) {}
    bool Finished() const override { return true; }
    LevelController* GetLevelController() const override { return m_Controller.get(); }
    float GetProgress() const override { return 1.0f; }

private:
    engine::Ref<LevelController> m_Controller;
};

class FinishedUnload final : public LevelAsset::IAsyncLevelUnload {
public:
    bool Finished() const override { return true; }
    float GetProgress() const override { return 1.0f; }
};

} // namespace

void LevelController::Reflect(engine::TypeBuilder<LevelController>& t) {
    t.Base<engine::Behaviour>();
}

void LevelAsset::Reflect(engine::TypeBuilder<LevelAsset>& t) {
    t.Base<engine::DataAsset>();
}

LevelController* PrefabBasedLevelAsset::LoadLevelImmediately() {
    const engine::ObjectTemplate* prefab = m_LevelPrefab.get();
    if (prefab == nullptr) {
        engine::Log::Error("Level " + name() + " has no level template");
        return nullptr;
    }
    engine::SceneObject& level = engine::Instantiate(*prefab);
    auto* controller = level.GetComponent<LevelController>();
    if (controller == nullptr) {
        engine::Log::Error("Level " + name() + ": its template has no level controller at its root");
        // Removed within this call, unlike the deferred Destroy of an unload, so the useless copy
        // does not last out the frame. The controller is null here, and that is what the method
        // returns.
        engine::DestroyImmediate(level);
    }
    return controller;
}

std::shared_ptr<LevelAsset::IAsyncLevelLoad> PrefabBasedLevelAsset::LoadLevelAsync() {
    // The load runs before the handle is built. A failed load still gives a non-null handle with
    // Finished() true, so callers must test GetLevelController().
    return std::make_shared<FinishedLoad>(LoadLevelImmediately());
}

void PrefabBasedLevelAsset::UnLoadLevelImmediately(LevelController* levelController) {
    if (levelController != nullptr) engine::Destroy(levelController->sceneObject());
}

std::shared_ptr<LevelAsset::IAsyncLevelUnload>
PrefabBasedLevelAsset::UnLoadLevelAsync(LevelController* levelController) {
    // The handle reports finished while the object lasts until the end of the frame, so a level
    // loaded right away can briefly exist beside the old one.
    UnLoadLevelImmediately(levelController);
    return std::make_shared<FinishedUnload>();
}

void PrefabBasedLevelAsset::Reflect(engine::TypeBuilder<PrefabBasedLevelAsset>& t) {
    t.Base<LevelAsset>();
    t.Field("levelPrefab", &PrefabBasedLevelAsset::m_LevelPrefab).Private();
}

} // namespace Corvane
