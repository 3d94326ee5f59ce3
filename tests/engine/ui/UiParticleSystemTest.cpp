/*
 * Covers particles drawn as part of a canvas: their conversion to canvas-space quads, the link
 * from a particle system to its drawer, and pointer input passing through them. A drawer and its
 * system share one scene object, so the rectangle's position becomes the origin of the effect. The
 * input test plays a scripted tap and steps the world to deliver it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiParticleSystem.h"
#include "tests/support/UiTestSupport.h"

namespace engine {
namespace {

using namespace uitest;

TEST(UiParticleSystem, DrawsItsSystemsParticlesInCanvasSpaceScaledAndTinted) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    RectTransform& fx = MakeRect(canvas.transform(), "Confetti", 400, 300, 0, 0);
    auto* drawer = fx.sceneObject().AddComponent<UiParticleSystem>();
    drawer->scale = 100.0f;
    drawer->color({1, 1, 1, 0.5f});
    auto* ps = fx.sceneObject().AddComponent<ParticleSystem>();
    // Keeps the system from emitting by itself, so the one particle emitted by hand accounts for
    // the single quad.
    ps->main.playOnAwake = false;
    ps->main.startColor = Color::green();
    EmitParams e;
    e.position = Vector3{1, -1, 0};
    e.startSize = 0.2f;
    ps->Emit(e, 1);
    std::vector<UiParticleQuad> quads;
    ASSERT_EQ(drawer->GetQuads(quads), 1);
    // Centre is the rectangle's position plus the particle's position times scale: 400 + 1 * 100 =
    // 500 and 300 - 1 * 100 = 200. Size scales alike, 0.2 * 100 = 20, and the drawer's colour
    // multiplies the particle's, which halves alpha.
    EXPECT_FLOAT_EQ(quads[0].center.x, 500.0f);
    EXPECT_FLOAT_EQ(quads[0].center.y, 200.0f);
    EXPECT_FLOAT_EQ(quads[0].size, 20.0f);
    EXPECT_EQ(quads[0].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(UiParticleSystem::DrawerOf(*ps), drawer);
}

TEST(UiParticleSystem, ASystemOutsideAnyDrawerIsTheWorlds) {
    testing::World world;
    auto* ps = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    EXPECT_EQ(UiParticleSystem::DrawerOf(*ps), nullptr);
}

TEST(UiParticleSystem, ConfettiOverAButtonLetsTheTapThrough) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    Image& back = MakeImage(canvas.transform(), "Button", 100, 100, 200, 100);
    auto* button = back.sceneObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // Same area as the button and created after it, so the effect lies on top; the tap at (150,
    // 150) falls inside both.
    RectTransform& fx = MakeRect(canvas.transform(), "Confetti", 100, 100, 200, 100);
    fx.sceneObject().AddComponent<UiParticleSystem>();
    InputFeed::Play(std::make_shared<InputScript>(InputScript::Parse("0 tap 150 150")));
    world.Step(2);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine
