#pragma once

// Registers the scene components of the core framework that content places: the event relays and the
// frame-rate request. Idempotent; RegisterCoreTypes calls it.
void RegisterCoreSceneComponentTypes();
