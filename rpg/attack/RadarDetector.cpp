/*
 * Supplies the non-template parts of the detector: the angle used by its cone test, and the field
 * registration.
 */
#include "rpg/attack/RadarDetector.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Corvane::RPG {

float RadarDetector::AngleBetween(const engine::Vector3& from, const engine::Vector3& to) {
    // Multiplying the squared lengths needs a single square root. For (1,0,0) and (0,0,2) the
    // product is 4, the root 2 and the dot product 0, giving 90 degrees.
    const float product = from.sqrMagnitude() * to.sqrMagnitude();
    if (product < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN; the clamp
    // prevents that.
    const float cosine = std::clamp(engine::Vector3::Dot(from, to) / std::sqrt(product), -1.0f, 1.0f);
    return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

void RadarDetector::Reflect(engine::TypeBuilder<RadarDetector>& t) {
    t.Field("m_IsEnabled", &RadarDetector::m_IsEnabled).Private();
    t.Field("m_MaxRadius", &RadarDetector::m_MaxRadius).Private();
    t.Field("m_MaxAngle", &RadarDetector::m_MaxAngle).Private();
    t.Field("m_IncludeLayers", &RadarDetector::m_IncludeLayers).Private();
    t.Field("m_RootTransform", &RadarDetector::m_RootTransform).Private();
    t.Field("m_IsDrawGizmos", &RadarDetector::m_IsDrawGizmos).Private();
    t.Field("m_DetectWithinAreaColor", &RadarDetector::m_DetectWithinAreaColor).Private();
    t.Field("m_NotDetectWithinAreaColor", &RadarDetector::m_NotDetectWithinAreaColor).Private();
}

} // namespace Corvane::RPG
