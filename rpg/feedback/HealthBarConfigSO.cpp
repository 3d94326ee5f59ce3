/*
 * Registers the health bar tuning fields under their own names, on top of what the data asset base
 * registers. A field is known to the type builder only through its line here, so a new field needs
 * one too.
 */
#include "rpg/feedback/HealthBarConfigSO.h"

#include "engine/assets/TypeBuilder.h"

void HealthBarConfigSO::Reflect(engine::TypeBuilder<HealthBarConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("secondaryProgressAnimDuration", &HealthBarConfigSO::secondaryProgressAnimDuration);
    t.Field("secondaryProgressDelay", &HealthBarConfigSO::secondaryProgressDelay);
    t.Field("healthBarOffsetScale", &HealthBarConfigSO::healthBarOffsetScale);
    t.Field("healthBarPunchScale", &HealthBarConfigSO::healthBarPunchScale);
    t.Field("healthBarPunchDuration", &HealthBarConfigSO::healthBarPunchDuration);
    t.Field("healthBarPunchVibrato", &HealthBarConfigSO::healthBarPunchVibrato);
    t.Field("healthBarPunchElasticity", &HealthBarConfigSO::healthBarPunchElasticity);
}
