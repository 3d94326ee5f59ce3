/*
 * Defines the interface sound names and registers them with the enum reflection.
 */
#pragma once
#include "engine/base/Enum.h"

// The framework's interface sounds; library keys are "GeneralSFX.<name>".
enum class GeneralSFX {
    UIBonusAttribute = 0,
    UIBoxShaking = 1,
    UIDropBox = 2,
    UIEquipAndUse = 3,
    UIExitButton = 4,
    UIFillUpStandardCurrency = 5,
    UIFillUpPremiumCurrency = 6,
    UICardFlip = 7,
    UIIAPPurchase = 8,
    UIOpenBox = 9,
    UITabTransition = 10,
    UITapButton = 11,
    UITapPLAYButton = 12,
    UIUpgrade = 13,
    Confetti = 14,
};
// The list repeats each enumerator above: a new sound goes in both places, and renaming one
// changes the key its clip is found under.
ZR_ENUM(GeneralSFX, "GeneralSFX", UIBonusAttribute, UIBoxShaking, UIDropBox, UIEquipAndUse, UIExitButton,
        UIFillUpStandardCurrency, UIFillUpPremiumCurrency, UICardFlip, UIIAPPurchase, UIOpenBox,
        UITabTransition, UITapButton, UITapPLAYButton, UIUpgrade, Confetti)
