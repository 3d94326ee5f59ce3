#pragma once

// Registers the core framework's content types with the engine's registries: events, variables and
// their references, lists, ranges and progress assets, preference-backed variables and saved data,
// formatting configurations, the log configuration and the routine runner; and the file logger's
// start-up hook. Registers the engine's object types and the UI types core content refers to (sprites)
// first. Idempotent; called by every module that builds on core, the game at boot and tests.
void RegisterCoreTypes();
