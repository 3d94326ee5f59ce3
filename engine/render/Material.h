#pragma once
#include <string>

#include "engine/render/PropertySheet.h"

namespace engine {

// A shader by name with its property values and render queue. Copying a material (the copy
// constructor, or `Material(const Material&)` through Instantiate) gives an independent one.
class Material : public PropertySheet {
public:
    // Queue used when a shader says nothing: the opaque geometry queue.
    static constexpr int kGeometryQueue = 2000;

    Material() = default;
    explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& shaderName() const { return shaderName_; }
    void shaderName(std::string s) { shaderName_ = std::move(s); }
    // -1 means "the shader's own queue" and reads back as kGeometryQueue.
    int renderQueue() const { return renderQueue_ < 0 ? kGeometryQueue : renderQueue_; }
    void renderQueue(int q) { renderQueue_ = q; }
    bool HasProperty(const std::string& n) const { return Has(n); }
    void CopyPropertiesFromMaterial(const Material& other) { static_cast<PropertySheet&>(*this) = other; }

private:
    std::string name_;
    std::string shaderName_;
    int renderQueue_ = -1;
};

// Per-renderer overrides laid over a shared material without copying it.
class MaterialPropertyBlock : public PropertySheet {};

}  // namespace engine
