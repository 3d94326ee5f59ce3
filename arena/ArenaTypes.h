#pragma once

// Registers the arena module's content types: arenas, tournaments with their mode and bracket enums,
// the chosen and highest arena variables, the strength gauge, the stage spawner, matches and the match
// manager, and the social types (flags, the player database and its rivals, the leaderboard with its
// event code). Registers the items and services types first. Idempotent; called by the game at boot
// and by tests.
void RegisterArenaTypes();
