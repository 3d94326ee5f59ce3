/*
 * Keeps process-wide lists of callbacks and runs them at boot and quit, logging what a callback
 * throws so that the next one still runs. Start-up hooks are used up by the run of their phase,
 * while boot and shutdown steps stay listed and run again on a further call. The once list
 * outlives the hooks it guards, until the reset clears both.
 */
#include "engine/runtime/Startup.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Hook {
    StartupPhase phase;
    std::function<void()> run;
};

std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

// The plain functions OnStartupOnce has registered since the last reset, ran or not.
std::vector<std::pair<StartupPhase, void (*)()>>& OnceHooks() {
    static std::vector<std::pair<StartupPhase, void (*)()>> once;
    return once;
}

std::vector<std::function<void()>>& BootSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

std::vector<std::function<void()>>& ShutdownSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

void RunLogged(const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Exception, ErrorKind(e) + ": " + e.what() + " (in " + what + ")");
    } catch (...) {
        Log::Write(LogLevel::Exception, std::string("Unknown exception (in ") + what + ")");
    }
}

} // namespace

void OnStartup(StartupPhase phase, std::function<void()> hook) {
    if (hook) {
        Hooks().push_back({phase, std::move(hook)});
    }
}

void OnStartupOnce(StartupPhase phase, void (*hook)()) {
    if (hook == nullptr) {
        return;
    }
    auto& once = OnceHooks();
    const std::pair<StartupPhase, void (*)()> key{phase, hook};
    // The same function under two phases makes two different keys, so it is queued for both.
    if (std::find(once.begin(), once.end(), key) != once.end()) {
        return;
    }
    once.push_back(key);
    OnStartup(phase, hook);
}

void AddBootStep(std::function<void()> step) {
    if (step) {
        BootSteps().push_back(std::move(step));
    }
}

void AddShutdownStep(std::function<void()> step) {
    if (step) {
        ShutdownSteps().push_back(std::move(step));
    }
}

void detail::RunShutdownSteps() {
    // Walks a copy, so a step that adds another cannot invalidate the loop; the new one waits for
    // the next call.
    const auto steps = ShutdownSteps();
    for (const auto& step : steps) {
        RunLogged(step, "a shutdown step");
    }
}

void detail::RunBootSteps() {
    const auto steps = BootSteps();
    for (const auto& step : steps) {
        RunLogged(step, "a boot step");
    }
}

void detail::RunStartupHooks(StartupPhase phase) {
    std::vector<std::function<void()>> due;
    auto& hooks = Hooks();
    for (auto at = hooks.begin(); at != hooks.end();) {
        if (at->phase == phase) {
            // Taken out of the list before any hook runs, so hooks may register more. One added
            // for this same phase stays queued until the phase is run again.
            due.push_back(std::move(at->run));
            at = hooks.erase(at);
        } else {
            ++at;
        }
    }
    for (const auto& hook : due) {
        RunLogged(hook, "a start-up hook");
    }
}

void detail::ResetStartupHooks() {
    Hooks().clear();
    OnceHooks().clear();
}

} // namespace engine
