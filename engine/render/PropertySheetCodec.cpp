/*
 * Turns a property sheet into a JSON object and back. Reading picks the stored type from the shape
 * of each JSON value, and writing picks the shape from the stored type. JSON is keyed by name and
 * the sheet by id, so both directions go through the name table in Shader.
 */
#include "engine/render/PropertySheetCodec.h"

#include "engine/assets/MathCodecs.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace engine {

void JsonCodec<PropertySheet>::Read(const Json& j, PropertySheet& v, ReadContext& ctx) {
    // Cleared before the null test, so null content leaves an empty sheet rather than the old
    // values.
    v.Clear();
    if (j.is_null()) return;
    if (!j.is_object()) detail::FailType(j, "an object of property values by name", ctx);
    for (const auto& [name, value] : j.items()) {
        auto scope = ctx.Push(name);
        if (value.is_number()) {
            v.SetFloat(name, static_cast<float>(detail::FloatFromJson(value, ctx, true)));
        } else if (value.is_string()) {
            v.SetTexture(name, value.get<std::string>());
        } else if (value.is_array() && value.size() == 16) {
            // Sixteen numbers must be caught before the general array branch, whose buffer holds
            // only four.
            Matrix4x4 m;
            detail::ReadFloatArray(value, m.data.data(), 16, 0, ctx);
            v.SetMatrix(Shader::PropertyToID(name), m);
        } else if (value.is_array()) {
            // The preset 1 stays when the fourth number is left out: [1, 0.2, 0.2] becomes (1,
            // 0.2, 0.2, 1).
            std::array<float, 4> c{0.0f, 0.0f, 0.0f, 1.0f};
            detail::ReadFloatArray(value, c.data(), 3, 4, ctx);
            v.SetVector(name, Vector4(c[0], c[1], c[2], c[3]));
        } else {
            detail::FailType(value, "a number, a colour or vector, a texture name or a matrix", ctx);
        }
    }
}

Json JsonCodec<PropertySheet>::Write(const PropertySheet& v, WriteContext&) {
    std::vector<std::pair<std::string, const PropertySheet::Value*>> named;
    for (const auto& [id, value] : v.values())
        named.emplace_back(Shader::IdToName(id), &value);
    // The sheet iterates by id, and ids follow the order in which names were first asked for, so
    // sorting by name makes the result independent of that order.
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Json out = Json::object();
    for (const auto& [name, value] : named) {
        if (const float* f = std::get_if<float>(value)) {
            out[name] = detail::FloatToJson(*f, true);
        } else if (const int* i = std::get_if<int>(value)) {
            // Read brings this back as a float, which GetInt converts.
            out[name] = *i;
        } else if (const Vector4* c = std::get_if<Vector4>(value)) {
            const std::array<float, 4> parts{c->x, c->y, c->z, c->w};
            out[name] = detail::WriteFloatArray(parts.data(), parts.size());
        } else if (const Matrix4x4* m = std::get_if<Matrix4x4>(value)) {
            out[name] = detail::WriteFloatArray(m->data.data(), m->data.size());
        } else if (const std::string* texture = std::get_if<std::string>(value)) {
            out[name] = *texture;
        }
    }
    return out;
}

} // namespace engine
