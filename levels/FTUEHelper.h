#pragma once
#include "levels/FTUESaveKey.h"

// Reads and writes the first-time flags in the preference store. A step is completed when the int stored
// under its name is exactly 1; an absent key or any other value leaves it to be shown. Every change is
// saved at once, so a step completed just before a crash stays completed.
class FTUEHelper {
public:
    FTUEHelper() = delete;

    static bool IsCompleted(FTUESaveKey key);
    static bool ShouldShowFTUE(FTUESaveKey key) { return !IsCompleted(key); }
    // Stores 1.
    static void SetCompleted(FTUESaveKey key);
    // Stores 0.
    static void ResetFTUE(FTUESaveKey key);
    // Removes the key.
    static void DeleteFTUE(FTUESaveKey key);
};
