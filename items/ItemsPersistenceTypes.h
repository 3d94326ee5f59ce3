#pragma once

// Registers the item-typed persistence pieces: preference-backed and saved item variables, the shop
// products they read and the currency and rarity enums. Call it after RegisterItemsTypes() (from there
// or from the game); it does not call RegisterItemsTypes() itself.
void RegisterItemsPersistenceTypes();
