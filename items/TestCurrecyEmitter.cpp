/*
 * Starts one emission of Premium icons between two transforms on demand. Positions are read at the
 * moment of the call.
 */
#include "items/TestCurrecyEmitter.h"

#include "engine/assets/TypeBuilder.h"

void TestCurrecyEmitter::Play() {
    // All three references are needed, as each is dereferenced below; with one unset, the call
    // does nothing.
    if (!currencyIconsEmitter || !source || !destination) {
        return;
    }
    currencyIconsEmitter
        ->CreateEmission(CurrencyType::Premium, source->position(), destination->position(), 50, 1.0f, 0.5f,
                         200.0f, 0.0f)
        ->RadiateEmit();
}

void TestCurrecyEmitter::Reflect(engine::TypeBuilder<TestCurrecyEmitter>& t) {
    t.Base<engine::Behaviour>();
    t.Field("currencyIconsEmitter", &TestCurrecyEmitter::currencyIconsEmitter).Protected();
    t.Field("source", &TestCurrecyEmitter::source).Protected();
    t.Field("destination", &TestCurrecyEmitter::destination).Protected();
}
