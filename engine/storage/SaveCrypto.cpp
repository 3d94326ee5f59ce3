#include "engine/storage/SaveCrypto.h"

#include "engine/BuildConfig.h"
#include "engine/base/Error.h"
#include "engine/base/SharedLibrary.h"
#include "engine/storage/Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <tuple>

namespace engine::storage {
namespace {

// The libcrypto functions save files use, bound on the first encrypted entry: a run that reads or writes
// none maps no crypto library.
struct CryptoLibrary {
    decltype(&::OPENSSL_cleanse) cleanse = nullptr;
    decltype(&::EVP_Digest) digest = nullptr;
    decltype(&::EVP_sha256) sha256 = nullptr;
    decltype(&::PKCS5_PBKDF2_HMAC) pbkdf2_hmac = nullptr;
    decltype(&::EVP_CIPHER_CTX_new) cipher_new = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) cipher_free = nullptr;
    decltype(&::EVP_CIPHER_CTX_ctrl) cipher_ctrl = nullptr;
    decltype(&::RAND_bytes) rand_bytes = nullptr;
    decltype(&::EVP_aes_256_gcm) aes_256_gcm = nullptr;
    decltype(&::EVP_EncryptInit_ex) encrypt_init = nullptr;
    decltype(&::EVP_EncryptUpdate) encrypt_update = nullptr;
    decltype(&::EVP_EncryptFinal_ex) encrypt_final = nullptr;
    decltype(&::EVP_DecryptInit_ex) decrypt_init = nullptr;
    decltype(&::EVP_DecryptUpdate) decrypt_update = nullptr;
    decltype(&::EVP_DecryptFinal_ex) decrypt_final = nullptr;
    // SHA-256 on a context the caller keeps (OpenSSL's older interface, which a build without it
    // lacks): PBKDF2 runs on it without the allocations of the general one. Null when absent.
    int (*sha256_init)(SHA256_CTX*) = nullptr;
    int (*sha256_update)(SHA256_CTX*, const void*, size_t) = nullptr;
    int (*sha256_final)(unsigned char*, SHA256_CTX*) = nullptr;
    // One compression of a 64-byte block into the context's state; null when absent. The rounds of
    // PBKDF2 hash one padded block each, so they need nothing more.
    void (*sha256_transform)(SHA256_CTX*, const unsigned char*) = nullptr;
};

bool BindAll(void* library, CryptoLibrary& c) {
    using L = detail::SharedLibrary;
    return L::Bind(library, "OPENSSL_cleanse", c.cleanse) && L::Bind(library, "EVP_Digest", c.digest) &&
           L::Bind(library, "EVP_sha256", c.sha256) && L::Bind(library, "PKCS5_PBKDF2_HMAC", c.pbkdf2_hmac) &&
           L::Bind(library, "EVP_CIPHER_CTX_new", c.cipher_new) &&
           L::Bind(library, "EVP_CIPHER_CTX_free", c.cipher_free) &&
           L::Bind(library, "EVP_CIPHER_CTX_ctrl", c.cipher_ctrl) &&
           L::Bind(library, "RAND_bytes", c.rand_bytes) &&
           L::Bind(library, "EVP_aes_256_gcm", c.aes_256_gcm) &&
           L::Bind(library, "EVP_EncryptInit_ex", c.encrypt_init) &&
           L::Bind(library, "EVP_EncryptUpdate", c.encrypt_update) &&
           L::Bind(library, "EVP_EncryptFinal_ex", c.encrypt_final) &&
           L::Bind(library, "EVP_DecryptInit_ex", c.decrypt_init) &&
           L::Bind(library, "EVP_DecryptUpdate", c.decrypt_update) &&
           L::Bind(library, "EVP_DecryptFinal_ex", c.decrypt_final);
}

struct LoadedCrypto {
    CryptoLibrary api;
    std::string error; // why it cannot be used, when it cannot
};

LoadedCrypto Load() {
    LoadedCrypto loaded;
    void* library = detail::SharedLibrary::Open(build::k_CryptoLibrary, loaded.error);
    if (library != nullptr && !BindAll(library, loaded.api))
        loaded.error = std::string(build::k_CryptoLibrary) + " lacks a function save files use";
    CryptoLibrary& c = loaded.api;
    using L = detail::SharedLibrary;
    if (library != nullptr && !(L::Bind(library, "SHA256_Init", c.sha256_init) &&
                                L::Bind(library, "SHA256_Update", c.sha256_update) &&
                                L::Bind(library, "SHA256_Final", c.sha256_final))) {
        c.sha256_init = nullptr;
    }
    if (c.sha256_init == nullptr || !L::Bind(library, "SHA256_Transform", c.sha256_transform))
        c.sha256_transform = nullptr;
    return loaded;
}

// Never destroyed: cached keys wipe themselves through it at exit.
const LoadedCrypto& Loaded() {
    static const LoadedCrypto& loaded = *new LoadedCrypto(Load());
    return loaded;
}

// The bound library; throws SaveFileError when this machine has none that can be used.
const CryptoLibrary& Api() {
    const LoadedCrypto& loaded = Loaded();
    if (!loaded.error.empty()) throw SaveFileError("the crypto library cannot be loaded: " + loaded.error);
    return loaded.api;
}

using Key = std::array<std::uint8_t, 32>;
using Bytes = std::vector<std::uint8_t>;

// Wipes a derived key when it leaves the cache.
struct SecureKey {
    Key bytes{};
    SecureKey() = default;
    SecureKey(const SecureKey&) = default;
    SecureKey& operator=(const SecureKey&) = default;
    // Without the library no key was ever derived, and the bytes are still zero.
    ~SecureKey() {
        if (Loaded().error.empty()) Loaded().api.cleanse(bytes.data(), bytes.size());
    }
};

// The cache is keyed by a digest of the password, so the password itself is not kept.
using CacheKey = std::tuple<Key, Bytes, std::int64_t>;

// A derivation running on a worker thread (StartDerivingKey). The last copy of a started one waits for
// its thread, so a run that quits first still ends it cleanly.
using PendingKey = std::shared_future<SecureKey>;

struct KeyCache {
    std::mutex mutex;
    std::map<CacheKey, SecureKey> keys;
    // Started derivations not used yet; each leaves on its first use, its key joining `keys`.
    std::map<CacheKey, PendingKey> pending;
    // The worker of StartDerivingKeys, until it has started its derivations: every use waits for it, so
    // none derives a key that is about to be started.
    std::shared_future<void> starting;
};

constexpr size_t k_MaxCachedKeys = 64;

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

std::atomic<std::uint64_t> s_Derivations{0};
std::atomic<bool> s_FailDerivations{false};

[[noreturn]] void CryptoFailure(const std::string& what) {
    throw SaveFileError("the crypto library failed to " + what);
}

// On the bare SHA-256 functions where the library has them: the general interface's first use sets up
// the library's algorithm providers (milliseconds), which an early derivation should not wait for, and
// a worker still running when the process ends must not touch what the library's exit handler frees.
Key PasswordDigest(std::string_view password) {
    const CryptoLibrary& c = Api();
    Key digest{};
    if (c.sha256_init != nullptr) {
        SHA256_CTX ctx;
        const bool ok = c.sha256_init(&ctx) == 1 &&
                        c.sha256_update(&ctx, password.data(), password.size()) == 1 &&
                        c.sha256_final(digest.data(), &ctx) == 1;
        c.cleanse(&ctx, sizeof ctx);
        if (!ok) CryptoFailure("hash");
        return digest;
    }
    unsigned int length = 0;
    if (c.digest(password.data(), password.size(), digest.data(), &length, c.sha256(), nullptr) != 1)
        CryptoFailure("hash");
    return digest;
}

// PBKDF2-HMAC-SHA256 of one 32-byte block (RFC 8018), on SHA-256 contexts kept on the stack: the HMAC
// pads are hashed once, and each iteration is two SHA-256 compressions from copies of those states.
// OpenSSL's own PBKDF2 sets up and frees a MAC context every iteration, which makes it three to four
// times slower, and the derivation is most of a start-up that reads or writes an encrypted save.
// Where the library offers the bare compression, a round hashes its one padded block with it directly
// (no buffering, padding or wiping of a context per hash), which takes an eighth off the derivation.
class Pbkdf2Sha256 {
public:
    explicit Pbkdf2Sha256(const CryptoLibrary& c) : m_C(c) {}
    Pbkdf2Sha256(const Pbkdf2Sha256&) = delete;
    Pbkdf2Sha256& operator=(const Pbkdf2Sha256&) = delete;
    ~Pbkdf2Sha256() {
        m_C.cleanse(&m_Inner, sizeof m_Inner);
        m_C.cleanse(&m_Outer, sizeof m_Outer);
        m_C.cleanse(&m_Work, sizeof m_Work);
        m_C.cleanse(m_U.data(), m_U.size());
        m_C.cleanse(m_Block.data(), m_Block.size());
    }

