#include "engine/assets/MathCodecs.h"

namespace engine::detail {

std::size_t ReadFloatArray(const Json& j, float* out, std::size_t n, std::size_t m, ReadContext& ctx) {
    if (!j.is_array()) {
        FailType(j, "an array of numbers", ctx);
    }
    if (j.size() != n && (m == 0 || j.size() != m)) {
        ctx.Fail("expected " + std::to_string(n) + (m ? " or " + std::to_string(m) : std::string()) +
                 " numbers, found " + std::to_string(j.size()));
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.Push(i);
        out[i] = static_cast<float>(FloatFromJson(j[i], ctx));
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

} // namespace engine::detail
