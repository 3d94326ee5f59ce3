#include "items/TestCurrecyEmitter.h"

void TestCurrecyEmitter::Play() {
    if (!currencyIconsEmitter || !source || !destination) {
        return;
    }
    currencyIconsEmitter
        ->CreateEmission(CurrencyType::Premium, source->position(), destination->position(), 50, 1.0f, 0.5f, 200.0f,
                         0.0f)
        ->RadiateEmit();
}
