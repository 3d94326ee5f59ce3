#include <gtest/gtest.h>

#include <memory>

#include "engine/object/SceneObject.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/support/WindowTestSupport.h"

namespace engine::windowtest {
namespace {

const Color k_Top{0.1f, 0.2f, 0.9f, 1.0f};
const Color k_Horizon{0.9f, 0.8f, 0.6f, 1.0f};
const Color k_Ground{0.2f, 0.6f, 0.1f, 1.0f};
const Color k_Background{1.0f, 0.0f, 1.0f, 1.0f};

// A camera level with the horizon and a 60 degree view: the middle row looks along the horizon, the
// top row 30 degrees up and the bottom row 30 degrees down.
class SkyScene : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        SceneObject& eye = SceneObject::Create("Camera");
        camera = eye.AddComponent<Camera>();
        camera->clearFlags(CameraClearFlags::Skybox);
        camera->backgroundColor(k_Background);
        RenderSettings::skybox = std::make_shared<Material>("Skybox/Gradient");
    }
    void TearDown() override {
        RenderSettings::skybox.reset();
        WindowFixture::TearDown();
    }
    Material& sky() { return *RenderSettings::skybox; }

    Camera* camera = nullptr;
};

Color Mix(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

TEST_F(SkyScene, GradientRunsFromTheGroundThroughTheHorizonToTheTop) {
    sky().SetColor("_SkyTint", k_Top);
    sky().SetColor("_HorizonColor", k_Horizon);
    sky().SetColor("_GroundColor", k_Ground);
    Frame();
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size / 2), k_Horizon));
    // 30 degrees up the ray rises by sin 30 = 0.5: half way to the top colour.
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size - 1), Mix(k_Horizon, k_Top, 0.5f), 0.04f));
    // Below the horizon the ground colour takes over within a few degrees.
    EXPECT_TRUE(Near(At(k_Size / 2, 0), k_Ground));
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size / 4), k_Ground));
}

TEST_F(SkyScene, ExponentShapesTheRiseAndTheGroundDefaultsToTheHorizon) {
    sky().SetColor("_SkyTint", k_Top);
    sky().SetColor("_HorizonColor", k_Horizon);
    sky().SetFloat("_Exponent", 2.0f);
    Frame();
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size - 1), Mix(k_Horizon, k_Top, 0.25f), 0.04f));
    EXPECT_TRUE(Near(At(k_Size / 2, 0), k_Horizon));
}

// Looking straight up shows the top colour; a camera that clears to its background ignores the sky.
TEST_F(SkyScene, FollowsTheCameraAndOnlyDrawsForSkyboxCameras) {
    sky().SetColor("_SkyTint", k_Top);
    sky().SetColor("_HorizonColor", k_Horizon);
    camera->transform().rotation(Quaternion::Euler(-90, 0, 0));
    Frame();
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size / 2), k_Top));
    camera->clearFlags(CameraClearFlags::SolidColor);
    Frame();
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size / 2), k_Background));
}

TEST_F(SkyScene, SkyWithoutAHorizonIsOneColour) {
    sky().SetColor("_SkyTint", k_Top);
    Frame();
    EXPECT_TRUE(Near(At(k_Size / 2, 0), k_Top));
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size - 1), k_Top));
    RenderSettings::skybox.reset();
    Frame();
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size / 2), k_Background));
}

// The gradient is behind the world: a cube in front of the camera covers it.
TEST_F(SkyScene, WorldDrawsOverTheSky) {
    sky().SetColor("_HorizonColor", k_Horizon);
    SceneObject& cube = SceneObject::Create("Cube");
    cube.transform().position({0, 0, 3});
    cube.AddComponent<MeshFilter>()->sharedMesh = BuiltinMeshes::Get("Cube");
    auto material = std::make_shared<Material>("Unlit/Color");
    material->SetColor("_Color", Color::red());
    cube.AddComponent<MeshRenderer>()->sharedMaterial(material);
    Frame();
    EXPECT_TRUE(Near(At(k_Size / 2, k_Size / 2), Color::red()));
    EXPECT_TRUE(Near(At(5, k_Size / 2), k_Horizon));
}

} // namespace
} // namespace engine::windowtest
