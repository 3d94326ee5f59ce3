/*
 * Checks the game's shipped content instead of objects built by the test: the first level has to
 * contain working feedback managers, and the health-bar template has to be wired well enough to
 * follow an entity. Each test adds its own entity to the loaded level, hurts it and reads the
 * results from the texts on screen. Both end by reading the log, so a problem reported during the
 * animations fails them too.
 */
#include "tests/support/FeedbackTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/object/FindObjects.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "game/GameTypes.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/feedback/EntityEffectSystem.h"
#include "tests/support/ShippedGameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace FeedbackTestKit;

namespace {

// The shipped first level, reached the way the game reaches it.
class ShippedFeedback : public shipped_game::ShippedGameTest {
protected:
    // The cache is reached through a static call and so is not tied to one fixture object;
    // clearing it keeps entries of one test from reaching the next.
    void TearDown() override { EntitySO::ClearCache(); }
};

TEST_F(ShippedFeedback, TheFirstLevelShowsDamageNumbersAndFeedbackTexts) {
    ASSERT_NE(EntityEffectSystem::Instance(), nullptr);
    ASSERT_NE(PopupTextManager::Instance(), nullptr);
    ASSERT_NE(PopupTextManager::popupTextPool(), nullptr);
    auto& asset = MakeAsset({{StatType::MaxHealth, 100.0f}});
    Entity& goblin = MakeEntity(&asset, {}, "Goblin");
    goblin.TakeDamage(HitAttack(12.0f, 0.0f, 2.0f, 0.0f, nullptr));
    goblin.Heal(5.0f);
    std::vector<std::string> texts;
    for (PopupText* text : engine::FindObjectsOfType<PopupText>()) {
        texts.push_back(text->richText()->text());
    }
    // Both texts are on screen together, and the comparison also fixes their order. The heal shows
    // its full 5 because health stands at 88 of 100 when it arrives.
    EXPECT_EQ(texts, (std::vector<std::string>{"12", "+5"}));
    world.StepSeconds(1.0);
    EXPECT_TRUE(engine::FindObjectsOfType<PopupText>().empty());
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(ShippedFeedback, TheBarTemplateFollowsTheHealthOfTheEntityItIsPlacedUnder) {
    auto* barTemplate = engine::AssetDatabase::Load<engine::ObjectTemplate>("entities/HealthBar");
    ASSERT_NE(barTemplate, nullptr);
    auto& asset = MakeAsset({{StatType::MaxHealth, 80.0f}});
    engine::SceneObject& object = engine::SceneObject::Create("Golem");
    object.SetActive(false);
    auto* golem = object.AddComponent<TestEntity>();
    golem->entitySO(&asset);
    // The bar is placed and handed to the health while its parent is inactive, so the link exists
    // when activation wakes them and the bar can bind.
    engine::SceneObject& barObject = engine::Instantiate(*barTemplate, &object.transform());
    auto* bar = barObject.GetComponent<HealthBar>();
    ASSERT_NE(bar, nullptr);
    golem->health().healthBar(bar);
    object.SetActive(true);

    // A bar without a config never binds or moves to the container, so the template has to carry
    // one.
    ASSERT_NE(bar->healthBarConfigSO(), nullptr);
    EXPECT_EQ(bar->bindingEntity(), golem);
    EXPECT_EQ(bar->transform().parent(), HealthBar::healthBarContainer());
    // The flag includes inactive objects, needed because a bar hides itself once it is bound.
    auto* number = barObject.GetComponentInChildren<engine::RichText>(true);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "80");
    bar->Show();
    golem->TakeDamage(HitAttack(20.0f, 0.0f, 2.0f, 0.0f, nullptr));
    EXPECT_EQ(number->text(), "60");
    world.StepSeconds(1.2);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

} // namespace
