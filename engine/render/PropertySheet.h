#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine {

// Named shader values (floats, ints, vectors and colours as four floats, matrices, texture names),
// keyed by property id. Shared by materials and material property blocks.
class PropertySheet {
public:
    using Value = std::variant<float, int, Vector4, Matrix4x4, std::string>;

    void SetFloat(int id, float v) { m_Values[id] = v; }
    void SetInt(int id, int v) { m_Values[id] = v; }
    void SetVector(int id, const Vector4& v) { m_Values[id] = v; }
    void SetMatrix(int id, const Matrix4x4& m) { m_Values[id] = m; }
    void SetTexture(int id, std::string textureName) { m_Values[id] = std::move(textureName); }
    // A colour is kept as the vector (r, g, b, a).
    void SetColor(int id, const Color& c) { m_Values[id] = Vector4(c.r, c.g, c.b, c.a); }
    void SetColor(const std::string& n, const Color& c) { SetColor(Shader::PropertyToID(n), c); }
    void SetFloat(const std::string& n, float v) { SetFloat(Shader::PropertyToID(n), v); }
    void SetInt(const std::string& n, int v) { SetInt(Shader::PropertyToID(n), v); }
    void SetVector(const std::string& n, const Vector4& v) { SetVector(Shader::PropertyToID(n), v); }
    void SetTexture(const std::string& n, std::string t) {
        SetTexture(Shader::PropertyToID(n), std::move(t));
    }

    // Missing or differently typed values read as zero (an empty name for textures).
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Vector4 GetVector(int id) const;
    Matrix4x4 GetMatrix(int id) const;
    std::string GetTexture(int id) const;
    Color GetColor(int id) const;
    Color GetColor(const std::string& n) const { return GetColor(Shader::PropertyToID(n)); }
    float GetFloat(const std::string& n) const { return GetFloat(Shader::PropertyToID(n)); }
    int GetInt(const std::string& n) const { return GetInt(Shader::PropertyToID(n)); }
    Vector4 GetVector(const std::string& n) const { return GetVector(Shader::PropertyToID(n)); }
    std::string GetTexture(const std::string& n) const { return GetTexture(Shader::PropertyToID(n)); }

    bool Has(int id) const { return m_Values.count(id) != 0; }
    bool Has(const std::string& n) const { return Has(Shader::PropertyToID(n)); }
    bool isEmpty() const { return m_Values.empty(); }
    void Clear() { m_Values.clear(); }
    const std::map<int, Value>& values() const { return m_Values; }

private:
    template <class T> T Get(int id, T fallback) const {
        auto it = m_Values.find(id);
        if (it == m_Values.end()) return fallback;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }

    std::map<int, Value> m_Values;
};

} // namespace engine
