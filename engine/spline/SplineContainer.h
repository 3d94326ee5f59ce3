#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/object/Behaviour.h"
#include "engine/spline/Spline.h"

namespace engine {

// A scene object holding one spline in its local space. The world forms apply the object's
// local-to-world matrix, so moving, turning, scaling or mirroring (a negative scale) the object or a
// parent moves, turns and mirrors positions and tangents alike. t is the fraction of the spline's
// length in its own space, which is the fraction in world space under uniform scale and mirroring.
class SplineContainer : public Behaviour {
public:
    const engine::Spline& spline() const noexcept { return m_Spline; }
    engine::Spline& spline() noexcept { return m_Spline; }
    void spline(engine::Spline value) { m_Spline = std::move(value); }

    Vector3 EvaluatePosition(float t) const;
    // The world derivative at t (not normalised; its length is the local speed times the scale).
    Vector3 EvaluateTangent(float t) const;
    void Evaluate(float t, Vector3& position, Vector3& tangent) const;
    // The curve's length in world space.
    float CalculateLength() const;

    static void Reflect(TypeBuilder<SplineContainer>& t);

private:
    engine::Spline m_Spline;
};

} // namespace engine