    bool Derive(std::string_view password, const Bytes& salt, std::int64_t iterations, Key& out) {
        std::array<unsigned char, k_Block> key{};
        bool ok = true;
        if (password.size() > k_Block) { // HMAC hashes a key longer than its block
            ok = m_C.sha256_init(&m_Work) == 1 &&
                 m_C.sha256_update(&m_Work, password.data(), password.size()) == 1 &&
                 m_C.sha256_final(key.data(), &m_Work) == 1;
        } else {
            std::copy(password.begin(), password.end(), key.begin());
        }
        std::array<unsigned char, k_Block> pad{};
        for (std::size_t i = 0; i < k_Block; ++i)
            pad[i] = static_cast<unsigned char>(key[i] ^ 0x36);
        ok = ok && m_C.sha256_init(&m_Inner) == 1 && m_C.sha256_update(&m_Inner, pad.data(), pad.size()) == 1;
        for (std::size_t i = 0; i < k_Block; ++i)
            pad[i] = static_cast<unsigned char>(key[i] ^ 0x5c);
        ok = ok && m_C.sha256_init(&m_Outer) == 1 && m_C.sha256_update(&m_Outer, pad.data(), pad.size()) == 1;
        m_C.cleanse(key.data(), key.size());
        m_C.cleanse(pad.data(), pad.size());
        // U1 = HMAC(password, salt || INT(1)), Un = HMAC(password, Un-1); the key is U1 ^ ... ^ Uc.
        const unsigned char blockIndex[4] = {0, 0, 0, 1};
        m_Work = m_Inner;
        ok = ok && m_C.sha256_update(&m_Work, salt.data(), salt.size()) == 1 &&
             m_C.sha256_update(&m_Work, blockIndex, sizeof blockIndex) == 1 && Finish();
        std::copy(m_U.begin(), m_U.end(), out.begin());
        if (ok && m_C.sha256_transform != nullptr) {
            Rounds(iterations, out);
            return true;
        }
        for (std::int64_t n = 1; ok && n < iterations; ++n) {
            m_Work = m_Inner;
            ok = m_C.sha256_update(&m_Work, m_U.data(), m_U.size()) == 1 && Finish();
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] ^= m_U[i];
        }
        return ok;
    }

private:
    static constexpr std::size_t k_Block = 64;

