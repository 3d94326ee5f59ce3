/*
 * Registers the icon flight settings with the type builder, each under the name of its member.
 */
#include "items/CurrencyEmitterConfigSO.h"

#include "engine/assets/TypeBuilder.h"

// All ten members are listed, and their defaults come from the header's initializers. A setting
// added there needs a line here too, or the type builder does not learn of it.
void CurrencyEmitterConfigSO::Reflect(engine::TypeBuilder<CurrencyEmitterConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("emitDuration", &CurrencyEmitterConfigSO::emitDuration);
    t.Field("moveDuration", &CurrencyEmitterConfigSO::moveDuration);
    t.Field("startRadius", &CurrencyEmitterConfigSO::startRadius);
    t.Field("endRadius", &CurrencyEmitterConfigSO::endRadius);
    t.Field("currencyIconAmountCurve", &CurrencyEmitterConfigSO::currencyIconAmountCurve);
    t.Field("radiateDuration", &CurrencyEmitterConfigSO::radiateDuration);
    t.Field("delayToMove", &CurrencyEmitterConfigSO::delayToMove);
    t.Field("initScale", &CurrencyEmitterConfigSO::initScale);
    t.Field("radiateDelayRange", &CurrencyEmitterConfigSO::radiateDelayRange);
    t.Field("moveDelayRange", &CurrencyEmitterConfigSO::moveDelayRange);
}
