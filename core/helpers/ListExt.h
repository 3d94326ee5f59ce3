#pragma once
#include <cstdint>
#include <iterator>
#include <utility>

namespace Corvane::Utils {

// A small pseudo-random generator of its own (splitmix64), apart from the engine's generator.
class PseudoRandom {
public:
    explicit PseudoRandom(uint64_t seed) : m_State(seed) {}
    // Seeded from the clock.
    PseudoRandom();

    // Uniform in [0, n); 0 when n <= 0.
    int32_t Next(int32_t n);

    uint64_t state() const { return m_State; }

private:
    uint64_t m_State;
};

class ListExt {
public:
    // The one generator of list shuffles, shared by all of them (main thread only).
    static inline PseudoRandom rnd{};

    // Backward Fisher-Yates on the shared generator: while n > 1, k = rnd.Next(n), n = n - 1, exchange
    // elements k and n.
    template <class C> static void Shuffle(C& list) {
        int32_t n = static_cast<int32_t>(std::size(list));
        while (n > 1) {
            const int32_t k = rnd.Next(n);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};

} // namespace Corvane::Utils
