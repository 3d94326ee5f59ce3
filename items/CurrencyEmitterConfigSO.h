#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "items/CurrencyType.h"

// How flying currency icons move, and how many fly for an amount of each currency.
class CurrencyEmitterConfigSO : public engine::DataAsset {
public:
    using IconAmountCurves =
        Tessarine::SerializedDataStructure::SerializedDictionary<CurrencyType, engine::AnimationCurve>;

    float emitDuration = 1.0f;
    float moveDuration = 0.5f;
    float startRadius = 100.0f;
    float endRadius = 0.0f;
    // Evaluated at an amount, the number of icons (rounded half to even by the caller).
    IconAmountCurves currencyIconAmountCurve;
    float radiateDuration = 0.2f;
    float delayToMove = 0.3f;
    float initScale = 1.3f;
    engine::Vector2 radiateDelayRange{0.0f, 0.3f};
    engine::Vector2 moveDelayRange{0.0f, 0.3f};

    static void Reflect(engine::TypeBuilder<CurrencyEmitterConfigSO>& t);
};
