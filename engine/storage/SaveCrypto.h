#pragma once
// Per-entry encryption of save files: AES-256-GCM under a key derived from the password by
// PBKDF2-HMAC-SHA256. Engine-internal; SaveFile is the public face.
#include "engine/base/Json.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::storage {

inline constexpr size_t k_SaltBytes = 16;
inline constexpr size_t k_NonceBytes = 12;
inline constexpr size_t k_TagBytes = 16;
inline constexpr std::int64_t k_MaxIterations = 10'000'000;

// What an encrypted entry binds to besides its ciphertext: the key it is stored under and its type
// name, so an entry moved to another key or relabelled fails to decrypt.
std::string EntryAssociatedData(std::string_view key, std::string_view typeName);

// An encrypted entry {"type", "enc", "kdf", "iter", "salt", "nonce", "data", "tag"} holding
// `plaintext`, with a fresh random nonce. Throws engine::SaveFileError when the crypto library fails.
Json EncryptEntry(std::string_view key, const std::string& typeName, std::string_view plaintext,
                  std::string_view password, std::int64_t iterations, const std::vector<std::uint8_t>& salt);

// The plaintext of an encrypted entry whose shape SaveFileDocument has checked. Throws
// engine::SaveFileError (with `context` and no secret) when the password is wrong or the entry was
// altered.
std::string DecryptEntry(std::string_view key, const Json& entry, std::string_view password,
                         const std::string& context);

std::vector<std::uint8_t> RandomSalt();

// True when a key for (password, salt, iterations) is already derived and cached, so a write can
// reuse that salt without paying for a derivation.
bool HasCachedKey(std::string_view password, const std::vector<std::uint8_t>& salt, std::int64_t iterations);

// The 32-byte key PBKDF2-HMAC-SHA256 derives from the password and salt in `iterations` rounds (at
// least one), uncached. Throws engine::SaveFileError when the crypto library fails.
std::array<std::uint8_t, 32> DeriveKey(std::string_view password, const std::vector<std::uint8_t>& salt,
                                       std::int64_t iterations);

// A salt whose key for (password, iterations) this run has already derived, if any: a file written for
// the first time takes it instead of a fresh salt, so a run derives one key per password and count
// rather than one per file. The derivation itself (PBKDF2 over that salt and count) stays the same.
std::optional<std::vector<std::uint8_t>> AnyCachedSalt(std::string_view password, std::int64_t iterations);

// Number of PBKDF2 derivations run so far (the cache keeps it at one per password, salt and count).
std::uint64_t KeyDerivationCount();

// Starts deriving the key for (password, salt, iterations) on a worker thread, unless it is cached or
// already under way, so a start-up does not wait for it. The first use of that key (a read, a write, or
// the salt choice of one) waits for the derivation and takes its key instead of deriving again; a
// derivation that failed is forgotten, and that use throws the SaveFileError a derivation of its own
// would have thrown. Throws nothing: a problem here is reported by the use.
void StartDerivingKey(std::string_view password, const std::vector<std::uint8_t>& salt,
                      std::int64_t iterations);

using SaltAndCount = std::pair<std::vector<std::uint8_t>, std::int64_t>;

// Runs `findSalts` on a worker thread (after any earlier such start) and starts deriving the key of each
// (salt, count) it returns, as StartDerivingKey does: the caller waits neither for finding the salts nor
// for opening the crypto library. Until the worker has started them, every use of a key waits for it, so
// no use derives a key the worker is about to start; `findSalts` must not wait for such a use. What it
// throws is dropped (the uses report what is wrong).
void StartDerivingKeys(std::string_view password, std::function<std::vector<SaltAndCount>()> findSalts);

// Waits for every derivation StartDerivingKey has started (their keys join the cache, failures are
// dropped). Tests; a run joins each on first use, and the last at exit.
void WaitForKeyDerivations();

// Forgets every derived key (tests: a read derives again).
void ForgetKeysForTesting();

// While set, every derivation fails as a broken crypto library would make it (tests).
void SetDerivationFailureForTesting(bool fail);

} // namespace engine::storage
