/*
 * Checks that the render types are registered under their content names and that a Material can be
 * read from JSON and written back. Both tests call RegisterRenderTypes inside a World. The second
 * reads one sparse material from text and one from the output of ToJson, then compares their
 * fields.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"
#include "tests/support/RegisteredTypesTestSupport.h"

namespace engine {
namespace {

// Content names these types by these names: a rename would break every file that uses them.
TEST(RegisterRenderTypes, RegistersTheLayersTypesUnderTheirContentNames) {
    testing::World world;
    RegisterRenderTypes();
    RegisterRenderTypes(); // idempotent
    testing::ExpectRegisteredUnder({
        {"engine::Camera", typeid(Camera)},
        {"engine::Renderer", typeid(Renderer)},
        {"engine::MeshFilter", typeid(MeshFilter)},
        {"engine::MeshRenderer", typeid(MeshRenderer)},
        {"engine::LineRenderer", typeid(LineRenderer)},
        {"engine::TrailRenderer", typeid(TrailRenderer)},
        {"engine::ParticleSystem", typeid(ParticleSystem)},
        {"engine::MinMaxCurve", typeid(MinMaxCurve)},
        {"engine::SkinnedMeshRenderer", typeid(SkinnedMeshRenderer)},
        {"engine::Material", typeid(Material)},
    });
}

// Content names a material by its name, shader and queue (an unset queue reads as the shader's),
// with its property values.
TEST(RegisterRenderTypes, MaterialsReadAndWriteTheirNameShaderQueueAndValues) {
    testing::World world;
    RegisterRenderTypes();
    const auto grey = JsonUtility::FromJson<Material>(R"({"name": "Locked", "shaderName": "UI/Grayscale"})");
    EXPECT_EQ(grey.name(), "Locked");
    EXPECT_EQ(grey.shaderName(), "UI/Grayscale");
    // The JSON gives no queue, so the getter reports the geometry queue for this shader.
    EXPECT_EQ(grey.renderQueue(), Material::k_GeometryQueue);

    Material queued("UI/Overlay");
    // A queue set by hand has to come back from the JSON as 3100 and not fall back to the
    // shader's.
    queued.renderQueue(3100);
    queued.SetFloat("_Strength", 0.5f);
    const auto copy = JsonUtility::FromJson<Material>(JsonUtility::ToJson(queued));
    EXPECT_EQ(copy.shaderName(), "UI/Overlay");
    EXPECT_EQ(copy.renderQueue(), 3100);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Strength"), 0.5f);
    // A material with a name and a shader still counts as empty while it has no property values.
    EXPECT_TRUE(grey.isEmpty());
    // The key has to be "shaderName": with "shader" in its place the read throws instead of giving
    // a material that lacks its shader.
    EXPECT_THROW(JsonUtility::FromJson<Material>(R"({"shader": "UI/Grayscale"})"), ContentError);
}

} // namespace
} // namespace engine
