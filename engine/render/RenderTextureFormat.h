#pragma once
#include "engine/base/Enum.h"

namespace engine {

// Pixel formats of render targets.
enum class RenderTextureFormat { Default, ARGB32, Depth, ARGBHalf, RFloat, R8 };
ZR_ENUM(RenderTextureFormat, "engine::RenderTextureFormat", Default, ARGB32, Depth, ARGBHalf, RFloat, R8)

// How a render target's colours are stored: the project's colour space, linear, or sRGB.
enum class RenderTextureReadWrite { Default, Linear, sRGB };
ZR_ENUM(RenderTextureReadWrite, "engine::RenderTextureReadWrite", Default, Linear, sRGB)

// How a texture is sampled between texels.
enum class FilterMode { Point, Bilinear, Trilinear };
ZR_ENUM(FilterMode, "engine::FilterMode", Point, Bilinear, Trilinear)

} // namespace engine
