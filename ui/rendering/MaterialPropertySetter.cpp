/*
 * Keeps a list of shader property values and applies them to a mesh renderer through a property
 * block. Awake resolves the ids from the names, fills a fresh block from the whole list and hands
 * it to the renderer. Later updates read the renderer's block, change one value, set the block
 * again and bring the list into line.
 */
#include "ui/rendering/MaterialPropertySetter.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>

namespace Tessarine::Optimizations {

void MaterialPropertySetter::MaterialProperty::Reflect(engine::TypeBuilder<MaterialProperty>& t) {
    t.Field("type", &MaterialProperty::type);
    t.Field("propertyName", &MaterialProperty::propertyName);
    t.Field("propertyIndex", &MaterialProperty::propertyIndex);
    t.Field("propertyID", &MaterialProperty::propertyID);
    t.Field("floatValue", &MaterialProperty::floatValue);
    t.Field("vectorValue", &MaterialProperty::vectorValue);
    t.Field("colorValue", &MaterialProperty::colorValue);
    t.Field("texture", &MaterialProperty::texture);
}

void MaterialPropertySetter::Reflect(engine::TypeBuilder<MaterialPropertySetter>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_MaterialProperties", &MaterialPropertySetter::m_MaterialProperties).Private();
    t.Field("m_MeshRenderer", &MaterialPropertySetter::m_MeshRenderer).Private();
}

engine::MeshRenderer* MaterialPropertySetter::meshRenderer() {
    if (!m_MeshRenderer) {
        m_MeshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
    }
    return m_MeshRenderer.get();
}

// Changes the block only; the renderer sees the value once the caller passes the block to
// SetPropertyBlock. The type picks which value field is read, and the others are ignored.
void MaterialPropertySetter::Write(const MaterialProperty& property) {
    using engine::ShaderPropertyType;
    switch (property.type) {
    case ShaderPropertyType::Color:
        m_MaterialPropertyBlock.SetColor(property.propertyID, property.colorValue);
        break;
    case ShaderPropertyType::Vector:
        m_MaterialPropertyBlock.SetVector(property.propertyID, property.vectorValue);
        break;
    case ShaderPropertyType::Float:
    case ShaderPropertyType::Range:
        m_MaterialPropertyBlock.SetFloat(property.propertyID, property.floatValue);
        break;
    case ShaderPropertyType::Texture:
        m_MaterialPropertyBlock.SetTexture(property.propertyID, property.texture);
        break;
    // Any other type leaves the block as it was.
    default:
        break;
    }
}

void MaterialPropertySetter::Awake() {
    m_MaterialPropertyBlock = engine::MaterialPropertyBlock();
    for (MaterialProperty& property : m_MaterialProperties) {
        // The id derived from the name replaces the one stored in the entry, so at Awake the name
        // decides.
        property.propertyID = engine::Shader::PropertyToID(property.propertyName);
        Write(property);
    }
    if (engine::MeshRenderer* renderer = meshRenderer()) {
        renderer->SetPropertyBlock(m_MaterialPropertyBlock);
    }
}

void MaterialPropertySetter::OnValidate() {
    // Fills an empty reference only, so a renderer that was assigned explicitly is kept.
    if (!m_MeshRenderer) {
        m_MeshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
    }
}

// The caller must have set propertyID: unlike Awake, this does not resolve the name, and the id
// alone selects both the shader value and the list entry.
void MaterialPropertySetter::UpdateProperty(const MaterialProperty& given) {
    const MaterialProperty property = given; // may be an entry of the list changed below
    engine::MeshRenderer* renderer = meshRenderer();
    if (renderer != nullptr) {
        // SetPropertyBlock replaces the whole block, so the current one is read first to keep
        // values set on the renderer by others.
        renderer->GetPropertyBlock(m_MaterialPropertyBlock);
    }
    Write(property);
    // Without a renderer the value still reaches the block and the list.
    if (renderer != nullptr) {
        renderer->SetPropertyBlock(m_MaterialPropertyBlock);
    }
    const auto same =
        std::find_if(m_MaterialProperties.begin(), m_MaterialProperties.end(),
                     [&property](const MaterialProperty& p) { return p.propertyID == property.propertyID; });
    // With entries for ids 5, 7 and 9, updating 7 leaves the order 5, 9, 7; an unknown id is
    // simply appended.
    if (same != m_MaterialProperties.end()) {
        m_MaterialProperties.erase(same);
    }
    m_MaterialProperties.push_back(property);
}

void MaterialPropertySetter::UpdateProperties(std::span<const MaterialProperty> properties) {
    for (const MaterialProperty& property : properties) {
        // Applied in order, so when an id occurs twice the later value wins.
        UpdateProperty(property);
    }
}

} // namespace Tessarine::Optimizations
