/*
 * Runs the joystick, the drifting camera and the damage shake inside a stepped test world and
 * checks what they leave behind. The joystick tests load their scene from inline JSON, play a text
 * script through the input feed, step the world, and then read the drag from the shared data asset
 * that both joystick components point at. The other tests use no input: one predicts the camera's
 * noise by repeating a random seed, the other raises the entity events by hand. Level types are
 * registered before any content that names them is loaded.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/PerlinNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelsTypes.h"
#include "levels/characters/Character.h"
#include "levels/gameplay/CameraEffects.h"
#include "levels/gameplay/VirtualJoyStick.h"
#include "rpg/damage/DamageReceivedEventData.h"
#include "rpg/damage/IAttackable.h"
#include "rpg/entities/Entity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using persistence_test::Asset;

namespace {

// The load result is dereferenced unchecked, so the template at this path must already have been
// loaded through LoadContent.
engine::SceneObject& Spawn(const std::string& path) {
    return engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>(path));
}

// Parses a script with one event per line: a number that places it in the sequence, the action,
// then the pointer position in pixels.
void PlayInput(const std::string& script) {
    engine::InputFeed::Play(std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
}

// A joystick and its visual under a canvas of scale factor 2.
void LoadJoystick(float dragSize, bool clamp, bool follow) {
    engine::AssetDatabase::UnloadAll(); // the table loads one joystick per case
    // The JSON below names its component types as strings, so they have to be registered before it
    // is loaded.
    RegisterLevelsTypes();
    // The stick and its visual both refer to j/Data, which is how a test can read the drag from
    // the asset without touching either component.
    persistence_test::LoadContent({
        {"j/Data.asset.json", R"({"type": "VirtualJoyStickSharedData", "fields": {"DragSize": )" +
                                  std::to_string(dragSize) + R"(, "Clamp": )" + (clamp ? "true" : "false") +
                                  R"(, "MouseDownFollow": )" + (follow ? "true" : "false") + "}}"},
        {"j/Stick.template.json",
         R"({"object": {"name": "Canvas", "components": [{"type": "engine::RectTransform"},
            {"type": "engine::Canvas", "fields": {"m_ScaleFactor": 2}}, {"type": "VirtualJoyStick",
              "fields": {"data": {"$asset": "j/Data"}}},
            {"type": "VirtualJoyStickVisual", "fields": {"data": {"$asset": "j/Data"},
              "mouseDownImage": {"$ref": "down"},
             "mouseCurrImage": {"$ref": "knob"}}}],
          "children": [
            {"name": "Down", "components": [{"type": "engine::RectTransform"}, {"type": "engine::Image",
              "id": "down"}]},
            {"name": "Knob", "components": [{"type": "engine::RectTransform"}, {"type": "engine::Image",
                "id": "knob"}]}]}})"},
    });
}

// With DragSize 200, a 300 px drag from x = 100 clamps to length 1 and puts the knob at 100 + 200
// = 300. With follow, the press point moves up to 400 - 200 = 200 and the knob stays under the
// pointer. Without clamp the same length gives 300 / 200 = 1.5. The short drag (60, 80) is 100 px
// long, inside the limit, and gives (0.3, 0.4).
TEST(VirtualJoystick, TurnsADragIntoADirection) {
    struct Case {
        const char* name;
        bool clamp;
        bool follow;
        std::string script;
        engine::Vector2 normalized;
        engine::Vector2 press;
        engine::Vector2 knob;
    };
    const Case cases[] = {
        {"a 300 px drag", true, false, "0 down 100 100\n1 move 400 100\n", {1, 0}, {100, 100}, {300, 100}},
        {"a 300 px drag that the press point follows",
         true,
         true,
         "0 down 100 100\n1 move 400 100\n",
         {1, 0},
         {200, 100},
         {400, 100}},
        {"a still press", true, false, "0 down 100 100\n", {0, 0}, {100, 100}, {100, 100}},
        {"without clamp",
         false,
         false,
         "0 down 100 100\n1 move 100 400\n",
         {0, 1.5f},
         {100, 100},
         {100, 400}},
        {"a short drag",
         true,
         false,
         "0 down 100 100\n1 move 160 180\n",
         {0.3f, 0.4f},
         {100, 100},
         {160, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the stick of the previous case out of the scene.
        engine::testing::World world;
        LoadJoystick(200.0f, c.clamp, c.follow);
        engine::SceneObject& stick = Spawn("j/Stick");
        // Fetched anew in each case, because LoadJoystick has unloaded the assets of the case
        // before.
        auto& data = Asset<VirtualJoyStickSharedData>("j/Data");
        PlayInput(c.script);
        // Three steps outlast the script lines numbered 0 and 1. None of these scripts has an "up"
        // line, so the drag is still held when it is read.
        world.Step(3);
        ASSERT_TRUE(data.Dragging());
        EXPECT_NEAR(data.NormalizedDrag().x, c.normalized.x, 1e-5f);
        EXPECT_NEAR(data.NormalizedDrag().y, c.normalized.y, 1e-5f);
        EXPECT_NEAR(data.MouseDown().x, c.press.x, 1e-4f);
        EXPECT_NEAR(data.GetClampedCurrentMouse().x, c.knob.x, 1e-4f);
        EXPECT_NEAR(data.GetClampedCurrentMouse().y, c.knob.y, 1e-4f);
        // The visual draws in canvas units: pixels / scale factor 2.
        const auto* knob =
            stick.transform().children()[1]->sceneObject().GetComponent<engine::RectTransform>();
        EXPECT_NEAR(knob->anchoredPosition().x, c.knob.x / 2.0f, 1e-4f);
        EXPECT_TRUE(stick.transform().children()[1]->sceneObject().GetComponent<engine::Image>()->enabled());
    }
}

// The asset is first read with no stick in the scene, then again after a full press, move and
// release; both times the drag must be exactly zero, not merely small.
TEST(VirtualJoystick, IsZeroWithoutASourceAndAfterTheRelease) {
    engine::testing::World world;
    LoadJoystick(200.0f, true, false);
    auto& data = Asset<VirtualJoyStickSharedData>("j/Data");
    EXPECT_EQ(data.NormalizedDrag(), engine::Vector2());
    EXPECT_FALSE(data.Dragging());
    engine::SceneObject& stick = Spawn("j/Stick");
    PlayInput("0 down 100 100\n1 move 300 100\n2 up 300 100\n");
    world.Step(4);
    EXPECT_FALSE(data.Dragging());
    EXPECT_EQ(data.RawDragVector(), engine::Vector2());
    EXPECT_EQ(data.NormalizedDrag(), engine::Vector2());
    // The knob's image is hidden along with the drag, the reverse of the held drags in the table
    // above.
    EXPECT_FALSE(stick.transform().children()[1]->sceneObject().GetComponent<engine::Image>()->enabled());
}

TEST(CameraFloat, TheFieldOfViewDriftsByPerlinNoise) {
    engine::testing::World world;
    RegisterLevelsTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Camera");
    auto* camera = object.AddComponent<engine::VirtualCamera>();
    // Set before the first step, as the drift takes its base from the field of view it finds
    // there.
    camera->fieldOfView(60.0f);
    auto* drift = object.AddComponent<CameraFloatPerlin>();
    // Draws the number the component is expected to draw, then rewinds the generator with the same
    // seed. This works as long as the component's draw is the first one made during the next step.
    engine::Random::InitState(7);
    const float seed = engine::Random::Range(0.0f, 100.0f);
    engine::Random::InitState(7);
    world.Step(1);
    EXPECT_FLOAT_EQ(drift->baseFoV(), 60.0f);
    EXPECT_FLOAT_EQ(drift->seed(), seed);
    for (int i = 0; i < 3; ++i) {
        // The noise is centred by taking off 0.5 and scaled by 4 in total, so a noise of 0.75
        // gives 60 + 0.25 * 4 = 61. It is sampled at a quarter of the elapsed time.
        world.StepSeconds(0.5);
        const float expected =
            60.0f + (engine::PerlinNoise(seed, engine::Time::time() * 0.5f * 0.5f) - 0.5f) * 2.0f * 2.0f;
        EXPECT_FLOAT_EQ(camera->fieldOfView(), expected);
    }
    // A noise of exactly 0.5 would leave the view at 60, so this makes sure that a real offset was
    // seen.
    EXPECT_NE(camera->fieldOfView(), 60.0f);
}

// A fixed attack for the event arguments, with no chance rolls and a null source, so the events
// raised below carry no attacker.
class Hit : public Corvane::RPG::IAttackable {
public:
    float GetInstantKillChance() const override { return 0.0f; }
    float GetCriticalHitChance() const override { return 0.0f; }
    float GetCriticalDamageMultiplier() const override { return 1.0f; }
    float GetAttackDamage() const override { return 1.0f; }
    Corvane::RPG::Entity* GetAttackSource() const override { return nullptr; }
};

// Overlapping flashes are timed from the first hit: hits at 0 and 0.1 s, a look at 0.25 s, and the
// end of the first flash at 0.4 s, before the second would finish at 0.5 s.
TEST(ShakeCam, TheHerosDamageShakesAndFlashesAndAnyDeathShakes) {
    engine::testing::World world;
    RegisterLevelsTypes();
    persistence_test::LoadContent({{"s/Shake.template.json", R"({"object": {"name": "Shake", "components": [
        {"type": "engine::ImpulseSource", "id": "impulse"},
        {"type": "ShakeCamController", "fields": {"impulseSource": {"$ref": "impulse"},
          "m_FlashScreenImage": {"$ref": "flash"},
          "m_OriginalColor": [1, 0, 0, 0.8]}}],
        "children": [{"name": "Flash", "active": false, "components": [{"type": "engine::RectTransform"},
          {"type": "engine::Image", "id": "flash"}]}]}})"}});
    engine::SceneObject& shake = Spawn("s/Shake");
    engine::SceneObject& flash = shake.transform().children()[0]->sceneObject();
    // The test keeps its own pointer to the material so that it can read the colour the flash
    // writes.
    auto material = std::make_shared<engine::Material>("UI/Flash");
    flash.GetComponent<engine::Image>()->material(material);

    engine::SceneObject& heroObject = engine::SceneObject::Create("Hero");
    auto* hero = heroObject.AddComponent<Character>();
    hero->isPlayer = true;
    engine::SceneObject& enemyObject = engine::SceneObject::Create("Enemy");
    auto* enemy = enemyObject.AddComponent<Character>();
    const Hit hit;
    const Corvane::RPG::DamageReceivedEventData damage{};

    // The enemy goes first, while no impulse exists and the image is still inactive, so a wrong
    // reaction would show in both checks.
    Corvane::RPG::Entity::onEntityDamageTaken.Invoke(*enemy, hit, damage);
    EXPECT_EQ(engine::CameraImpulses::activeCount(), 0) << "an enemy's damage does not shake";
    EXPECT_FALSE(flash.activeSelf());

    Corvane::RPG::Entity::onEntityDamageTaken.Invoke(*hero, hit, damage);
    EXPECT_EQ(engine::CameraImpulses::activeCount(), 1);
    EXPECT_TRUE(flash.activeSelf());
    // The image is switched on at once but starts out transparent; the alpha rises only as the
    // world steps.
    EXPECT_FLOAT_EQ(material->GetColor("_OutsideColor").a, 0.0f);
    world.StepSeconds(0.1);
    Corvane::RPG::Entity::onEntityDamageTaken.Invoke(*hero, hit, damage);
    EXPECT_EQ(engine::CameraImpulses::activeCount(), 2);
    world.StepSeconds(0.15);
    EXPECT_GT(material->GetColor("_OutsideColor").a, 0.0f) << "flashing";
    EXPECT_TRUE(flash.activeSelf());
    // This reaches 0.45 s after the first hit and 0.35 s after the second.
    world.StepSeconds(0.2);
    EXPECT_FALSE(flash.activeSelf()) << "the first flash ends (two loops of 0.2 s) by hiding the image";
    Corvane::RPG::Entity::onEntityDamageTaken.Invoke(*hero, hit, damage);
    EXPECT_TRUE(flash.activeSelf());
    world.StepSeconds(0.45);
    EXPECT_FALSE(flash.activeSelf()) << "every flash ends hidden";

    // Impulses from the three hits may still be running; clearing them means that the count of 1
    // comes from the death alone.
    engine::CameraImpulses::Clear();
    Corvane::RPG::Entity::onEntityDead.Invoke(*enemy);
    EXPECT_EQ(engine::CameraImpulses::activeCount(), 1) << "any death shakes";
}

} // namespace
