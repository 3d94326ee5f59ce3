#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What a draw does once a test's scripted rolls are used up.
enum class RandomScriptEnd {
    Throw,     // the draw throws InvalidOperationError (the default: a test that draws more than it
               // scripted fails loudly)
    Generator, // the script ends and draws come from the generator again
};

// The one random generator of the run (main thread only). Xorshift128 (Marsaglia 2003) over four
// 32-bit words; InitState(seed) fills them as s0 = seed, s(i+1) = s(i) * 1812433253 + 1.
// Before the first InitState the generator is in the state InitState(0) gives.
//
// Tests can script the rolls: Script({0.6f, 0.2f, 0.0f}) makes each following draw consume the next
// roll r (a float in [0, 1]) instead of the generator, in order:
//   value()                -> r
//   Range(float min, max)  -> min + r * (max - min) (exactly max when r is 1)
//   Range(int min, max)    -> min + floor(r * (max - min)) (the product in single precision, so
//                             0.7 over 10 gives 7), at most max - 1; max <= min gives min
//                             and consumes no roll
//   insideUnitCircle() 2 rolls, onUnitSphere() 2, insideUnitSphere() 3, rotation() 3.
// Scripted draws leave the generator's state untouched.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int32_t seed);
    static State state();
    static void state(const State& s);

    // Float in [0, 1], both ends included.
    static float value();
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Int in [min, max); min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    // Any call with a floating-point argument is the float form.
    template <typename A, typename B>
    requires(std::floating_point<A> || std::floating_point<B>) static float Range(A min, B max) {
        return Range(static_cast<float>(min), static_cast<float>(max));
    }

    // Uniform inside the unit disc / ball, on the unit sphere, and over all rotations.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    // Replaces any running script. Every roll must lie in [0, 1] (ArgumentOutOfRangeError otherwise).
    static void Script(std::vector<float> rolls, RandomScriptEnd end = RandomScriptEnd::Throw);
    static void ClearScript();
    static bool isScripted();
    static size_t scriptedRollsLeft();

private:
    static uint32_t NextUInt();
    // The next roll in [0, 1]: scripted when a script runs, else from the generator.
    static float NextRoll();
};

} // namespace engine
