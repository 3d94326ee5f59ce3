#pragma once
#include <cstring>
#include <type_traits>

namespace engine {

// Bit for bit equality of plain float values without padding (vectors, quaternions): unlike ==, -0
// differs from 0 and a NaN equals the same NaN. For what must tell "exactly the value stored" (a setter
// that keeps the version, a kept answer, a value written back as it was read).
template <class T> bool SameBits(const T& a, const T& b) noexcept {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace engine
