#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"

#include <cstdint>

// The tuning of health bars: the delayed trail of the secondary fill, where the bar sits over its
// entity and how it punches on every change.
class HealthBarConfigSO : public engine::DataAsset {
public:
    float secondaryProgressAnimDuration = 0.5f;
    float secondaryProgressDelay = 0.5f;
    // A multiple of the entity's visual size.
    engine::Vector3 healthBarOffsetScale{0.0f, 0.75f, 0.0f};
    engine::Vector3 healthBarPunchScale{0.3f, 0.3f, 0.3f};
    float healthBarPunchDuration = 0.5f;
    std::int32_t healthBarPunchVibrato = 5;
    float healthBarPunchElasticity = 2.0f;

    static void Reflect(engine::TypeBuilder<HealthBarConfigSO>& t);
};
