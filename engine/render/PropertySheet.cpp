/*
 * Reads typed values out of a property sheet, giving a fallback instead of an error when the id is
 * missing or holds another type; floats and ints convert into each other.
 */
#include "engine/render/PropertySheet.h"

namespace engine {

float PropertySheet::GetFloat(int id) const {
    auto it = m_Values.find(id);
    if (it == m_Values.end()) return 0.0f;
    if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return Get<float>(id, 0.0f);
}

int PropertySheet::GetInt(int id) const {
    auto it = m_Values.find(id);
    if (it == m_Values.end()) return 0;
    // The cast drops the fraction: a stored 2.9 reads as 2, and -2.9 as -2.
    if (const float* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return Get<int>(id, 0);
}

Vector4 PropertySheet::GetVector(int id) const {
    return Get<Vector4>(id, Vector4{});
}
Matrix4x4 PropertySheet::GetMatrix(int id) const {
    // The fallback for a matrix is identity, not zeros.
    return Get<Matrix4x4>(id, Matrix4x4::identity());
}
std::string PropertySheet::GetTexture(int id) const {
    return Get<std::string>(id, std::string{});
}

Color PropertySheet::GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

} // namespace engine
