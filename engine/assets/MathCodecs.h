#pragma once
// JSON forms of the math types: vectors as arrays of their components, quaternions as Euler
// angles in degrees [x, y, z] (a four-element array is read as raw x, y, z, w).
#include "engine/assets/JsonCodec.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>
#include <cstddef>

namespace engine {

namespace detail {
// Reads an array of exactly N numbers (or, with M > 0, of N or M numbers); returns the count read.
std::size_t ReadFloatArray(const Json& j, float* out, std::size_t n, std::size_t m, ReadContext& ctx);
Json WriteFloatArray(const float* values, std::size_t n);

template <class T, std::size_t N>
struct FloatArrayCodec {
    static constexpr bool kPlainCopy = true;
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        std::array<float, N> values{};
        ReadFloatArray(j, values.data(), N, 0, ctx);
        for (std::size_t i = 0; i < N; ++i) {
            v[static_cast<int>(i)] = values[i];
        }
    }
    static Json Write(const T& v, WriteContext&) {
        std::array<float, N> values{};
        for (std::size_t i = 0; i < N; ++i) {
            values[i] = v[static_cast<int>(i)];
        }
        return WriteFloatArray(values.data(), N);
    }
    static void Copy(const T& s, T& t, CopyContext&) { t = s; }
};
} // namespace detail

template <>
struct JsonCodec<Vector2> : detail::FloatArrayCodec<Vector2, 2> {};
template <>
struct JsonCodec<Vector3> : detail::FloatArrayCodec<Vector3, 3> {};
template <>
struct JsonCodec<Vector4> : detail::FloatArrayCodec<Vector4, 4> {};

template <>
struct JsonCodec<Quaternion> {
    static constexpr bool kPlainCopy = true;
    static void Read(const Json& j, Quaternion& v, ReadContext& ctx) {
        float values[4] = {};
        if (detail::ReadFloatArray(j, values, 3, 4, ctx) == 4) {
            v = Quaternion(values[0], values[1], values[2], values[3]);
        } else {
            v = Quaternion::Euler(values[0], values[1], values[2]);
        }
    }
    static Json Write(const Quaternion& v, WriteContext&) {
        const Vector3 euler = v.eulerAngles();
        const float values[3] = {euler.x, euler.y, euler.z};
        return detail::WriteFloatArray(values, 3);
    }
    static void Copy(const Quaternion& s, Quaternion& t, CopyContext&) { t = s; }
};

} // namespace engine
