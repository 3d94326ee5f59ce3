/*
 * Runs the loading screen: it loads a scene in the background, fills a bar and hides itself when
 * the game is ready. LoadScene starts one routine per load, which sets targetProgress, while
 * Update moves currentProgress towards it each frame. The routine waits for that smoothed value
 * before it lets the scene activate, so the two depend on each other and both need isLoading to
 * stay true. After activation it waits for the registered checks, clears them and hides the
 * canvas.
 */
#include "services/loading/LoadingCanvas.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Waits.h"
#include "levels/FTUEHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// An engine load holds at this progress while its activation is held back: fully loaded.
constexpr float k_LoadedProgress = 0.9f;
// The bar counts as full from here.
constexpr float k_FullProgress = 0.99f;
// The settle before the canvas hides.
constexpr float k_HideDelay = 0.1f;
// Clock readings are compared with a microsecond of tolerance, as the engine's own waits are.
constexpr double k_TimeTolerance = 1e-6;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void LoadingCanvas::Reflect(engine::TypeBuilder<LoadingCanvas>& t) {
    t.Base<Singleton<LoadingCanvas>>();
    t.Field("progressSlider", &LoadingCanvas::progressSlider);
    t.Field("sceneToLoad", &LoadingCanvas::sceneToLoad);
    t.Field("ftueSceneToLoad", &LoadingCanvas::ftueSceneToLoad);
    t.Field("minimumLoadingTime", &LoadingCanvas::minimumLoadingTime);
    t.Field("progressSmoothSpeed", &LoadingCanvas::progressSmoothSpeed);
    t.Field("delayForPostProcessing", &LoadingCanvas::delayForPostProcessing);
    t.Field("currentProgress", &LoadingCanvas::currentProgress).NotSerialized();
    t.Field("targetProgress", &LoadingCanvas::targetProgress).NotSerialized();
    t.Field("isLoading", &LoadingCanvas::isLoading).NotSerialized();
}

void LoadingCanvas::Start() {
    if (progressSlider) {
        progressSlider->value(0.0f);
    }
    const SceneName first =
        FTUEHelper::ShouldShowFTUE(FTUESaveKey::ForcePlayChapter_1) ? ftueSceneToLoad : sceneToLoad;
    LoadScene(engine::EnumText(first), minimumLoadingTime);
}

void LoadingCanvas::LoadScene(const std::string& sceneName, float minimumTime) {
    // One load at a time: a request made during a load is ignored, not queued.
    if (isLoading) {
        return;
    }
    // Gives each load its own number, so a routine still in its final delay can tell that a newer
    // load has taken over.
    ++m_LoadGeneration;
    // The canvas is inactive after Hide, so it is woken before the routine starts on it.
    sceneObject().SetActive(true);
    StartRoutine(LoadSceneAsync(sceneName, minimumTime, m_LoadGeneration));
}

void LoadingCanvas::LoadSceneWithLoading(SceneName sceneName, float minimumTime) {
    LoadScene(engine::EnumText(sceneName), minimumTime);
}

void LoadingCanvas::AddPostProcessingCallback(PostProcessingCallback callback) {
    if (callback) {
        postProcessingCallbacks.push_back(std::move(callback));
    }
}

void LoadingCanvas::Update() {
    if (!isLoading) {
        return;
    }
    // Covers a share of the remaining gap each frame. With a delta of 0.02 and a speed of 5 the
    // share is 0.1, so towards a target of 1 the bar goes 0, 0.1, 0.19. The clamp stops a long
    // frame from overshooting, and unscaled time keeps the bar moving while the game is paused.
    currentProgress +=
        (targetProgress - currentProgress) * Clamp01(engine::Time::unscaledDeltaTime() * progressSmoothSpeed);
    if (progressSlider) {
        progressSlider->value(currentProgress);
    }
    ReportProgress();
}

// Headless there is no bar to look at: the log says what it shows, a line per tenth.
void LoadingCanvas::ReportProgress() {
    // A progress of 0.57 gives 5. The cap at 9 leaves the 100% line to the loading routine.
    const int tenths = std::min(9, static_cast<int>(std::floor(currentProgress * 10.0f)));
    // Loops so that a frame that jumps several tenths still logs each of them.
    while (m_ReportedTenths < tenths) {
        ++m_ReportedTenths;
        engine::Log::Info("Loading " + m_LoadingSceneName + ": " + std::to_string(m_ReportedTenths * 10) +
                          "%");
    }
}

// Takes the name by value because the routine lives on after LoadScene has returned, when a
// reference could dangle.
engine::Routine LoadingCanvas::LoadSceneAsync(std::string sceneName, float minimumTime,
                                              std::uint64_t generation) {
    isLoading = true;
    currentProgress = 0.0f;
    targetProgress = 0.0f;
    m_LoadingSceneName = sceneName;
    m_ReportedTenths = 0;
    const double start = engine::Time::unscaledTimeAsDouble();
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    if (!operation) {
        AbandonLoad(sceneName);
        co_return;
    }
    // Holds the new scene back until the bar has visibly filled.
    operation->allowSceneActivation(false);
    engine::Log::Info("Loading " + sceneName);

    while (!operation->isDone()) {
        const float progress = operation->progress();
        const double elapsed = engine::Time::unscaledTimeAsDouble() - start;
        const float p = Clamp01(progress / k_LoadedProgress);
        const float t = minimumTime > 0.0f ? Clamp01(static_cast<float>(elapsed / minimumTime)) : 1.0f;
        // The slower of the two sets the target. At an engine progress of 0.45 the load counts as
        // 0.5, but 1 second into a minimum of 4 gives 0.25, so the bar heads for 0.25.
        targetProgress = std::min(p, t);
        if (progress >= k_LoadedProgress && elapsed + k_TimeTolerance >= minimumTime) {
            targetProgress = 1.0f;
            // Update does the moving here; this only waits for the smoothed bar to catch up with
            // the target.
            co_yield engine::WaitUntil([this] { return currentProgress >= k_FullProgress; });
            engine::Log::Info("Loading " + sceneName + ": 100%");
            operation->allowSceneActivation(true);
        }
        co_yield engine::NextFrame{};
    }

    co_yield engine::WaitForSecondsRealtime(delayForPostProcessing);
    // By index: a check may register another, which is then waited for too.
    for (std::size_t i = 0; i < postProcessingCallbacks.size(); ++i) {
        co_yield engine::WaitUntil(postProcessingCallbacks[i]);
    }
    // Checks serve a single load; the next one starts with an empty list.
    postProcessingCallbacks.clear();
    // Cleared before the final delay, so a new load can be accepted while the canvas is still
    // showing.
    isLoading = false;
    engine::Log::Info(sceneName + " is ready");

    co_yield engine::WaitForSecondsRealtime(k_HideDelay);
    // A load asked for during the settle owns the canvas now.
    if (!isLoading && generation == m_LoadGeneration) {
        Hide();
    }
}

void LoadingCanvas::AbandonLoad(const std::string& sceneName) {
    engine::Log::Error("Loading screen: the game has no scene \"" + sceneName + "\"; staying in \"" +
                       engine::SceneManager::GetActiveScene().name() + "\"");
    // Drops the checks registered for the failed load, so they cannot hold up the next one, and
    // clears the flag so that LoadScene accepts requests again.
    postProcessingCallbacks.clear();
    isLoading = false;
    Hide();
}

void LoadingCanvas::Hide() {
    sceneObject().SetActive(false);
    engine::Log::Info("Loading screen hidden");
}
