#pragma once

// Registers the items module's content types: item assets, their modules (unlock, upgrade, card, new
// flag, descriptive, image, model, form and variety) and variety records, the requirement tree's nodes,
// item variables, lists and the item manager, the currency and rarity enums, shop and currency products,
// and the preference-backed and saved item variables. Registers the core types first. Idempotent; called
// by the game at boot and by tests.
void RegisterItemsTypes();
