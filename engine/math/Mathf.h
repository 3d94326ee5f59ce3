#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Single-precision math helpers with the semantics game code expects of the engine.
// Integer conversions never invoke undefined behaviour: NaN and values outside the int range give
// Mathf::k_InvalidInt (INT_MIN, the value x86 conversion instructions produce).
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    // Smallest positive (denormal) float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr int32_t k_InvalidInt = std::numeric_limits<int32_t>::min();

    static float Abs(float f) { return std::fabs(f); }
    static int32_t Abs(int32_t v) { return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Nearest whole number, a half going to the even neighbour.
    static float Round(float f) { return std::nearbyint(f); }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring toward target; velocity is carried between calls. The frame's
    // delta time is always passed explicitly (pass Infinity for an unlimited speed).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // |b - a| below the larger of 1e-6 x the larger magnitude and 8 x the smallest positive float.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // Equal, or both NaN: the equality change detection uses for floats.
    static constexpr bool ExactlyEqual(float a, float b) { return a == b || (a != a && b != b); }

    // Truncation toward zero; NaN and out-of-range values give k_InvalidInt.
    static int32_t TruncateToInt(float f);
    static int32_t TruncateToInt(double d);
    // The same for 64-bit results: NaN and out-of-range values give INT64_MIN.
    static int64_t TruncateToLong(double d);
    static int32_t RoundToInt(float f) { return TruncateToInt(std::nearbyint(f)); }
    static int32_t FloorToInt(float f) { return TruncateToInt(std::floor(f)); }
    static int32_t CeilToInt(float f) { return TruncateToInt(std::ceil(f)); }

    static constexpr bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
    static int32_t NextPowerOfTwo(int32_t value);
    static int32_t ClosestPowerOfTwo(int32_t value);
};

} // namespace engine
