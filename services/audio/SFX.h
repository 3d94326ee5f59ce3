/*
 * Declares the gameplay sounds and registers their names for key lookup.
 */
#pragma once
#include "engine/base/Enum.h"

// The game's own sounds; library keys are "SFX.<name>".
enum class SFX {
    Fail = 0,
    Win = 1,
    BossDeath = 2,
    BowImpact = 3,
    BowSwoosh = 4,
    CardAppear = 5,
    EnemyDeath = 6,
    Healing = 7,
    Jump = 8,
    MeleeImpact = 9,
    SelectCard = 10,
    TileCollect = 11,
    TileCurrency = 12,
    TransformTile = 13,
    // Shares its name and number with GeneralSFX, but the type name keeps the keys apart:
    // "SFX.Confetti" and "GeneralSFX.Confetti".
    Confetti = 14,
};
ZR_ENUM(SFX, "SFX", Fail, Win, BossDeath, BowImpact, BowSwoosh, CardAppear, EnemyDeath, Healing, Jump,
        MeleeImpact, SelectCard, TileCollect, TileCurrency, TransformTile, Confetti)
