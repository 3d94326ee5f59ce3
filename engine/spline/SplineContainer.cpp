/*
 * Carries a spline's local results into world space through the object's matrix, and registers the
 * spline types. Positions take the matrix's translation while tangents do not, so moving the
 * object leaves its tangents unchanged. The matrix is fetched on each call, so no result is cached
 * that a move could make stale.
 */
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

constexpr int k_LengthSamplesPerCurve = 64;

} // namespace

Vector3 SplineContainer::EvaluatePosition(float t) const {
    return transform().localToWorldMatrix().MultiplyPoint3x4(m_Spline.EvaluatePosition(t));
}

Vector3 SplineContainer::EvaluateTangent(float t) const {
    return transform().localToWorldMatrix().MultiplyVector(m_Spline.EvaluateTangent(t));
}

void SplineContainer::Evaluate(float t, Vector3& position, Vector3& tangent) const {
    const Matrix4x4 m = transform().localToWorldMatrix();
    m_Spline.Evaluate(t, position, tangent);
    position = m.MultiplyPoint3x4(position);
    tangent = m.MultiplyVector(tangent);
}

float SplineContainer::CalculateLength() const {
    const int curves =
        m_Spline.Count() < 2 ? 0 : (m_Spline.closed() ? m_Spline.Count() : m_Spline.Count() - 1);
    if (curves == 0) return 0.0f;
    // The points are transformed before measuring because a non-uniform scale stretches each
    // direction differently, and no single factor on the local length would be right.
    const Matrix4x4 m = transform().localToWorldMatrix();
    // A closed spline of 3 knots gives 192 chords, spread evenly over the local length and not 64
    // to each curve.
    const int samples = curves * k_LengthSamplesPerCurve;
    float length = 0.0f;
    Vector3 previous = m.MultiplyPoint3x4(m_Spline.EvaluatePosition(0.0f));
    for (int s = 1; s <= samples; ++s) {
        const Vector3 point = m.MultiplyPoint3x4(
            m_Spline.EvaluatePosition(static_cast<float>(s) / static_cast<float>(samples)));
        length += Vector3::Distance(previous, point);
        previous = point;
    }
    return length;
}

void SplineContainer::Reflect(TypeBuilder<SplineContainer>& t) {
    t.Base<Behaviour>();
    t.Field("m_Spline", &SplineContainer::m_Spline);
}

void RegisterSplineTypes() {
    Register<BezierKnot>();
    Register<SplineType>();
    Register<Spline>();
    Register<SplineContainer>();
}

} // namespace engine
