/*
 * Clamps or filters vectors one component at a time, with axis flags choosing the components. The
 * clamp without flags forwards to the other with every axis set.
 */
#include "core/helpers/VectorExtensions.h"

namespace {
float ClampOne(float v, float min, float max) {
    // The lower bound is tested first, so with min 5 and max 3 a value of 1 gives 5 and a value of
    // 6 gives 3. NaN fails both comparisons and comes back unchanged.
    return v < min ? min : (v > max ? max : v);
}
} // namespace

engine::Vector3 VectorExtensions::Clamp(const engine::Vector3& value, const engine::Vector3& min,
                                        const engine::Vector3& max) {
    return Clamp(value, min, max, Axis::X | Axis::Y | Axis::Z);
}

engine::Vector3 VectorExtensions::Clamp(const engine::Vector3& value, const engine::Vector3& min,
                                        const engine::Vector3& max, Axis axes) {
    return {HasFlag(axes, Axis::X) ? ClampOne(value.x, min.x, max.x) : value.x,
            HasFlag(axes, Axis::Y) ? ClampOne(value.y, min.y, max.y) : value.y,
            HasFlag(axes, Axis::Z) ? ClampOne(value.z, min.z, max.z) : value.z};
}

engine::Vector3 VectorExtensions::GetAxes(const engine::Vector3& value, Axis axes) {
    return {HasFlag(axes, Axis::X) ? value.x : 0.0f, HasFlag(axes, Axis::Y) ? value.y : 0.0f,
            HasFlag(axes, Axis::Z) ? value.z : 0.0f};
}
