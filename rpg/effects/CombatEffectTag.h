#pragma once
#include "engine/base/Enum.h"

namespace Corvane::RPG {

// Who made an effect and whether it helps or hurts; a set of bits.
enum class CombatEffectTag {
    None = 0,
    By_System = 1,
    By_Combat = 2,
    Positive = 4,
    Negative = 8,
};
ZR_ENUM(CombatEffectTag, "Corvane::RPG::CombatEffectTag", None, By_System, By_Combat, Positive, Negative)

inline constexpr CombatEffectTag k_AllCombatEffectTags = static_cast<CombatEffectTag>(1 | 2 | 4 | 8);

constexpr CombatEffectTag operator|(CombatEffectTag a, CombatEffectTag b) noexcept {
    return static_cast<CombatEffectTag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CombatEffectTag operator&(CombatEffectTag a, CombatEffectTag b) noexcept {
    return static_cast<CombatEffectTag>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CombatEffectTag& operator|=(CombatEffectTag& a, CombatEffectTag b) noexcept {
    return a = a | b;
}
// Whether the two sets share at least one bit.
constexpr bool HasAny(CombatEffectTag tags, CombatEffectTag bits) noexcept {
    return (tags & bits) != CombatEffectTag::None;
}
// Whether every bit of `bits` is set in `tags`.
constexpr bool HasAll(CombatEffectTag tags, CombatEffectTag bits) noexcept {
    return (tags & bits) == bits;
}

} // namespace Corvane::RPG
