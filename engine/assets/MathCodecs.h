#pragma once
// JSON forms of the math types: vectors as arrays of their components, quaternions as Euler
// angles in degrees [x, y, z] (a four-element array is read as raw x, y, z, w), colours as
// [r, g, b, a] (alpha 1 when left out), rects as [x, y, width, height], curves as
// {"keys": [[time, value, inTangent, outTangent], ...], "preWrap": "Clamp", "postWrap": "Loop"}.
#include "engine/assets/JsonCodec.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <array>
#include <climits>
#include <cstddef>

namespace engine {

namespace detail {
// Reads an array of exactly N numbers (or, with M > 0, of N or M numbers); returns the count read.
std::size_t ReadFloatArray(const Json& j, float* out, std::size_t n, std::size_t m, ReadContext& ctx);
Json WriteFloatArray(const float* values, std::size_t n);
// Euler degrees for a rotation that read back (Quaternion::Euler) as the very same quaternion, in the
// fewest decimals that do, so authored round angles stay round; the plain angles when none do.
std::array<float, 3> EulerForJson(const Quaternion& rotation);
void ReadIntArray(const Json& j, std::int64_t* out, std::size_t n, std::int64_t min, std::int64_t max,
                  ReadContext& ctx);

template <class T, std::size_t N> struct FloatArrayCodec {
    static constexpr bool k_PlainCopy = true;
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

template <> struct JsonCodec<Vector2> : detail::FloatArrayCodec<Vector2, 2> {};
template <> struct JsonCodec<Vector3> : detail::FloatArrayCodec<Vector3, 3> {};
template <> struct JsonCodec<Vector4> : detail::FloatArrayCodec<Vector4, 4> {};

template <> struct JsonCodec<Quaternion> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, Quaternion& v, ReadContext& ctx) {
        float values[4] = {};
        if (detail::ReadFloatArray(j, values, 3, 4, ctx) == 4) {
            v = Quaternion(values[0], values[1], values[2], values[3]);
        } else {
            v = Quaternion::Euler(values[0], values[1], values[2]);
        }
    }
    static Json Write(const Quaternion& v, WriteContext&) {
        const std::array<float, 3> values = detail::EulerForJson(v);
        return detail::WriteFloatArray(values.data(), 3);
    }
    static void Copy(const Quaternion& s, Quaternion& t, CopyContext&) { t = s; }
};

template <> struct JsonCodec<Color> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, Color& v, ReadContext& ctx) {
        float values[4] = {0, 0, 0, 1};
        detail::ReadFloatArray(j, values, 4, 3, ctx);
        v = Color(values[0], values[1], values[2], values[3]);
    }
    static Json Write(const Color& v, WriteContext&) {
        const float values[4] = {v.r, v.g, v.b, v.a};
        return detail::WriteFloatArray(values, 4);
    }
    static void Copy(const Color& s, Color& t, CopyContext&) { t = s; }
};

template <> struct JsonCodec<Color32> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, Color32& v, ReadContext& ctx) {
        std::int64_t values[4] = {};
        detail::ReadIntArray(j, values, 4, 0, 255, ctx);
        v = Color32(static_cast<std::uint8_t>(values[0]), static_cast<std::uint8_t>(values[1]),
                    static_cast<std::uint8_t>(values[2]), static_cast<std::uint8_t>(values[3]));
    }
    static Json Write(const Color32& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
    static void Copy(const Color32& s, Color32& t, CopyContext&) { t = s; }
};

template <> struct JsonCodec<Vector2Int> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, Vector2Int& v, ReadContext& ctx) {
        std::int64_t values[2] = {};
        detail::ReadIntArray(j, values, 2, INT32_MIN, INT32_MAX, ctx);
        v = Vector2Int(static_cast<std::int32_t>(values[0]), static_cast<std::int32_t>(values[1]));
    }
    static Json Write(const Vector2Int& v, WriteContext&) { return Json::array({v.x, v.y}); }
    static void Copy(const Vector2Int& s, Vector2Int& t, CopyContext&) { t = s; }
};

template <> struct JsonCodec<Vector3Int> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, Vector3Int& v, ReadContext& ctx) {
        std::int64_t values[3] = {};
        detail::ReadIntArray(j, values, 3, INT32_MIN, INT32_MAX, ctx);
        v = Vector3Int(static_cast<std::int32_t>(values[0]), static_cast<std::int32_t>(values[1]),
                       static_cast<std::int32_t>(values[2]));
    }
    static Json Write(const Vector3Int& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
    static void Copy(const Vector3Int& s, Vector3Int& t, CopyContext&) { t = s; }
};

template <> struct JsonCodec<Rect> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, Rect& v, ReadContext& ctx) {
        float values[4] = {};
        detail::ReadFloatArray(j, values, 4, 0, ctx);
        v = Rect(values[0], values[1], values[2], values[3]);
    }
    static Json Write(const Rect& v, WriteContext&) {
        const float values[4] = {v.x(), v.y(), v.width(), v.height()};
        return detail::WriteFloatArray(values, 4);
    }
    static void Copy(const Rect& s, Rect& t, CopyContext&) { t = s; }
};

template <> struct JsonCodec<AnimationCurve> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, AnimationCurve& v, ReadContext& ctx);
    static Json Write(const AnimationCurve& v, WriteContext& ctx);
    static void Copy(const AnimationCurve& s, AnimationCurve& t, CopyContext&) { t = s; }
};

} // namespace engine
