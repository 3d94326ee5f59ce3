#include "engine/storage/SaveCrypto.h"

#include "engine/base/Error.h"
#include "engine/storage/Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace engine::storage {
namespace {

using Key = std::array<std::uint8_t, 32>;
using Bytes = std::vector<std::uint8_t>;

// Wipes a derived key when it leaves the cache.
struct SecureKey {
    Key bytes{};
    SecureKey() = default;
    SecureKey(const SecureKey&) = default;
    SecureKey& operator=(const SecureKey&) = default;
    ~SecureKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// The cache is keyed by a digest of the password, so the password itself is not kept.
using CacheKey = std::tuple<Key, Bytes, std::int64_t>;

struct KeyCache {
    std::mutex mutex;
    std::map<CacheKey, SecureKey> keys;
};

constexpr size_t k_MaxCachedKeys = 64;

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

std::atomic<std::uint64_t> s_Derivations{0};

[[noreturn]] void CryptoFailure(const std::string& what) {
    throw SaveFileError("the crypto library failed to " + what);
}

Key PasswordDigest(std::string_view password) {
    Key digest{};
    unsigned int length = 0;
    if (EVP_Digest(password.data(), password.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        CryptoFailure("hash");
    return digest;
}

SecureKey Derive(std::string_view password, const Bytes& salt, std::int64_t iterations) {
    SecureKey key;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(key.bytes.size()), key.bytes.data()) != 1)
        CryptoFailure("derive a key");
    ++s_Derivations;
    return key;
}

SecureKey DerivedKey(std::string_view password, const Bytes& salt, std::int64_t iterations) {
    CacheKey id{PasswordDigest(password), salt, iterations};
    auto& cache = Cache();
    {
        std::lock_guard lock(cache.mutex);
        if (const auto it = cache.keys.find(id); it != cache.keys.end()) return it->second;
    }
    // Derive outside the lock: it is the slow part, and two threads deriving the same key agree.
    SecureKey key = Derive(password, salt, iterations);
    std::lock_guard lock(cache.mutex);
    if (cache.keys.size() >= k_MaxCachedKeys) cache.keys.clear();
    cache.keys.emplace(std::move(id), key);
    return key;
}

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

Cipher NewCipher() {
    Cipher ctx(EVP_CIPHER_CTX_new());
    if (!ctx) CryptoFailure("create a cipher");
    return ctx;
}

Bytes DecodeField(const Json& entry, const char* field, const std::string& context) {
    auto bytes = Base64Decode(entry.at(field).get_ref<const std::string&>());
    if (!bytes) throw SaveFileError(context + ": the encrypted entry's \"" + field + "\" is not Base64");
    return std::move(*bytes);
}

} // namespace

std::string EntryAssociatedData(std::string_view key, std::string_view typeName) {
    std::string aad = "zr-save-entry/1";
    aad += '\0';
    aad += key;
    aad += '\0';
    aad += typeName;
    return aad;
}

Bytes RandomSalt() {
    Bytes salt(k_SaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) CryptoFailure("make a salt");
    return salt;
}

bool HasCachedKey(std::string_view password, const Bytes& salt, std::int64_t iterations) {
    const CacheKey id{PasswordDigest(password), salt, iterations};
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    return cache.keys.count(id) != 0;
}

std::optional<Bytes> AnyCachedSalt(std::string_view password, std::int64_t iterations) {
    const Key digest = PasswordDigest(password);
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    for (const auto& [id, key] : cache.keys)
        if (std::get<0>(id) == digest && std::get<2>(id) == iterations) return std::get<1>(id);
    return std::nullopt;
}

std::uint64_t KeyDerivationCount() {
    return s_Derivations.load();
}

Json EncryptEntry(std::string_view key, const std::string& typeName, std::string_view plaintext,
                  std::string_view password, std::int64_t iterations, const Bytes& salt) {
    const SecureKey aesKey = DerivedKey(password, salt, iterations);
    Bytes nonce(k_NonceBytes);
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) CryptoFailure("make a nonce");
    const std::string aad = EntryAssociatedData(key, typeName);

    auto ctx = NewCipher();
    Bytes data(plaintext.size());
    Bytes tag(k_TagBytes);
    int length = 0;
    int finalLength = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(plaintext.data());
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) !=
            1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, aesKey.bytes.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), data.data(), &length, in, static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), data.data() + length, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag.size()), tag.data()) != 1)
        CryptoFailure("encrypt");

    Json entry = Json::object();
    entry["type"] = typeName;
    entry["enc"] = "aes-256-gcm";
    entry["kdf"] = "pbkdf2-sha256";
    entry["iter"] = iterations;
    entry["salt"] = Base64Encode(salt);
    entry["nonce"] = Base64Encode(nonce);
    entry["data"] = Base64Encode(data);
    entry["tag"] = Base64Encode(tag);
    return entry;
}

std::string DecryptEntry(std::string_view key, const Json& entry, std::string_view password,
                         const std::string& context) {
    const Bytes salt = DecodeField(entry, "salt", context);
    const Bytes nonce = DecodeField(entry, "nonce", context);
    const Bytes data = DecodeField(entry, "data", context);
    Bytes tag = DecodeField(entry, "tag", context);
    if (salt.empty() || nonce.size() != k_NonceBytes || tag.size() != k_TagBytes)
        throw SaveFileError(context + ": the encrypted entry has a salt, nonce or tag of the wrong size");
    const std::int64_t iterations = entry.at("iter").get<std::int64_t>();
    const SecureKey aesKey = DerivedKey(password, salt, iterations);
    const std::string aad = EntryAssociatedData(key, entry.at("type").get_ref<const std::string&>());

    auto ctx = NewCipher();
    std::string plaintext(data.size(), '\0');
    int length = 0;
    int finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(plaintext.data());
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) !=
            1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, aesKey.bytes.data(), nonce.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &length, data.data(), static_cast<int>(data.size())) != 1)
        CryptoFailure("decrypt");
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag.size()), tag.data()) != 1)
        CryptoFailure("decrypt");
    // A failed tag check is the one answer for a wrong password and for altered bytes alike.
    if (EVP_DecryptFinal_ex(ctx.get(), out + length, &finalLength) != 1) {
        OPENSSL_cleanse(plaintext.data(), plaintext.size());
        throw SaveFileError(context + ": the encrypted entry cannot be decrypted (wrong password, or the "
                                      "entry was altered)");
    }
    return plaintext;
}

} // namespace engine::storage
