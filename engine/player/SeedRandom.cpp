/*
 * Seeds Random with the given value, or with the steady clock's tick count cut to 32 bits when
 * there is none.
 */
#include "engine/player/Player.h"
#include "engine/runtime/Random.h"

#include <chrono>

namespace engine::detail {

void SeedRandom(std::optional<std::uint32_t> seed) {
    const auto value = seed.value_or(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(static_cast<std::int32_t>(value));
}

} // namespace engine::detail
