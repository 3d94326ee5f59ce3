/*
 * Makes random 16-byte ids and formats them as text. NewGuid fills the bytes from two 64-bit draws
 * of a shared, locked generator, then overwrites the version and variant bits.
 */
#include "engine/runtime/Guid.h"

#include <mutex>
#include <random>

namespace engine {

Guid Guid::NewGuid() {
    // One generator seeded from the system once; a fresh random_device per id would be slow.
    static std::mutex lock;
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    Guid g;
    {
        const std::lock_guard<std::mutex> hold(lock);
        for (size_t i = 0; i < 16; i += 8) {
            const std::uint64_t word = generator();
            // Takes the lowest byte of the word first, whatever the machine's byte order.
            for (size_t k = 0; k < 8; ++k)
                g.m_Bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    }
    g.m_Bytes[6] = static_cast<std::uint8_t>((g.m_Bytes[6] & 0x0F) | 0x40); // version 4
    // Keeps the low six bits and forces the top two to 10: 0xFF becomes 0xBF.
    g.m_Bytes[8] = static_cast<std::uint8_t>((g.m_Bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return g;
}

std::string Guid::ToString() const {
    static constexpr char k_Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < 16; ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += k_Hex[m_Bytes[i] >> 4];
        out += k_Hex[m_Bytes[i] & 0x0F];
    }
    return out;
}

} // namespace engine
