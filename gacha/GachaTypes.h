#pragma once

// Registers the pack-opening module's content types: the gacha item, packs, their collection and its
// random strategy, the guaranteed counts and roll records, and the bus keys `UnpackEventCode`.
// Registers the item types first. Idempotent; called by the game at boot and by tests.
void RegisterGachaTypes();
