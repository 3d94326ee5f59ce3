#pragma once
#include "engine/base/Event.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 3,
    IPhonePlayer = 4
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// The running application: where it keeps data, what it is, and its lifecycle callbacks. Focus and
// pause changes reach every active and enabled behaviour (OnApplicationFocus / OnApplicationPause);
// quitting reaches them (OnApplicationQuit) before the final destroys.
class Application {
public:
    // The game's data folder: $XDG_DATA_HOME/<product> (~/.local/share/<product>), or the player's
    // --data-dir.
    static const std::string& persistentDataPath();
    static std::string productName();
    static std::string version();
    static RuntimePlatform platform() noexcept;
    static bool isMobilePlatform() noexcept;
    static bool isFocused() noexcept;
    static bool isPaused() noexcept;

    // Headless, URLs are recorded instead of opened.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();

    // Headless the network counts as reachable by local area network; tests set what they need.
    static NetworkReachability internetReachability() noexcept;
    static void SetInternetReachability(NetworkReachability value) noexcept;

    // Ends the run after the current frame.
    static void Quit();
    static bool isQuitting() noexcept;

    // Same as Time::targetFrameRate.
    static int targetFrameRate() noexcept;
    static void targetFrameRate(int value);

    // For code that is not a behaviour.
    static Event<bool>& focusChanged();
    static Event<>& quitting();

    // The backend reports focus and pause changes here; headless tests raise them the same way.
    // A pause (true) saves the preference store after the behaviours heard of it.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
};

namespace detail {
struct ApplicationControl {
    static void SetDataPath(const std::filesystem::path& folder);
    // Makes platform() report another platform (a phone, in tests of platform branches) until Reset.
    static void SetPlatform(RuntimePlatform platform) noexcept;
    // The quit sequence: OnApplicationQuit to every live behaviour, the quitting event, the preference
    // store saved, then every object of every scene ends with its hooks. Runs once.
    static void RunQuitSequence();
    static void Reset();
};
} // namespace detail

} // namespace engine
