/*
 * Two bit-flag sets, one for the parts of a transform and one for vector axes, each with an
 * operator that combines values and a test that reads them.
 */
#pragma once
#include "engine/base/Enum.h"

// The parts of a transform to copy (flags).
enum class TransformConstraint { None = 0, Position = 1, Rotation = 2, Scale = 4, All = 7 };
ZR_ENUM(TransformConstraint, "TransformConstraint", None, Position, Rotation, Scale, All)

constexpr TransformConstraint operator|(TransformConstraint a, TransformConstraint b) {
    return static_cast<TransformConstraint>(static_cast<int>(a) | static_cast<int>(b));
}
// True as soon as one bit is shared, so a combined flag does not need all its bits: Position
// tested against All gives 1 & 7 = 1. None as the flag gives false for every value.
constexpr bool HasFlag(TransformConstraint value, TransformConstraint flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

// The axes of a vector (flags).
enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };
ZR_ENUM(Axis, "Axis", None, X, Y, Z)

constexpr Axis operator|(Axis a, Axis b) {
    // X | Z gives 5, a valid value with no enumerator of its own.
    return static_cast<Axis>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(Axis value, Axis flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}
