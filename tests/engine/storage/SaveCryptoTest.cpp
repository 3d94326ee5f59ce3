#include "engine/storage/SaveCrypto.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using engine::storage::DeriveKey;

namespace {

std::array<std::uint8_t, 32> OpenSslPbkdf2(const std::string& password, const std::vector<std::uint8_t>& salt,
                                           int iterations) {
    std::array<std::uint8_t, 32> key{};
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), iterations, EVP_sha256(),
                                static_cast<int>(key.size()), key.data()),
              1);
    return key;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace

// The save files' key derivation runs its own iteration loop: it must give OpenSSL's PBKDF2 result for
// every password length (empty, within HMAC's 64-byte block, exactly one block, hashed when longer),
// salt and round count, or no save file written before could be read.
TEST(SaveCryptoKeys, DerivationMatchesOpenSslPbkdf2) {
    const struct {
        std::string password;
        std::vector<std::uint8_t> salt;
        int iterations;
    } cases[] = {
        {"passwd", Bytes("salt"), 1},
        {"ZrDevSaveKey0000",
         {0x9c, 0x01, 0x00, 0xff, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xa0, 0xb0, 0xc0},
         2},
        {"ZrDevSaveKey0000", Bytes("sixteen byte slt"), 1000},
        {"", Bytes("no password"), 3},
        {"a password", {}, 5},
        {std::string(63, 'x'), Bytes("salt"), 7},
        {std::string(64, 'y'), Bytes("salt"), 7},
        {std::string(65, 'z'), Bytes("salt"), 7},
        {std::string(200, 'w'), std::vector<std::uint8_t>(100, 0xab), 4},
        {std::string("nul\0inside", 10), Bytes("salt"), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeriveKey(c.password, c.salt, c.iterations),
                  OpenSslPbkdf2(c.password, c.salt, c.iterations))
            << "password of " << c.password.size() << " bytes, salt of " << c.salt.size() << " bytes, "
            << c.iterations << " rounds";
    // The published PBKDF2-HMAC-SHA256 vector (P "passwd", S "salt", c 1), first 32 bytes.
    const std::array<std::uint8_t, 32> published = {
        0x55, 0xac, 0x04, 0x6e, 0x56, 0xe3, 0x08, 0x9f, 0xec, 0x16, 0x91, 0xc2, 0x25, 0x44, 0xb6, 0x05,
        0xf9, 0x41, 0x85, 0x21, 0x6d, 0xde, 0x04, 0x65, 0xe6, 0x8b, 0x9d, 0x57, 0xc2, 0x0d, 0xac, 0xbc};
    EXPECT_EQ(DeriveKey("passwd", Bytes("salt"), 1), published);
}
