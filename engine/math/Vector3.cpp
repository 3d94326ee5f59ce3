/*
 * Implements the Vector3 operations that go beyond inline arithmetic: interpolation, stepping,
 * angles, projections and smoothing. The clamped Lerp and Slerp limit t and pass on to their
 * unclamped forms, and SlerpUnclamped itself falls back to LerpUnclamped when no rotation can be
 * derived. Inputs too short to have a direction are caught by thresholds before any division. No
 * state is kept here; SmoothDamp carries its own in the caller's velocity.
 */
#include "engine/math/Vector3.h"

#include "engine/base/Error.h"
#include "engine/math/MathText.h"

namespace engine {

namespace {
// Shared by normalized() and SlerpUnclamped, so both agree on which vectors have no direction.
constexpr float k_NormalizeEpsilon = 1e-5f;
// Compared with the product of both lengths in Angle, not with each length.
constexpr float k_AngleEpsilon = 1e-15f;
// A squared distance, so points closer than about 1e-5 count as equal.
constexpr float k_SqrTolerance = 9.99999944e-11f;
} // namespace

// Casting away const does no harm to the object: the component is only read and is returned by
// value.
float Vector3::operator[](int index) const {
    // One bounds-checked table of components, shared with the writable form.
    return const_cast<Vector3&>(*this)[index];
}

float& Vector3::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw IndexOutOfRangeError("Invalid Vector3 index!");
    }
}

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    return mag > k_NormalizeEpsilon ? *this / mag : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDist = delta.sqrMagnitude();
    // The sign of the step is tested separately because its square hides it; a negative step moves
    // away from the target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqrDist);
    return current + delta / dist * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < k_AngleEpsilon) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the triple product counts, so axis needs no unit length. From right() to
    // up() gives +90 about forward() and -90 about back().
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrMag = onNormal.sqrMagnitude();
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length makes any length of onNormal work: (3, 4, 0) onto (2, 0, 0)
    // gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrMag = planeNormal.sqrMagnitude();
    // Without a usable normal there is nothing to remove, so v comes back whole, where Project
    // returns zero.
    if (sqrMag < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when the caller passes 0 or a negative time.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Caps the distance being closed, which bounds the speed. An infinite maxSpeed makes the limit
    // infinite and leaves the change as it is.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    // Must be computed before currentVelocity is overwritten, because the output below still uses
    // the step from the old velocity. Moving 0 to 10 from rest with smoothTime 0.5 and deltaTime
    // 0.1 gives temp -4, a new velocity of about 10.7 and an output of about 0.62.
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        // output equals target by now, so the velocity becomes zero; the test on deltaTime avoids
        // 0 / 0.
        currentVelocity = deltaTime > 0.0f ? (output - target) / deltaTime : zero();
    }
    return output;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    const float length = magA + (magB - magA) * t;
    // Dividing by such a length would give a meaningless direction.
    if (magA <= k_NormalizeEpsilon || magB <= k_NormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 ua = a / magA;
    const Vector3 ub = b / magB;
    const float cosine = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
    const float theta = std::acos(cosine);
    // Nearly equal directions have a cross product too small to serve as an axis, and a straight
    // line is indistinguishable from the arc.
    if (theta < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 axis = Cross(ua, ub);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = Cross(ua, std::fabs(ua.x) < 0.9f ? right() : up());
    }
    axis = axis.normalized();
    const float angle = theta * t;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Rodrigues' rotation of ua about axis (axis is perpendicular to ua).
    const Vector3 rotated = ua * c + Cross(axis, ua) * s;
    // Halfway from (2, 0, 0) to (0, 4, 0), the direction turns 45 degrees and the length is 3,
    // giving about (2.12, 2.12, 0).
    return rotated * length;
}

bool Vector3::Approximately(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < k_SqrTolerance;
}

std::string Vector3::ToString() const {
    return "(" + FormatFixed(x, 2) + ", " + FormatFixed(y, 2) + ", " + FormatFixed(z, 2) + ")";
}

} // namespace engine
