#pragma once
#include <cstdint>

// Where the player is in the level being played: the current wave (from 0) and the level's wave count;
// both 0 when no level plays.
struct WaveProgress {
    int32_t wave = 0;
    int32_t waves = 0;

    static WaveProgress OfCurrentLevel();
};
