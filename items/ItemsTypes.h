#pragma once

// Registers the items module's content types. Idempotent; called by the game at boot and by tests.
void RegisterItemsTypes();
