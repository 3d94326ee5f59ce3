/*
 * Defines the depth texture flags and the operators that combine and test them, since an enum
 * class has no bitwise operators of its own.
 */
#pragma once
#include "engine/base/Enum.h"

namespace engine {

// Which depth textures a camera or a helper produces (flags, combinable).
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
ZR_ENUM(DepthTextureMode, "engine::DepthTextureMode", None, Depth, DepthNormals, MotionVectors)

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) & static_cast<int>(b));
}
// Needs every bit of flag: Depth alone (1) lacks Depth | DepthNormals (3), as 1 & 3 is 1.
constexpr bool HasFlag(DepthTextureMode value, DepthTextureMode flag) {
    return (value & flag) == flag && flag != DepthTextureMode::None;
}

} // namespace engine
