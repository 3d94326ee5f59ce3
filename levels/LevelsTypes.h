#pragma once

// Registers every content type of the levels module (and, first, those of the modules it builds on).
// Idempotent.
void RegisterLevelsTypes();
