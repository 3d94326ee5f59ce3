/*
 * Describes the asset to the type builder as a data asset with one combat-effect record.
 */
#include "core/helpers/TestCombatEffectDataSerializing.h"

#include "engine/assets/TypeBuilder.h"

void TestCombatEffectDataSerializing::Reflect(engine::TypeBuilder<TestCombatEffectDataSerializing>& t) {
    t.Base<engine::DataAsset>();
    t.Field("combatEffectData", &TestCombatEffectDataSerializing::combatEffectData);
}
