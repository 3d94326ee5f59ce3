#include "core/helpers/ListExt.h"

#include <chrono>

namespace Corvane::Utils {

PseudoRandom::PseudoRandom()
    : m_State(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int32_t PseudoRandom::Next(int32_t n) {
    m_State += 0x9E3779B97F4A7C15ull;
    uint64_t z = m_State;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    if (n <= 0) return 0;
    // Multiply-shift maps the top 32 bits onto [0, n) without a modulo's bias toward small values.
    return static_cast<int32_t>(((z >> 32) * static_cast<uint64_t>(n)) >> 32);
}

} // namespace Corvane::Utils