    // m_U = the outer hash over the inner one that m_Work holds.
    bool Finish() {
        if (m_C.sha256_final(m_U.data(), &m_Work) != 1) return false;
        m_Work = m_Outer;
        return m_C.sha256_update(&m_Work, m_U.data(), m_U.size()) == 1 &&
               m_C.sha256_final(m_U.data(), &m_Work) == 1;
    }

    // Rounds 2 to `iterations` on bare compressions. Each hash of a round reads one block: the 32
    // bytes hashed, then SHA-256's padding for a message of 64 + 32 bytes (the pad block before them).
    void Rounds(std::int64_t iterations, Key& out) {
        m_Block.fill(0);
        m_Block[32] = 0x80;
        m_Block[62] = 0x03; // (64 + 32) * 8 = 768 bits, big-endian
        std::copy(m_U.begin(), m_U.end(), m_Block.begin());
        for (std::int64_t n = 1; n < iterations; ++n) {
            Compress(m_Inner);
            Compress(m_Outer);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] ^= m_Block[i];
        }
        std::copy(m_Block.begin(), m_Block.begin() + 32, m_U.begin());
    }

    // The first 32 bytes of m_Block become SHA-256 of them, continued from `from`'s state.
    void Compress(const SHA256_CTX& from) {
        std::copy(std::begin(from.h), std::end(from.h), std::begin(m_Work.h));
        m_C.sha256_transform(&m_Work, m_Block.data());
        for (std::size_t word = 0; word < 8; ++word) {
            const auto h = m_Work.h[word];
            m_Block[4 * word] = static_cast<unsigned char>(h >> 24);
            m_Block[4 * word + 1] = static_cast<unsigned char>(h >> 16);
            m_Block[4 * word + 2] = static_cast<unsigned char>(h >> 8);
            m_Block[4 * word + 3] = static_cast<unsigned char>(h);
        }
    }

    const CryptoLibrary& m_C;
    SHA256_CTX m_Inner{};
    SHA256_CTX m_Outer{};
    SHA256_CTX m_Work{};
    std::array<unsigned char, 32> m_U{};
    std::array<unsigned char, k_Block> m_Block{};
};

