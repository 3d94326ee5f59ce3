#pragma once
#include "core/runtime/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Selectable.h"
#include "services/scenemanagement/SceneName.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The loading screen: the game's scene loader. In the loading scene it loads the first real scene at
// its first frame; later every scene change goes through LoadSceneWithLoading. The bar never runs ahead
// of the minimum time, the new scene is held back until the bar is full, then the screen waits for
// every readiness check registered for that load before it hides. One load at a time: a request while
// a load runs is dropped. Keep it alive across loads (its singleton setting), since the load continues
// in the new scene. Waits run on unscaled time, so a load asked for from a paused game completes.
class LoadingCanvas : public Singleton<LoadingCanvas> {
public:
    using PostProcessingCallback = std::function<bool()>;

    // Editor data.
    engine::Ref<engine::Slider> progressSlider;
    SceneName sceneToLoad = SceneName::MainScene;
    SceneName ftueSceneToLoad = SceneName::Gameplay;
    float minimumLoadingTime = 2.5f;
    float progressSmoothSpeed = 2.0f;
    float delayForPostProcessing = 0.1f;

    // State of the running load.
    float currentProgress = 0.0f;
    float targetProgress = 0.0f;
    bool isLoading = false;
    std::vector<PostProcessingCallback> postProcessingCallbacks;

    // Ignored while a load runs; otherwise shows the canvas and starts loading the scene alone.
    void LoadScene(const std::string& sceneName, float minimumTime);
    void LoadSceneWithLoading(SceneName sceneName, float minimumTime);
    // A readiness check of the next load: the screen stays up until it returns true. Register it when the
    // new scene is created or at its first frame. A null check is ignored.
    void AddPostProcessingCallback(PostProcessingCallback callback);

    static void Reflect(engine::TypeBuilder<LoadingCanvas>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadSceneAsync(std::string sceneName, float minimumTime, std::uint64_t generation);
    // An unknown scene: the current scene stays and the screen goes away.
    void AbandonLoad(const std::string& sceneName);
    void Hide();
    void ReportProgress();

    // Counts loads, so a finishing load knows whether a newer one has started since.
    std::uint64_t m_LoadGeneration = 0;
    std::string m_LoadingSceneName;
    int m_ReportedTenths = 0;
};
