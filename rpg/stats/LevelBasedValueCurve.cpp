/*
 * Registers the curve field and the provider base, so a curve can be configured in content.
 */
#include "rpg/stats/LevelBasedValueCurve.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void LevelBasedValueCurve::Reflect(engine::TypeBuilder<LevelBasedValueCurve>& t) {
    t.Base<LevelBasedValueProvider>();
    t.Field("m_Curve", &LevelBasedValueCurve::m_Curve).Private();
}

} // namespace Corvane::RPG
