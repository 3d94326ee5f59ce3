/*
 * Lets a stat's growth follow an animation curve, with the level used as the curve's time.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "rpg/stats/LevelBasedValueProvider.h"

#include <utility>

namespace Corvane::RPG {

// The curve read at the level; its wrap modes decide outside its keys.
class LevelBasedValueCurve : public LevelBasedValueProvider {
public:
    LevelBasedValueCurve() = default;
    explicit LevelBasedValueCurve(engine::AnimationCurve curve) : m_Curve(std::move(curve)) {}

    const engine::AnimationCurve& curve() const noexcept { return m_Curve; }
    void curve(engine::AnimationCurve value) { m_Curve = std::move(value); }

    // The level is passed on without shift or clamp: level 5 reads the curve at 5.0, so the key
    // for level 1 sits at time 1, not 0.
    float GetValueByLevel(int32_t level) const override {
        return m_Curve.Evaluate(static_cast<float>(level));
    }

    static void Reflect(engine::TypeBuilder<LevelBasedValueCurve>& t);

private:
    engine::AnimationCurve m_Curve;
};

} // namespace Corvane::RPG
