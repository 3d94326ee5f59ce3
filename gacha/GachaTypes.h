#pragma once

// Registers the gacha module's content types: the card kinds with their mappings, the card templates
// and generator, the rolling pack with its weighted entries and drop tables, the manual pack, the pack
// list, the pack model and the scripted pack choice. Registers the items and arena types first (the
// pack types the items build on are still registered there). Idempotent; called by the game at boot
// and by tests.
void RegisterGachaTypes();
