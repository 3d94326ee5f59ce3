#pragma once

// Registers every content type of the monetization and live services (and, first, those of the modules
// they build on). Idempotent.
void RegisterLiveTypes();
