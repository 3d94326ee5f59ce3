#pragma once

// Registers the arena module's content types: arenas, tournaments with their mode and bracket enums,
// the chosen and highest arena variables, the strength gauge and the stage spawner. Registers the items
// types first. Idempotent; called by the game at boot and by tests.
void RegisterArenaTypes();
