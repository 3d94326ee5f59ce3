/*
 * Loads the same level twice to prove that nothing kept outside a scene, such as the bar
 * container, the text pool or the effect system's listening, survives in a stale state. The
 * registered scene callback rebuilds the level's objects on each load and overwrites the fixture's
 * pointers. LoadGameplay brings the scene up and shows the bar, and the test then repeats the same
 * checks for both loads.
 */
#include "tests/support/FeedbackTestSupport.h"

#include "engine/object/FindObjects.h"
#include "engine/player/SceneManager.h"
#include "game/GameTypes.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/feedback/EntityEffectSystem.h"

#include <gtest/gtest.h>

using namespace FeedbackTestKit;
using engine::Vector3;

namespace {

// The level scene, loaded and then loaded again: each load brings its own camera (placed elsewhere
// each time), popup-text manager, effect system and an entity with a bar.
class FeedbackSceneReloadTest : public ::testing::Test {
protected:
    FeedbackSceneReloadTest() {
        RegisterGameTypes();
        // The config and the asset are made once and shared by both loads; only the objects made
        // inside the callback belong to a scene.
        m_Config = &engine::CreateAsset<HealthBarConfigSO>();
        m_Asset = &MakeAsset({{StatType::MaxHealth, 100.0f}});
        m_Asset->visualBounds(engine::Bounds(Vector3(0, 1, 0), Vector3(2, 2, 2)));
        engine::SceneManager::RegisterScene("Gameplay", -1, [this](engine::Scene) {
            ++m_Loads;
            // Puts the camera at x = 3 on the first load and x = 6 on the second, so a position
            // projected through the earlier camera would miss.
            m_Camera = &MakeMainCamera(Vector3(static_cast<float>(m_Loads) * 3.0f, 1, -10));
            MakePopupTextManager();
            engine::SceneObject::Create("EntityEffectSystem").AddComponent<EntityEffectSystem>();
            m_Made = MakeEntityWithBar(m_Asset, m_Config, "Goblin", Vector3(1, 0, 4));
        });
    }
    void LoadGameplay() {
        engine::SceneManager::LoadScene("Gameplay");
        // The callback runs during this step, so m_Camera and m_Made must not be read between the
        // request and here.
        world.Step();           // applied at the frame's end
        m_Made.bar.bar->Show(); // as the level does when combat begins
        world.Step();
    }
    static int Texts() { return static_cast<int>(engine::FindObjectsOfType<PopupText>().size()); }

    engine::testing::World world;
    HealthBarConfigSO* m_Config = nullptr;
    TestEntitySO* m_Asset = nullptr;
    int m_Loads = 0;
    engine::Camera* m_Camera = nullptr;
    EntityWithBar m_Made;
};

TEST_F(FeedbackSceneReloadTest, ASecondLoadOfTheLevelGetsAFreshContainerCameraAndTextPool) {
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        LoadGameplay();
        ASSERT_EQ(m_Loads, load);
        engine::Transform* container = HealthBar::healthBarContainer();
        ASSERT_NE(container, nullptr) << "made again once the last one ended with its scene";
        EXPECT_EQ(container->name(), "HealthBarContainer");
        EXPECT_EQ(m_Made.bar.bar->transform().parent(), container);
        // Centre height 1 plus three quarters of the height 2 gives 2.5, so the bar belongs at (1,
        // 2.5, 4). The popup text below uses the full height instead, giving (1, 3, 4).
        const Vector3 above = m_Made.entity->transform().position() + Vector3(0, 1.0f + 0.75f * 2.0f, 0);
        EXPECT_TRUE(ScreenNear(m_Made.bar.rect->position(), m_Camera->WorldToScreenPoint(above)))
            << "projected by this load's camera";

        m_Made.entity->TakeDamage(HitAttack(10.0f, 0.0f, 2.0f, 0.0f, nullptr));
        // A second system still listening, or a text left from the first load, would make this 2.
        EXPECT_EQ(Texts(), 1) << "one system hears the hit, and the texts have a live pool";
        EXPECT_EQ(m_Made.bar.number->text(), "90");
        world.Step();
        const PopupText* text = engine::FindObjectsOfType<PopupText>().at(0);
        EXPECT_TRUE(ScreenNear(
            text->transform().position(),
            m_Camera->WorldToScreenPoint(m_Made.entity->transform().position() + Vector3(0, 3, 0))));
    }
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

} // namespace
