#include "core/ranges/RangeMath.h"

#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

namespace RangeMath {

float InverseLerp(float min, float max, float value) {
    if (min == max) {
        return 0.0f;
    }
    return Mathf::Clamp01((value - min) / (max - min));
}

float Interpolate(float min, float max, float weight) {
    return min + Mathf::Clamp01(weight) * (max - min);
}

bool IsOutOfRange(float min, float max, float value) {
    return value < min || value > max;
}

float InverseLerp(std::int32_t min, std::int32_t max, std::int32_t value) {
    return InverseLerp(static_cast<float>(min), static_cast<float>(max), static_cast<float>(value));
}

std::int32_t Interpolate(std::int32_t min, std::int32_t max, float weight) {
    return Mathf::RoundToInt(Interpolate(static_cast<float>(min), static_cast<float>(max), weight));
}

bool IsOutOfRange(std::int32_t min, std::int32_t max, std::int32_t value) {
    return value < min || value > max;
}

// The segment from min towards max is in range (min itself included); a point whose angle to the
// segment is not zero, even by rounding, is off the line and so out of range.
bool IsOutOfRange(const Vector3& min, const Vector3& max, const Vector3& value) {
    const Vector3 a = value - min;
    const Vector3 b = max - min;
    const float angle = Vector3::Angle(a, b);
    if (Mathf::Approximately(angle, 0.0f)) {
        return a.magnitude() > b.magnitude();
    }
    return true;
}

float InverseLerp(const Vector3& min, const Vector3& max, const Vector3& value) {
    if (IsOutOfRange(min, max, value)) {
        return 0.0f;
    }
    const Vector3 b = max - min;
    const float lengthSquared = b.sqrMagnitude();
    // Coinciding ends would give 0/0 at min itself; a range without length has progress 0.
    if (lengthSquared == 0.0f) {
        return 0.0f;
    }
    return Mathf::Clamp01(Vector3::Dot(value - min, b) / lengthSquared);
}

Vector3 Interpolate(const Vector3& min, const Vector3& max, float weight) {
    const float w = Mathf::Clamp01(weight);
    return {min.x + w * (max.x - min.x), min.y + w * (max.y - min.y), min.z + w * (max.z - min.z)};
}

} // namespace RangeMath
