#pragma once
#include <functional>

namespace engine {

enum class StartupPhase {
    BeforeSplash,    // the earliest moment (the logger's)
    BeforeSceneLoad, // before the first scene loads (the managers' spawns)
    AfterSceneLoad,  // after the first scene's creation hooks
};

// Registers a start-up hook. Hooks run once at boot, after the engine's boot steps (content loading):
// every BeforeSplash hook, then every BeforeSceneLoad hook, then build index 0 loads, then every
// AfterSceneLoad hook. Within one phase nothing may rely on the order. Register from a module's
// Register<Module>Types() function: a fresh engine (the test world) starts with none.
void OnStartup(StartupPhase phase, std::function<void()> hook);

// Registers a plain function as a start-up hook at most once per phase and fresh engine, so an
// idempotent Register<Module>Types() may call it every time it runs.
void OnStartupOnce(StartupPhase phase, void (*hook)());

// Engine layers that must run before any start-up hook (the asset database's load) add a boot step.
// Boot steps stay registered for the process.
void AddBootStep(std::function<void()> step);

// Engine layers that must end something after the final destroys at quit (the content layer disables
// its data assets) add a shutdown step. Shutdown steps stay registered for the process.
void AddShutdownStep(std::function<void()> step);

namespace detail {
void RunBootSteps();
void RunShutdownSteps();
// Runs the hooks of one phase (each once; exceptions are logged).
void RunStartupHooks(StartupPhase phase);
void ResetStartupHooks();
} // namespace detail

} // namespace engine
