#pragma once

// Registers every content type of the RPG framework (and, first, the item types it builds on).
// Idempotent.
void RegisterRpgTypes();
