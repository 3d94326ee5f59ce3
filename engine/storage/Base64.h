#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::storage {

// Standard Base64 with padding (RFC 4648, no line breaks).
std::string Base64Encode(const std::vector<std::uint8_t>& bytes);
// Strict: nullopt for any character outside the alphabet, a wrong length or misplaced padding.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace engine::storage
