// The save files' key derivation (PBKDF2-HMAC-SHA256, the default 100,000 rounds, one 32-byte key, as
// each encrypted save file costs once per run) against OpenSSL's own PKCS5_PBKDF2_HMAC deriving the same
// key. Neither is cached: every iteration derives afresh.
#include "engine/storage/SaveCrypto.h"
#include "engine/storage/SaveFileSettings.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::string k_Password = "ZrDevSaveKey0000";
const std::vector<std::uint8_t> k_Salt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::int64_t k_Rounds = engine::SaveFileSettings::k_DefaultIterations;

void BM_SaveKeyDerivation(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::storage::DeriveKey(k_Password, k_Salt, k_Rounds));
}

void BM_OpenSslPbkdf2(benchmark::State& state) {
    std::array<std::uint8_t, 32> key{};
    for (auto _ : state) {
        PKCS5_PBKDF2_HMAC(k_Password.data(), static_cast<int>(k_Password.size()), k_Salt.data(),
                          static_cast<int>(k_Salt.size()), static_cast<int>(k_Rounds), EVP_sha256(),
                          static_cast<int>(key.size()), key.data());
        benchmark::DoNotOptimize(key);
    }
}

} // namespace

BENCHMARK(BM_SaveKeyDerivation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSslPbkdf2)->Unit(benchmark::kMillisecond);
