/*
 * Draws random numbers, points and rotations from one shared generator, or from a list of rolls
 * set by a test. Float draws and shapes go through NextRoll, which picks the source; the integer
 * Range takes raw bits from NextUInt unless a script runs. TheGenerator() holds the xorshift words
 * and the script side by side, so seeding leaves a running script alone and Script leaves the
 * words alone. Shapes draw their rolls in separate statements, which fixes the order a script has
 * to follow.
 */
#include "engine/runtime/Random.h"

#include "engine/base/Error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr double k_TwoPi = 6.28318530717958647692;

Random::State SeededState(int32_t seed) {
    Random::State s;
    // Unsigned arithmetic wraps modulo 2^32, so a negative seed works: -1 becomes 4294967295. Seed
    // 0 still gives s1 = 1, so seeding cannot produce four zero words, a state xorshift never
    // leaves.
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

struct Generator {
    Random::State state = SeededState(0);
    std::vector<float> script;
    size_t next = 0;
    RandomScriptEnd end = RandomScriptEnd::Throw;
    bool scripted = false;
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

} // namespace

void Random::InitState(int32_t seed) {
    TheGenerator().state = SeededState(seed);
}

Random::State Random::state() {
    return TheGenerator().state;
}

void Random::state(const State& s) {
    TheGenerator().state = s;
}

uint32_t Random::NextUInt() {
    State& s = TheGenerator().state;
    // t has to be taken before the words shift down, because the next line overwrites s0.
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::NextRoll() {
    Generator& g = TheGenerator();
    if (g.scripted) {
        // Using the last roll does not end the script. The draw after it does, by throwing or by
        // clearing the script and falling through to the generator.
        if (g.next < g.script.size()) return g.script[g.next++];
        if (g.end == RandomScriptEnd::Throw) {
            throw InvalidOperationError("Random: all " + std::to_string(g.script.size()) +
                                        " scripted rolls are used up");
        }
        ClearScript();
    }
    // 23 random bits over 2^23 - 1 steps, so both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f);
}

float Random::value() {
    return NextRoll();
}

float Random::Range(float min, float max) {
    const float roll = NextRoll();
    if (roll >= 1.0f) return max;
    const float result = min + roll * (max - min);
    // Rounding must not leave the range.
    return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // The widest span, 4294967295, does not fit in int32_t.
    const int64_t span = static_cast<int64_t>(max) - min;
    int64_t offset;
    if (TheGenerator().scripted) {
        // Single precision for spans a float holds exactly, so a roll of 0.7 over 10 gives 7.
        const float roll = NextRoll();
        const double scaled = span <= (int64_t{1} << 24)
                                  ? static_cast<double>(roll * static_cast<float>(span))
                                  : static_cast<double>(roll) * static_cast<double>(span);
        offset = static_cast<int64_t>(std::floor(scaled));
        // A roll of 1 over a span of 10 scales to 10, one past the last offset, so it becomes 9.
        if (offset >= span) offset = span - 1;
    } else {
        offset = static_cast<int64_t>(NextUInt() % static_cast<uint64_t>(span));
    }
    return static_cast<int32_t>(min + offset);
}

Vector2 Random::insideUnitCircle() {
    const double angle = k_TwoPi * NextRoll();
    // Area grows with the square of the radius, so the square root keeps points from crowding the
    // centre. Rolls 0 and 0.25 give (0.5, 0).
    const double radius = std::sqrt(static_cast<double>(NextRoll()));
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Vector3 Random::onUnitSphere() {
    const double z = 2.0 * NextRoll() - 1.0;
    const double phi = k_TwoPi * NextRoll();
    const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi)),
            static_cast<float>(z)};
}

Vector3 Random::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: a third roll of 0.125 gives
    // length 0.5.
    return direction * static_cast<float>(std::cbrt(static_cast<double>(NextRoll())));
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three rolls.
    const double u1 = NextRoll();
    const double u2 = k_TwoPi * NextRoll();
    const double u3 = k_TwoPi * NextRoll();
    const double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
                                  static_cast<float>(b * std::sin(u3)),
                                  static_cast<float>(b * std::cos(u3))});
}

void Random::Script(std::vector<float> rolls, RandomScriptEnd end) {
    for (size_t i = 0; i < rolls.size(); ++i) {
        // The negated form also rejects NaN. All rolls are checked before the generator is
        // touched, so a throw leaves a running script as it was.
        if (!(rolls[i] >= 0.0f && rolls[i] <= 1.0f)) {
            throw ArgumentOutOfRangeError("Random::Script: roll " + std::to_string(i) + " is outside [0, 1]");
        }
    }
    Generator& g = TheGenerator();
    g.script = std::move(rolls);
    g.next = 0;
    g.end = end;
    g.scripted = true;
}

void Random::ClearScript() {
    Generator& g = TheGenerator();
    g.script.clear();
    g.next = 0;
    g.scripted = false;
}

bool Random::isScripted() {
    return TheGenerator().scripted;
}

size_t Random::scriptedRollsLeft() {
    const Generator& g = TheGenerator();
    return g.scripted ? g.script.size() - g.next : 0;
}

} // namespace engine
