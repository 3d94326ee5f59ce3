/*
 * Implements the Vector2 operations that need a square root, trigonometry, text or the complete
 * Vector3 type. Lerp clamps t and hands over to LerpUnclamped, SignedAngle puts a sign on Angle,
 * and SmoothDamp limits its step through ClampMagnitude. Nothing is kept between calls: the state
 * of a SmoothDamp motion lives in the velocity the caller passes in.
 */
#include "engine/math/Vector2.h"

#include "engine/base/Error.h"
#include "engine/math/MathText.h"
#include "engine/math/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

Vector2::operator Vector3() const {
    return {x, y, 0.0f};
}

float Vector2::operator[](int index) const {
    if (index == 0) return x;
    if (index == 1) return y;
    throw IndexOutOfRangeError("Invalid Vector2 index!");
}

float& Vector2::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    throw IndexOutOfRangeError("Invalid Vector2 index!");
}

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // A NaN magnitude fails this comparison as well and yields zero.
    return mag > 1e-5f ? *this / mag : zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDist = delta.sqrMagnitude();
    // Squaring loses the sign, so without the >= 0 check a step of -5 would count as 25 and could
    // snap to the target instead of moving away from it. A zero distance must leave here, before
    // the division below.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From (0, 0) to (3, 4) with a step of 2, the direction (0.6, 0.8) gives (1.2, 1.6).
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The signed term is the z of the 3D cross product: (1, 0) to (0, 1) gives +90, the reverse
    // -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // Expects a unit normal: (1, -1) against (0, 1) gives (1, 1).
    return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Close to exp(-x) without calling it: x = 0.4 gives 1 / 1.4918, about 0.6703.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector2 clampedTarget = current - change;
    const Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector2 output = clampedTarget + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target, so the motion ends there at
    // rest.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero();
    }
    return output;
}

bool Vector2::Approximately(const Vector2& a, const Vector2& b) {
    return (a - b).sqrMagnitude() < 9.99999944e-11f;
}

std::string Vector2::ToString() const {
    return "(" + FormatFixed(x, 2) + ", " + FormatFixed(y, 2) + ")";
}

} // namespace engine
