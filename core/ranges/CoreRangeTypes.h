#pragma once

// Registers the content types of core/ranges (range values, range variables, progress assets).
void RegisterCoreRangeTypes();
