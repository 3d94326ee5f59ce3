#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"

namespace engine {

// A shader by name with its property values and render queue. Copying a material (the copy
// constructor, or `Material(const Material&)` through Instantiate) gives an independent one.
// The shader is looked up by name when asked for, so a material of an unknown shader has no passes.
class Material : public PropertySheet {
public:
    // Queue used when a shader says nothing: the opaque geometry queue.
    static constexpr int k_GeometryQueue = Shader::k_GeometryQueue;

    Material() = default;
    explicit Material(std::string shaderName) : m_ShaderName(std::move(shaderName)) {}
    explicit Material(const Shader& shader) : m_ShaderName(shader.name()) {}

    const std::string& name() const { return m_Name; }
    void name(std::string n) { m_Name = std::move(n); }
    const std::string& shaderName() const { return m_ShaderName; }
    void shaderName(std::string s) { m_ShaderName = std::move(s); }
    // The shader of that name in the shader table, or nullptr.
    const Shader* shader() const { return Shader::Find(m_ShaderName); }
    int passCount() const;
    // The index of the shader's pass of that name, or -1 (also for an unknown shader).
    int FindPass(const std::string& passName) const;
    // -1 means "the shader's own queue" (k_GeometryQueue for an unknown shader).
    int renderQueue() const;
    void renderQueue(int q) { m_RenderQueue = q; }
    bool HasProperty(const std::string& n) const { return Has(n); }
    void CopyPropertiesFromMaterial(const Material& other) { static_cast<PropertySheet&>(*this) = other; }

    // Content gives a material as {"name", "shaderName", "renderQueue", "properties"}, the property
    // values by name (PropertySheetCodec.h).
    static void Reflect(TypeBuilder<Material>& t);

private:
    std::string m_Name;
    std::string m_ShaderName;
    int m_RenderQueue = -1;
};

// Per-renderer overrides laid over a shared material without copying it.
class MaterialPropertyBlock : public PropertySheet {};

} // namespace engine
