/*
 * Seeds the engine's random generator from the given seed or, without one, the steady clock; where
 * the Random header is absent the call does nothing.
 */
#include "engine/runtime/Player.h"

#include <chrono>

#if __has_include("engine/runtime/Random.h")
#include "engine/runtime/Random.h"
#define ZR_HAS_RANDOM 1
#endif

namespace engine::detail {

void SeedRandom(std::optional<std::uint32_t> seed) {
    const auto value = seed.value_or(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
#ifdef ZR_HAS_RANDOM
    Random::InitState(static_cast<int>(value));
#else
    (void)value;
#endif
}

} // namespace engine::detail
