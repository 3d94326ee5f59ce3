#include "core/helpers/ExtensionMethods.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

using engine::SceneObject;

namespace {

class TextTweensTest : public ::testing::Test {
protected:
    // The copy of a label is made through the type registry, which does not know the UI texts yet.
    void SetUp() override { engine::Register<engine::Text>("engine::Text"); }
    engine::testing::World world;
    static constexpr double k_Dt = 0.05;
};

} // namespace

TEST_F(TextTweensTest, CountWritesEveryUpdateAndEndsOnTheTarget) {
    auto& label = *SceneObject::Create("Count").AddComponent<engine::RichText>();
    std::vector<float> seen;
    ExtensionMethods::DOCount(label, 10.0f, 20.0f, 0.5f, [&](float n) -> std::optional<std::string> {
        seen.push_back(n);
        return "x" + std::to_string(static_cast<int>(n));
    });
    world.Step(2, k_Dt);
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(seen.back(), 10.0f);
    EXPECT_LT(seen.back(), 20.0f);
    world.Step(20, k_Dt);
    EXPECT_EQ(seen.back(), 20.0f);
    EXPECT_EQ(label.text(), "x20");
}

TEST_F(TextTweensTest, CountWithoutTextOrWithNoneUsesTheDefaultNumberText) {
    auto& plain = *SceneObject::Create("Plain").AddComponent<engine::RichText>();
    ExtensionMethods::DOCount(plain, 0.0f, 2.5f, 0.2f);
    auto& none = *SceneObject::Create("None").AddComponent<engine::RichText>();
    ExtensionMethods::DOCount(none, 0.0f, 7.0f, 0.2f, [](float) { return std::optional<std::string>(); });
    world.Step(10, k_Dt);
    EXPECT_EQ(plain.text(), "2.5");
    EXPECT_EQ(none.text(), "7");
}

TEST_F(TextTweensTest, CountEndsWithItsLabel) {
    auto& label = *SceneObject::Create("Gone").AddComponent<engine::RichText>();
    ExtensionMethods::DOCount(label, 0.0f, 5.0f, 1.0f);
    world.Step(1, k_Dt);
    engine::Destroy(label.sceneObject());
    world.Step(30, k_Dt); // the tween dies with the label instead of writing to it
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
}

TEST_F(TextTweensTest, FontSizePulseThenAFadingCopyThatIsDestroyed) {
    SceneObject& parent = SceneObject::Create("Panel");
    SceneObject& labelObject = SceneObject::Create("Label", &parent.transform());
    auto& label = *labelObject.AddComponent<engine::Text>();
    label.fontSize(20.0f);
    engine::Color faded = label.color();
    faded.a = 0.2f;
    label.color(faded);

    ExtensionMethods::DOFontSize(label, 20, 30);
    world.Step(1, k_Dt);
    EXPECT_EQ(label.color().a, 1.0f);
    EXPECT_GT(label.fontSize(), 20.0f); // on its way back from 30
    EXPECT_LE(label.fontSize(), 30.0f);
    while (parent.transform().childCount() == 1 && engine::Time::time() < 1.0f)
        world.Step(1, k_Dt);
    const float made = engine::Time::time();
    EXPECT_NEAR(made, 0.25f, k_Dt + 1e-4);
    EXPECT_EQ(label.fontSize(), 20.0f); // the pulse is over when the copy is made
    ASSERT_EQ(parent.transform().childCount(), 2);
    engine::Ref<engine::Text> copy(parent.transform().GetChild(1).sceneObject().GetComponent<engine::Text>());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->sceneObject().name(), "Label(Clone)");
    while (engine::Time::time() < made + 0.42f)
        world.Step(1, k_Dt);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->fontSize(), 30.0f);
    EXPECT_EQ(copy->color().a, 0.0f);
    while (engine::Time::time() < made + 0.55f)
        world.Step(1, k_Dt);
    EXPECT_FALSE(copy);
    EXPECT_EQ(parent.transform().childCount(), 1);
    EXPECT_EQ(label.fontSize(), 20.0f);
}
