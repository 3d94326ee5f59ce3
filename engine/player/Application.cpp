/*
 * Holds the application's process-wide state and runs its focus, pause and quit notifications. The
 * public calls read or write one shared AppState, and ApplicationControl overrides parts of it,
 * resets it and runs the shutdown. Quit just raises a flag; the work of ending happens when
 * RunQuitSequence is called. Nothing here takes a lock, so callers have to keep access to one
 * thread at a time.
 */
#include "engine/player/Application.h"
#include "engine/runtime/Startup.h"

#include "engine/BuildConfig.h"
#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectStore.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

struct AppState {
    std::string dataPath;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitDone = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<RuntimePlatform> platform;
    std::vector<std::string> urls;
    Event<bool> focusChanged;
    Event<> quitting;
};

// Built on first use, so it doesn't depend on the initialisation order of other globals. Reset
// assigns into the same object, so references handed out earlier keep pointing at live state,
// though its contents change.
AppState& State() {
    static AppState state;
    return state;
}

// A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME the
// base is /home/u/.local/share. The path is only composed here; no folder is created.
std::string DefaultDataPath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return (base / build::k_ProductName).string();
}

} // namespace

const std::string& Application::persistentDataPath() {
    AppState& state = State();
    // Empty marks a path not yet worked out. The default is then cached, so later environment
    // changes go unnoticed, while a folder given to SetDataPath takes precedence.
    if (state.dataPath.empty()) {
        state.dataPath = DefaultDataPath();
    }
    return state.dataPath;
}

std::string Application::productName() {
    return build::k_ProductName;
}
std::string Application::version() {
    return build::k_Version;
}

RuntimePlatform Application::platform() noexcept {
    // A forced platform wins over the compiled one, which is how isMobilePlatform can become true:
    // the branches below report desktop systems.
    if (const auto& forced = State().platform) {
        return *forced;
    }
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

bool Application::isMobilePlatform() noexcept {
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool Application::isFocused() noexcept {
    return State().focused;
}
bool Application::isPaused() noexcept {
    return State().paused;
}

void Application::OpenURL(const std::string& url) {
    State().urls.push_back(url);
}
const std::vector<std::string>& Application::openedURLs() {
    return State().urls;
}

NetworkReachability Application::internetReachability() noexcept {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability value) noexcept {
    State().reachability = value;
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::isQuitting() noexcept {
    return State().quitRequested;
}

int Application::targetFrameRate() noexcept {
    return Time::targetFrameRate();
}
void Application::targetFrameRate(int value) {
    Time::targetFrameRate(value);
}

Event<bool>& Application::focusChanged() {
    return State().focusChanged;
}
Event<>& Application::quitting() {
    return State().quitting;
}

void Application::NotifyFocus(bool hasFocus) {
    // The state is stored first, so a callback that asks isFocused already sees the new value.
    // Behaviours hear of the change before the event's listeners do.
    State().focused = hasFocus;
    detail::LifecycleAccess::ForEachLiveBehaviour(
        "OnApplicationFocus", [hasFocus](Behaviour& b) { detail::LifecycleAccess::Focus(b, hasFocus); });
    State().focusChanged.Invoke(hasFocus);
}

void Application::NotifyPause(bool paused) {
    State().paused = paused;
    detail::LifecycleAccess::ForEachLiveBehaviour(
        "OnApplicationPause", [paused](Behaviour& b) { detail::LifecycleAccess::Pause(b, paused); });
    if (paused) {
        Prefs::Save();
    }
}

void detail::ApplicationControl::SetDataPath(const std::filesystem::path& folder) {
    State().dataPath = folder.string();
}

void detail::ApplicationControl::SetPlatform(RuntimePlatform platform) noexcept {
    State().platform = platform;
}

void detail::ApplicationControl::RunQuitSequence() {
    AppState& state = State();
    if (state.quitDone) {
        return;
    }
    // Set before any hook runs, so a hook that calls back into this sequence returns at once
    // instead of starting it again.
    state.quitDone = true;
    // Makes isQuitting true inside the hooks even when the run ends without a call to Quit.
    state.quitRequested = true;
    LifecycleAccess::ForEachLiveBehaviour("OnApplicationQuit",
                                          [](Behaviour& b) { LifecycleAccess::Quit(b); });
    // A listener that throws a std::exception is logged and the shutdown goes on, so objects are
    // still destroyed and preferences still saved.
    try {
        state.quitting.Invoke();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    // Runs after the quit callbacks, which therefore still find their objects alive. The graveyard
    // is flushed before the shutdown steps.
    LifecycleAccess::DestroyAll(true);
    ObjectStore::FlushGraveyard();
    RunShutdownSteps();
    // Last, so what the end hooks wrote to the store is kept too.
    Prefs::Save();
}

void detail::ApplicationControl::Reset() {
    // Also drops event listeners, recorded URLs and the forced platform, and clears quitDone so
    // that the quit sequence can run again.
    State() = AppState{};
}

} // namespace engine
