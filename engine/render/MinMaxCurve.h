#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
ZR_ENUM(ParticleSystemCurveMode, "engine::ParticleSystemCurveMode", Constant, Curve, TwoCurves, TwoConstants)

// A particle system's min-max value: one constant, two constants to pick between, or curves scaled
// by curveMultiplier. The constants are what random picks over a particle value read.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curveMin;
    AnimationCurve curveMax;

    MinMaxCurve() = default;
    // A plain number is a constant, as particle settings are usually written.
    MinMaxCurve(float constant)
        : constantMin(constant), constantMax(constant) {} // NOLINT(google-explicit-constructor)
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    // The single constant of the Constant mode (kept in constantMax, as the two share it).
    float constant() const { return constantMax; }

    // The value at `time` (0..1 through the curves) for a random pick `lerp` (0..1) between the two
    // ends; one constant or one curve ignores the pick.
    float Evaluate(float time, float lerp = 1.0f) const {
        switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            return constantMin + (constantMax - constantMin) * lerp;
        case ParticleSystemCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves: {
            const float a = curveMin.Evaluate(time), b = curveMax.Evaluate(time);
            return (a + (b - a) * lerp) * curveMultiplier;
        }
        }
        return constantMax;
    }

    static void Reflect(TypeBuilder<MinMaxCurve>& t);
};

} // namespace engine
