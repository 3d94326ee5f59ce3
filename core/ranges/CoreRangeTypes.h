#pragma once

// Registers the content types of core/ranges (range values, range variables, progress assets) and,
// through RegisterCorePersistenceTypes(), those of core/persistence. Called by RegisterCoreTypes().
void RegisterCoreRangeTypes();
