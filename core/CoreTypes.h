#pragma once

// Registers the core framework's content types (assets, components, records, enums) with the engine's
// registries. Idempotent; called by the game at boot and by tests.
void RegisterCoreTypes();
