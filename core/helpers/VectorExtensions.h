#pragma once
#include "core/helpers/TransformConstraint.h"
#include "engine/math/Vector3.h"

// Per-component vector clamps and axis picks.
class VectorExtensions {
public:
    VectorExtensions() = delete;

    static engine::Vector3 Clamp(const engine::Vector3& value, const engine::Vector3& min,
                                 const engine::Vector3& max);
    // Only the components whose axis is set are clamped.
    static engine::Vector3 Clamp(const engine::Vector3& value, const engine::Vector3& min,
                                 const engine::Vector3& max, Axis axes);
    // The components whose axis is set; the others 0.
    static engine::Vector3 GetAxes(const engine::Vector3& value, Axis axes);
};
