#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A 128-bit unique identifier. NewGuid() makes a random (version 4) one from the system's entropy,
// never from the game's random generator, so ids do not change the game's draws. ToString() is the
// 36-character form "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
class Guid {
public:
    static Guid NewGuid();
    static Guid Empty() { return Guid{}; }
    std::string ToString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return m_Bytes; }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> m_Bytes{};
};

} // namespace engine
