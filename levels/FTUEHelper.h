#pragma once
#include "levels/FTUESaveKey.h"

// Reads the first-time flags from the preference store. A step is completed when the int stored under
// its name is exactly 1; an absent key or any other value leaves it to be shown.
class FTUEHelper {
public:
    FTUEHelper() = delete;

    static bool IsCompleted(FTUESaveKey key);
    static bool ShouldShowFTUE(FTUESaveKey key) { return !IsCompleted(key); }
};
