#pragma once
#include "engine/math/Vector3.h"

#include <cstdint>

// The three range operations on bare ends, shared by the range values and RangeExtensions.
namespace RangeMath {

float InverseLerp(float min, float max, float value);
float Interpolate(float min, float max, float weight);
bool IsOutOfRange(float min, float max, float value);

float InverseLerp(std::int32_t min, std::int32_t max, std::int32_t value);
std::int32_t Interpolate(std::int32_t min, std::int32_t max, float weight);
bool IsOutOfRange(std::int32_t min, std::int32_t max, std::int32_t value);

float InverseLerp(const engine::Vector3& min, const engine::Vector3& max, const engine::Vector3& value);
engine::Vector3 Interpolate(const engine::Vector3& min, const engine::Vector3& max, float weight);
bool IsOutOfRange(const engine::Vector3& min, const engine::Vector3& max, const engine::Vector3& value);

} // namespace RangeMath
