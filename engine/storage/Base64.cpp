/*
 * Turns bytes into Base64 text and back with one 64-character alphabet. The decode table is built
 * from that same alphabet at compile time, so the two directions cannot drift apart. Both
 * functions handle whole groups first, three bytes against four characters, then a shorter last
 * group with its padding. Neither keeps state between calls.
 */
#include "engine/storage/Base64.h"

#include <array>

namespace engine::storage {
namespace {

constexpr char k_Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each of the 256 byte values to its digit, 0 to 63, or to -1 outside the alphabet. '=' is
// such a byte, so padding in a wrong place fails like any bad character.
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(k_Alphabet[i])] = i;
    return table;
}

constexpr auto k_Decode = MakeDecodeTable();

} // namespace

std::string Base64Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += k_Alphabet[(v >> 18) & 63];
        out += k_Alphabet[(v >> 12) & 63];
        out += k_Alphabet[(v >> 6) & 63];
        out += k_Alphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits. The single byte 0x4D gives digits 19 and 16, hence
        // "TQ==".
        const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += k_Alphabet[(v >> 18) & 63];
        out += k_Alphabet[(v >> 12) & 63];
        out += rest == 2 ? k_Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t fullGroups = (text.size() - padding) / 4;
    std::vector<std::uint8_t> out(text.size() / 4 * 3 - padding);
    const auto digit = [&](size_t i) { return k_Decode[static_cast<unsigned char>(text[i])]; };
    for (size_t g = 0; g < fullGroups; ++g) {
        const int a = digit(4 * g), b = digit(4 * g + 1), c = digit(4 * g + 2), d = digit(4 * g + 3);
        // A -1 has its sign bit set, which survives the OR, so one test covers all four digits.
        if ((a | b | c | d) < 0) return std::nullopt;
        const auto v = static_cast<std::uint32_t>((a << 18) | (b << 12) | (c << 6) | d);
        out[3 * g] = static_cast<std::uint8_t>(v >> 16);
        out[3 * g + 1] = static_cast<std::uint8_t>(v >> 8);
        out[3 * g + 2] = static_cast<std::uint8_t>(v);
    }
    if (padding == 0) return out;
    // The last group: two or three digits. The bits it does not use must be zero, so every byte
    // string has one encoding.
    const size_t at = 4 * fullGroups;
    const int a = digit(at), b = digit(at + 1), c = padding == 1 ? digit(at + 2) : 0;
    if ((a | b | c) < 0) return std::nullopt;
    const auto v = static_cast<std::uint32_t>((a << 18) | (b << 12) | (c << 6));
    const size_t o = 3 * fullGroups;
    out[o] = static_cast<std::uint8_t>(v >> 16);
    // "TQ==" passes, but "TR==" leaves 0x1000 in the unused bits and is refused.
    if (padding == 2) return (v & 0xFFFF) ? std::nullopt : std::optional(std::move(out));
    out[o + 1] = static_cast<std::uint8_t>(v >> 8);
    return (v & 0xFF) ? std::nullopt : std::optional(std::move(out));
}

} // namespace engine::storage