SecureKey Derive(std::string_view password, const Bytes& salt, std::int64_t iterations) {
    const CryptoLibrary& crypto = Api();
    if (s_FailDerivations) CryptoFailure("derive a key");
    SecureKey key;
    static_assert(sizeof(key.bytes) == SHA256_DIGEST_LENGTH, "one PBKDF2 block is the whole key");
    bool ok = false;
    if (crypto.sha256_init != nullptr && iterations >= 1) {
        ok = Pbkdf2Sha256(crypto).Derive(password, salt, iterations, key.bytes);
    } else {
        ok = crypto.pbkdf2_hmac(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), static_cast<int>(iterations), crypto.sha256(),
                                static_cast<int>(key.bytes.size()), key.bytes.data()) == 1;
    }
    if (!ok) CryptoFailure("derive a key");
    ++s_Derivations;
    return key;
}

void AwaitStarts() {
    auto& cache = Cache();
    std::shared_future<void> starting;
    {
        std::lock_guard lock(cache.mutex);
        starting = cache.starting;
    }
    if (starting.valid()) starting.wait();
}

// Call with the cache's mutex held.
void Remember(KeyCache& cache, const CacheKey& id, const SecureKey& key) {
    if (cache.keys.size() >= k_MaxCachedKeys) cache.keys.clear();
    cache.keys.emplace(id, key);
}

// The key of the derivation StartDerivingKey started for `id`, waited for and moved into the cache, or
// nullopt when none was started. A failed one is forgotten and its error rethrown, so the next use
// derives afresh, as it would have without the early start.
std::optional<SecureKey> JoinStarted(const CacheKey& id) {
    auto& cache = Cache();
    PendingKey started;
    {
        std::lock_guard lock(cache.mutex);
        const auto it = cache.pending.find(id);
        if (it == cache.pending.end()) return std::nullopt;
        started = it->second;
    }
    try {
        SecureKey key = started.get(); // outside the lock: the worker may still be deriving
        std::lock_guard lock(cache.mutex);
        cache.pending.erase(id);
        Remember(cache, id, key);
        return key;
    } catch (...) {
        std::lock_guard lock(cache.mutex);
        cache.pending.erase(id);
        throw;
    }
}

SecureKey DerivedKey(std::string_view password, const Bytes& salt, std::int64_t iterations) {
    AwaitStarts();
    CacheKey id{PasswordDigest(password), salt, iterations};
    auto& cache = Cache();
    {
        std::lock_guard lock(cache.mutex);
        if (const auto it = cache.keys.find(id); it != cache.keys.end()) return it->second;
    }
    if (auto started = JoinStarted(id)) return *started;
    // Derive outside the lock: it is the slow part, and two threads deriving the same key agree.
    SecureKey key = Derive(password, salt, iterations);
    std::lock_guard lock(cache.mutex);
    Remember(cache, id, key);
    return key;
}

