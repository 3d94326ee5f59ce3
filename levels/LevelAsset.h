#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/object/Ref.h"
#include "levels/LevelController.h"

#include <memory>

namespace engine {
class ObjectTemplate;
template <class T> class TypeBuilder;
} // namespace engine

namespace Corvane {

// A level that can be loaded (giving its level controller) and unloaded, at once or over frames.
class LevelAsset : public engine::DataAsset {
public:
    class IAsyncLevelLoad {
    public:
        virtual ~IAsyncLevelLoad() = default;
        virtual bool Finished() const = 0;
        virtual LevelController* GetLevelController() const = 0;
        virtual float GetProgress() const = 0; // 0..1
    };

    class IAsyncLevelUnload {
    public:
        virtual ~IAsyncLevelUnload() = default;
        virtual bool Finished() const = 0;
        virtual float GetProgress() const = 0; // 0..1
    };

    virtual bool CanBeLoadedImmediately() const = 0;
    virtual bool CanBeUnloadedImmediately() const = 0;
    virtual LevelController* LoadLevelImmediately() = 0;
    virtual std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() = 0;
    virtual void UnLoadLevelImmediately(LevelController* levelController) = 0;
    virtual std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(LevelController* levelController) = 0;

    static void Reflect(engine::TypeBuilder<LevelAsset>& t);
};

// A level made from an object template whose root carries the level controller. Loads and unloads
// complete inside the call, so their asynchronous forms are finished (progress 1) when returned. A
// missing template, or one without a level controller at its root, loads nothing (an error log; the
// copy is removed again).
class PrefabBasedLevelAsset : public LevelAsset {
public:
    const engine::Ref<engine::ObjectTemplate>& levelPrefab() const noexcept { return m_LevelPrefab; }
    void levelPrefab(engine::Ref<engine::ObjectTemplate> prefab) { m_LevelPrefab = std::move(prefab); }

    bool CanBeLoadedImmediately() const override { return true; }
    bool CanBeUnloadedImmediately() const override { return true; }
    LevelController* LoadLevelImmediately() override;
    std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() override;
    // Destroys the controller's object (at the end of the frame); nothing without a controller.
    void UnLoadLevelImmediately(LevelController* levelController) override;
    std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(LevelController* levelController) override;

    static void Reflect(engine::TypeBuilder<PrefabBasedLevelAsset>& t);

private:
    engine::Ref<engine::ObjectTemplate> m_LevelPrefab;
};

// A loaded level: its asset and the controller the load gave (made for each level start).
class GameSession {
public:
    GameSession(engine::Ref<LevelAsset> asset, engine::Ref<LevelController> controller)
        : m_LevelAsset(std::move(asset)), m_LevelController(std::move(controller)) {}

    LevelAsset* levelAsset() const { return m_LevelAsset.get(); }
    LevelController* levelController() const { return m_LevelController.get(); }

private:
    engine::Ref<LevelAsset> m_LevelAsset;
    engine::Ref<LevelController> m_LevelController;
};

} // namespace Corvane
