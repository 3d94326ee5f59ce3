/*
 * Turns math values into JSON and back, with array helpers shared by the codecs and a full reader
 * and writer for animation curves. Readers check an array's length before touching the caller's
 * buffer, then read the elements one by one with the index pushed on the context, so an error
 * carries its path. Rotations are written by searching for short Euler angles that rebuild the
 * same quaternion. Curves combine the float helpers with a name table for wrap modes.
 */
#include "engine/assets/MathCodecs.h"

#include "engine/math/SameBits.h"

#include <climits>
#include <cmath>

namespace engine::detail {

// `out` needs room for the larger of `n` and `m`. With the shorter length the remaining slots are
// left as they were, so callers fill in defaults first: a colour given as three numbers keeps the
// alpha of 1 set beforehand.
std::size_t ReadFloatArray(const Json& j, float* out, std::size_t n, std::size_t m, ReadContext& ctx) {
    if (!j.is_array()) {
        FailType(j, "an array of numbers", ctx);
    }
    // The loop below runs to j.size(), so this check is what keeps it inside `out`.
    if (j.size() != n && (m == 0 || j.size() != m)) {
        ctx.Fail("expected " + std::to_string(n) + (m ? " or " + std::to_string(m) : std::string()) +
                 " numbers, found " + std::to_string(j.size()));
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.Push(i);
        out[i] = static_cast<float>(FloatFromJson(j[i], ctx, true));
    }
    return j.size();
}

Json WriteFloatArray(const float* values, std::size_t n) {
    Json out = Json::array();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(FloatToJson(values[i], true));
    }
    return out;
}

namespace {

// RoundTo(12.34, 1) goes through 123.4 and 123 to 12.3. RoundTo(-0.2, 0) rounds to negative zero,
// which compares equal to 0.0f and so comes back as plain 0.
float RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const auto rounded = static_cast<float>(std::round(value * scale) / scale);
    return rounded == 0.0f ? 0.0f : rounded; // never "-0.0"
}

} // namespace

std::array<float, 3> EulerForJson(const Quaternion& rotation) {
    const Vector3 euler = rotation.eulerAngles();
    const std::array<float, 3> plain{euler.x, euler.y, euler.z};
    // Each angle as read back in [0, 360) or as the same turn below 0 (-30 rather than 330): the two
    // give quaternions of opposite sign, and only one is the quaternion written.
    std::array<std::array<double, 2>, 3> bases{};
    for (std::size_t i = 0; i < 3; ++i) {
        bases[i] = {plain[i], plain[i] > 180.0f ? static_cast<double>(plain[i]) - 360.0
                                                : static_cast<double>(plain[i])};
    }
    constexpr int k_MostDecimals = 7;
    // Fewest decimals go first, so the first match is the shortest form; at most 8 * 8 = 64
    // candidates are tried.
    for (int decimals = 0; decimals <= k_MostDecimals; ++decimals) {
        // Bit i of `branches` picks the form of angle i: 5 (binary 101) takes the second form for
        // x and z and the first for y. An angle of 180 or less has two equal forms.
        for (int branches = 0; branches < 8; ++branches) {
            std::array<float, 3> angles{};
            for (std::size_t i = 0; i < 3; ++i) {
                angles[i] = RoundTo(bases[i][(branches >> i) & 1], decimals);
            }
            if (SameBits(Quaternion::Euler(angles[0], angles[1], angles[2]), rotation)) {
                return angles;
            }
        }
    }
    return plain;
}

void ReadIntArray(const Json& j, std::int64_t* out, std::size_t n, std::int64_t min, std::int64_t max,
                  ReadContext& ctx) {
    if (!j.is_array()) {
        FailType(j, "an array of integers", ctx);
    }
    if (j.size() != n) {
        ctx.Fail("expected " + std::to_string(n) + " integers, found " + std::to_string(j.size()));
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto scope = ctx.Push(i);
        // Going through the 64-bit codec refuses fractions and lets the range be tested before
        // callers narrow the value: 256 for a Color32 channel fails here instead of wrapping to 0.
        JsonCodec<std::int64_t>::Read(j[i], out[i], ctx);
        if (out[i] < min || out[i] > max) {
            ctx.Fail("integer " + std::to_string(out[i]) + " is out of range");
        }
    }
}

namespace {

struct WrapName {
    const char* name;
    WrapMode mode;
};
// The first name of a mode is the one written.
constexpr WrapName k_WrapNames[] = {
    {"Default", WrapMode::Default},   {"Clamp", WrapMode::Clamp},
    {"Once", WrapMode::Once},         {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};

// Names must match exactly, including case. An integer is accepted only if it equals the value of
// a mode in the table; other integers end in the type error below.
WrapMode ReadWrap(const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        for (const auto& entry : k_WrapNames) {
            if (j.get_ref<const std::string&>() == entry.name) {
                return entry.mode;
            }
        }
        std::string message = j.get<std::string>();
        message.insert(0, 1, '\'');
        message += "' is not a wrap mode";
        ctx.Fail(message);
    }
    if (j.is_number_integer()) {
        for (const auto& entry : k_WrapNames) {
            if (j.get<std::int64_t>() == static_cast<std::int64_t>(entry.mode)) {
                return entry.mode;
            }
        }
    }
    FailType(j, "a wrap mode name", ctx);
}

const char* WrapText(WrapMode mode) {
    for (const auto& entry : k_WrapNames) {
        if (entry.mode == mode) {
            return entry.name;
        }
    }
    // A mode missing from the table is written as "Clamp".
    return "Clamp";
}

} // namespace

} // namespace engine::detail

namespace engine {

void JsonCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, ReadContext& ctx) {
    if (!j.is_object()) {
        detail::FailType(j, "a curve object", ctx);
    }
    // Built aside and moved into `v` at the end, so absent entries take a new curve's defaults,
    // not the old values of `v`.
    AnimationCurve curve;
    std::vector<Keyframe> keys;
    for (const auto& [key, value] : j.items()) {
        auto scope = ctx.Push(key);
        if (key == "keys") {
            if (!value.is_array()) {
                detail::FailType(value, "an array of keys", ctx);
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                auto item = ctx.Push(i);
                // Zeroed for each key, so the short form [time, value] gets zero tangents; three
                // numbers are refused.
                float k[4] = {};
                detail::ReadFloatArray(value[i], k, 4, 2, ctx);
                keys.emplace_back(k[0], k[1], k[2], k[3]);
            }
        } else if (key == "preWrap") {
            curve.preWrapMode(detail::ReadWrap(value, ctx));
        } else if (key == "postWrap") {
            curve.postWrapMode(detail::ReadWrap(value, ctx));
        } else {
            ctx.Fail("unknown key '" + key + "' of a curve");
        }
    }
    curve.keys(std::move(keys));
    v = std::move(curve);
}

Json JsonCodec<AnimationCurve>::Write(const AnimationCurve& v, WriteContext&) {
    Json keys = Json::array();
    for (const Keyframe& k : v.keys()) {
        const float values[4] = {k.time, k.value, k.inTangent, k.outTangent};
        keys.push_back(detail::WriteFloatArray(values, 4));
    }
    Json out = Json::object();
    out["keys"] = std::move(keys);
    out["preWrap"] = detail::WrapText(v.preWrapMode());
    out["postWrap"] = detail::WrapText(v.postWrapMode());
    return out;
}

} // namespace engine
