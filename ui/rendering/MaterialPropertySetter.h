#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tessarine::Optimizations {

// Gives one mesh renderer its own shader values through a property block, so objects that share a
// material can differ without copies of it.
class MaterialPropertySetter : public engine::Behaviour {
public:
    class MaterialProperty {
    public:
        MaterialProperty() = default;
        explicit MaterialProperty(engine::ShaderPropertyType type_) : type(type_) {}
        MaterialProperty(engine::ShaderPropertyType type_, std::int32_t propertyID_, float floatValue_,
                         engine::Vector4 vectorValue_, engine::Color colorValue_, std::string texture_)
            : type(type_), propertyID(propertyID_), floatValue(floatValue_), vectorValue(vectorValue_),
              colorValue(colorValue_), texture(std::move(texture_)) {}

        engine::ShaderPropertyType type = engine::ShaderPropertyType::Color;
        std::string propertyName;
        std::int32_t propertyIndex = -1;
        std::int32_t propertyID = -1;
        float floatValue = 0.0f;
        engine::Vector4 vectorValue;
        engine::Color colorValue;
        // A texture by name.
        std::string texture;

        static void Reflect(engine::TypeBuilder<MaterialProperty>& t);
    };

    // The cached renderer while it lives, else the one on this object (cached).
    engine::MeshRenderer* meshRenderer();

    // Writes the value over the renderer's current block under the property's id, then keeps the
    // property as the latest entry for that id (replacing an earlier one, moved to the end).
    void UpdateProperty(const MaterialProperty& property);
    void UpdateProperties(std::span<const MaterialProperty> properties);

    const std::vector<MaterialProperty>& materialProperties() const noexcept { return m_MaterialProperties; }
    void materialProperties(std::vector<MaterialProperty> value) { m_MaterialProperties = std::move(value); }
    const engine::MaterialPropertyBlock& materialPropertyBlock() const noexcept {
        return m_MaterialPropertyBlock;
    }

    static void Reflect(engine::TypeBuilder<MaterialPropertySetter>& t);

protected:
    void Awake() override;
    void OnValidate() override;

private:
    void Write(const MaterialProperty& property);

    std::vector<MaterialProperty> m_MaterialProperties;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    engine::MaterialPropertyBlock m_MaterialPropertyBlock;
};

} // namespace Tessarine::Optimizations
