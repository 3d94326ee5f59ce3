#pragma once
#include <string>

#include "engine/render/PropertySheet.h"

namespace engine {

template <class T>
class TypeBuilder;

// A shader by name with its property values and render queue. Copying a material (the copy
// constructor, or `Material(const Material&)` through Instantiate) gives an independent one.
class Material : public PropertySheet {
public:
    // Queue used when a shader says nothing: the opaque geometry queue.
    static constexpr int kGeometryQueue = 2000;

    Material() = default;
    explicit Material(std::string shaderName) : m_ShaderName(std::move(shaderName)) {}

    const std::string& name() const { return m_Name; }
    void name(std::string n) { m_Name = std::move(n); }
    const std::string& shaderName() const { return m_ShaderName; }
    void shaderName(std::string s) { m_ShaderName = std::move(s); }
    // -1 means "the shader's own queue" and reads back as kGeometryQueue.
    int renderQueue() const { return m_RenderQueue < 0 ? kGeometryQueue : m_RenderQueue; }
    void renderQueue(int q) { m_RenderQueue = q; }
    bool HasProperty(const std::string& n) const { return Has(n); }
    void CopyPropertiesFromMaterial(const Material& other) { static_cast<PropertySheet&>(*this) = other; }

    // Content names a material by its name, shader and queue; property values are set from code.
    static void Reflect(TypeBuilder<Material>& t);

private:
    std::string m_Name;
    std::string m_ShaderName;
    int m_RenderQueue = -1;
};

// Per-renderer overrides laid over a shared material without copying it.
class MaterialPropertyBlock : public PropertySheet {
};

}  // namespace engine
