/*
 * Implements the numeric helpers that need more than one expression: checked integer conversion,
 * wrapping, angles, smoothing and powers of two. The angle functions build on DeltaAngle, which
 * builds on Repeat.
 */
#include "engine/math/Mathf.h"

namespace engine {

int32_t Mathf::TruncateToInt(double d) {
    // The representable range is [-2^31, 2^31); NaN fails both tests.
    if (!(d > -2147483649.0 && d < 2147483648.0)) return k_InvalidInt;
    // Values such as -2147483648.5 still truncate to -2^31, which is why the lower bound sits one
    // below it and is exclusive.
    return static_cast<int32_t>(d);
}

int64_t Mathf::TruncateToLong(double d) {
    // 2^63 is exact in double; the representable range is [-2^63, 2^63).
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

int32_t Mathf::TruncateToInt(float f) {
    return TruncateToInt(static_cast<double>(f));
}

float Mathf::Repeat(float t, float length) {
    // floor makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding errors at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - 1 = 2, already on the way back.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, so the short way is -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    // A negative maxDelta moves away from target.
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta, not target, so the step takes the short way round: 350 towards 10
    // by 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division for omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the target is then moved to match, so the original
    // is kept for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

int32_t Mathf::NextPowerOfTwo(int32_t value) {
    if (value <= 1) return 1;
    // Subtracting 1 first keeps exact powers unchanged. The shifts fill every bit below the
    // highest: 5 becomes 4, then 7, then 8.
    uint32_t v = static_cast<uint32_t>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    ++v;
    // The next power above 2^30 does not fit in int32_t.
    return v > 0x40000000u ? k_InvalidInt : static_cast<int32_t>(v);
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value) {
    const int32_t next = NextPowerOfTwo(value);
    if (next == k_InvalidInt) return 0x40000000;
    const int32_t prev = next >> 1;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8. For an input of 0, prev is 0 and the
    // result is 1.
    return (value - prev) < (next - value) ? (prev > 0 ? prev : 1) : next;
}

} // namespace engine
