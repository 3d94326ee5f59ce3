#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"
#include "tests/engine/RegisteredTypes.h"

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
    });
}

} // namespace
} // namespace engine
