#pragma once

// Registers the content types of core/persistence (preference-backed variables, saved-data assets).
void RegisterCorePersistenceTypes();