// Joins the started derivation of `id` for a question about the cache: a failed one counts as absent
// (the use that follows derives and reports).
bool JoinedQuietly(const CacheKey& id) {
    try {
        return JoinStarted(id).has_value();
    } catch (...) {
        return false;
    }
}

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { Api().cipher_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

Cipher NewCipher() {
    Cipher ctx(Api().cipher_new());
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
    if (Api().rand_bytes(salt.data(), static_cast<int>(salt.size())) != 1) CryptoFailure("make a salt");
    return salt;
}

bool HasCachedKey(std::string_view password, const Bytes& salt, std::int64_t iterations) {
    AwaitStarts();
    const CacheKey id{PasswordDigest(password), salt, iterations};
    auto& cache = Cache();
    {
        std::lock_guard lock(cache.mutex);
        if (cache.keys.count(id) != 0) return true;
    }
    return JoinedQuietly(id);
}

std::array<std::uint8_t, 32> DeriveKey(std::string_view password, const std::vector<std::uint8_t>& salt,
                                       std::int64_t iterations) {
    return Derive(password, salt, iterations).bytes;
}

std::optional<Bytes> AnyCachedSalt(std::string_view password, std::int64_t iterations) {
    AwaitStarts();
    const Key digest = PasswordDigest(password);
    auto& cache = Cache();
    std::vector<CacheKey> started;
    {
        std::lock_guard lock(cache.mutex);
        for (const auto& [id, key] : cache.pending)
            if (std::get<0>(id) == digest && std::get<2>(id) == iterations) started.push_back(id);
    }
    for (const CacheKey& id : started)
        JoinedQuietly(id);
    std::lock_guard lock(cache.mutex);
    for (const auto& [id, key] : cache.keys)
        if (std::get<0>(id) == digest && std::get<2>(id) == iterations) return std::get<1>(id);
    return std::nullopt;
}

std::uint64_t KeyDerivationCount() {
    return s_Derivations.load();
}

void StartDerivingKey(std::string_view password, const Bytes& salt, std::int64_t iterations) {
    try {
        CacheKey id{PasswordDigest(password), salt, iterations};
        auto& cache = Cache();
        std::lock_guard lock(cache.mutex);
        if (cache.keys.count(id) != 0 || cache.pending.count(id) != 0) return;
        auto derivation = [secret = std::string(password), salt, iterations]() mutable {
            struct Wipe {
                std::string& text;
                ~Wipe() { Loaded().api.cleanse(text.data(), text.size()); } // the library is loaded
            } wipe{secret};
            return Derive(secret, salt, iterations);
        };
        cache.pending.emplace(std::move(id), std::async(std::launch::async, std::move(derivation)).share());
    } catch (...) {
        // No library or no thread: the use derives the key itself and reports what goes wrong there.
    }
}

void StartDerivingKeys(std::string_view password, std::function<std::vector<SaltAndCount>()> findSalts) {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    auto start = [previous = cache.starting, secret = std::string(password),
                  find = std::move(findSalts)]() mutable {
        if (previous.valid()) previous.wait();
        try {
            const std::vector<SaltAndCount> salts = find();
            for (const auto& [salt, iterations] : salts)
                StartDerivingKey(secret, salt, iterations);
            // Only a folder with encrypted entries opens the library: a run that keeps none maps none.
            if (!salts.empty() && Loaded().error.empty()) Loaded().api.cleanse(secret.data(), secret.size());
        } catch (...) {
            // Nothing is started for what could not be found: the reads derive and report.
        }
    };
    try {
        cache.starting = std::async(std::launch::async, std::move(start)).share();
    } catch (const std::system_error&) {
        // No thread to spare: each read derives its own key, as without an early start.
    }
}

void WaitForKeyDerivations() {
    AwaitStarts();
    auto& cache = Cache();
    std::vector<CacheKey> started;
    {
        std::lock_guard lock(cache.mutex);
        for (const auto& [id, key] : cache.pending)
            started.push_back(id);
    }
    for (const CacheKey& id : started)
        JoinedQuietly(id);
}

void ForgetKeysForTesting() {
    WaitForKeyDerivations();
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.keys.clear();
}

void SetDerivationFailureForTesting(bool fail) {
    s_FailDerivations = fail;
}

Json EncryptEntry(std::string_view key, const std::string& typeName, std::string_view plaintext,
                  std::string_view password, std::int64_t iterations, const Bytes& salt) {
    const SecureKey aesKey = DerivedKey(password, salt, iterations);
    Bytes nonce(k_NonceBytes);
    if (Api().rand_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) CryptoFailure("make a nonce");
    const std::string aad = EntryAssociatedData(key, typeName);

    auto ctx = NewCipher();
    Bytes data(plaintext.size());
    Bytes tag(k_TagBytes);
    int length = 0;
    int finalLength = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(plaintext.data());
    if (Api().encrypt_init(ctx.get(), Api().aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        Api().cipher_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1 ||
        Api().encrypt_init(ctx.get(), nullptr, nullptr, aesKey.bytes.data(), nonce.data()) != 1 ||
        Api().encrypt_update(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                             static_cast<int>(aad.size())) != 1 ||
        Api().encrypt_update(ctx.get(), data.data(), &length, in, static_cast<int>(plaintext.size())) != 1 ||
        Api().encrypt_final(ctx.get(), data.data() + length, &finalLength) != 1 ||
        Api().cipher_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag.size()), tag.data()) != 1)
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
    if (Api().decrypt_init(ctx.get(), Api().aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        Api().cipher_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1 ||
        Api().decrypt_init(ctx.get(), nullptr, nullptr, aesKey.bytes.data(), nonce.data()) != 1 ||
        Api().decrypt_update(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                             static_cast<int>(aad.size())) != 1 ||
        Api().decrypt_update(ctx.get(), out, &length, data.data(), static_cast<int>(data.size())) != 1)
        CryptoFailure("decrypt");
    if (Api().cipher_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag.size()), tag.data()) != 1)
        CryptoFailure("decrypt");
    // A failed tag check is the one answer for a wrong password and for altered bytes alike.
    if (Api().decrypt_final(ctx.get(), out + length, &finalLength) != 1) {
        Api().cleanse(plaintext.data(), plaintext.size());
        throw SaveFileError(context + ": the encrypted entry cannot be decrypted (wrong password, or the "
                                      "entry was altered)");
    }
    return plaintext;
}

} // namespace engine::storage
