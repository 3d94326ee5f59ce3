/*
 * Checks floating combat texts from the static calls that request them to their return to the
 * pool, stepping a simulated world frame by frame. PopupTextManager hands out pooled PopupText
 * objects, whose root transform holds the screen point while the label below it plays the rise,
 * fall and fade. The pool is shared static state: it appears on the manager's first frame and ends
 * with the manager, so a text requested outside that span is dropped. The fixture therefore steps
 * once before a test body runs, while the start-up tests build their own world to look at the time
 * before that step.
 */
#include "tests/support/FeedbackTestSupport.h"

#include "engine/object/Destroy.h"
#include "engine/object/FindObjects.h"
#include "engine/runtime/Random.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace FeedbackTestKit;
using engine::Color;
using engine::Vector3;

namespace {

class PopupTextTest : public ::testing::Test {
protected:
    // Until the manager has run a frame, popupTextPool() is null and ShowTextPopup does nothing,
    // so without the step the tests would find no text.
    PopupTextTest() {
        RegisterGameTypes();
        m_Camera = &MakeMainCamera();
        m_Manager = &MakePopupTextManager();
        world.Step(); // the manager's first frame
    }

    // Texts handed out, in the order they were last placed on top.
    static std::vector<PopupText*> Shown() {
        std::vector<PopupText*> shown;
        // The search leaves out inactive objects, so hidden texts waiting in the pool are not
        // counted.
        for (PopupText* text : engine::FindObjectsOfType<PopupText>()) {
            shown.push_back(text);
        }
        return shown;
    }
    static PopupText& OnlyShown() {
        const auto shown = Shown();
        // A fatal ASSERT_ cannot be used in a function that returns a value, so a wrong count is
        // only recorded here. With no text showing, at(0) then throws instead of reading past the
        // end.
        EXPECT_EQ(shown.size(), 1u);
        return *shown.at(0);
    }

    engine::testing::World world;
    engine::Camera* m_Camera = nullptr;
    PopupTextManager* m_Manager = nullptr;
};

// Fast at first, then slowing to a stop: 0.5 gives 0.5 x 1.5 = 0.75.
float OutQuad(float t) {
    return t * (2.0f - t);
}
// Slow at first: 0.5 gives 0.25, so a fade driven by it is still at 75% alpha halfway through.
float InQuad(float t) {
    return t * t;
}

TEST_F(PopupTextTest, OneTextRisesAndGrowsThenFallsShrinksAndFadesFrameByFrameThenGoesBack) {
    // Both offsets come out at 7.5. Without the script the label would start at a random place and
    // the curve below could not be computed.
    engine::Random::Script({0.75f, 0.5f}); // spread x = -15 + 0.75 x 30, y = 0.5 x 15
    const Vector3 world3(1, 2, 3);
    PopupTextManager::ShowTextPopup("DODGE!", Color(0.2f, 0.4f, 0.6f, 1.0f), world3, 0.5f, 35.0f, nullptr);
    PopupText& popup = OnlyShown();
    engine::RichText& label = *popup.richText();
    EXPECT_TRUE(ScreenNear(popup.transform().position(), m_Camera->WorldToScreenPoint(world3)));
    EXPECT_EQ(label.text(), "DODGE!");
    EXPECT_EQ(label.fontSize(), 35.0f);
    EXPECT_EQ(label.transform().localPosition(), Vector3(7.5f, 7.5f, 0.0f));

    const float startY = 7.5f;
    // A step is one sixtieth of a second, so a 0.5 s text lasts 30 frames. The loop stops at 29
    // because frame 30 falls on the end itself, where rounding could decide whether the text still
    // shows.
    for (int frame = 1; frame <= 29; ++frame) {
        world.Step();
        const float t = static_cast<float>(frame) / 60.0f;
        float scaleX, scaleY, y, alpha;
        // The rise takes 0.175 s, 35% of the duration. Frame 10 (0.1667 s) is the last one inside
        // it, frame 11 (0.1833 s) the first of the fall.
        if (t <= 0.175f) {
            const float e = OutQuad(t / 0.175f);
            scaleX = 1.0f + (0.75f - 1.0f) * e;
            scaleY = 1.0f + (1.25f - 1.0f) * e;
            y = startY + 5.0f * e;
            alpha = 1.0f;
        } else {
            // The fall runs from 12.5 down to -12.5 over the remaining 0.325 s. At frame 20, u =
            // (0.3333 - 0.175) / 0.325 = 0.487 and e = 0.737, so y = 12.5 - 25 x 0.737 = -5.9 and
            // alpha = 1 - 0.237 = 0.763.
            const float u = (t - 0.175f) / 0.325f;
            const float e = OutQuad(u);
            scaleX = 0.75f + (1.0f - 0.75f) * e;
            scaleY = 1.25f + (1.0f - 1.25f) * e;
            y = (startY + 5.0f) + ((startY - 20.0f) - (startY + 5.0f)) * e;
            alpha = 1.0f - InQuad(u);
        }
        SCOPED_TRACE(frame);
        ASSERT_TRUE(popup.sceneObject().activeSelf());
        EXPECT_NEAR(label.transform().localScale().x, scaleX, 1e-4f);
        EXPECT_NEAR(label.transform().localScale().y, scaleY, 1e-4f);
        EXPECT_NEAR(label.transform().localPosition().y, y, 1e-3f);
        EXPECT_NEAR(label.transform().localPosition().x, 7.5f, 1e-6f);
        EXPECT_NEAR(label.color().a, alpha, 1e-4f);
        EXPECT_EQ(label.color().r, 0.2f);
    }
    world.Step(2); // 0.5 s have passed: the text is back in the pool, hidden
    EXPECT_FALSE(popup.sceneObject().activeSelf());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(PopupTextManager::popupTextPool()->countActive(), 0);
}

TEST_F(PopupTextTest, DamageNumbersAreWholeAndColouredAndSizedByWhoWasHitAndHowHard) {
    const Color red(1, 0, 0, 1), white(1, 1, 1, 1), yellow(1, 0.92156863f, 0.015686275f, 1);
    struct Case {
        float damage;
        bool isPlayer, isCritical;
        const char* text;
        Color color;
        float fontSize;
    };
    // 12.6 and 12.4 pin rounding to the nearest whole number rather than cutting off. A critical
    // hit on the player is yellow, so critical takes precedence over the player's red, and it
    // alone raises the size to 45.
    const Case cases[] = {
        {12.6f, false, false, "13", white, 35}, {12.4f, false, false, "12", white, 35},
        {30.0f, true, false, "30", red, 35},    {30.0f, true, true, "30", yellow, 45},
        {7.0f, false, true, "7", yellow, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PopupTextManager::ShowDamagePopup(c.damage, Vector3::zero(), c.isPlayer, c.isCritical, nullptr);
        PopupText& popup = OnlyShown();
        EXPECT_EQ(popup.richText()->text(), c.text);
        EXPECT_EQ(popup.richText()->color(), c.color);
        EXPECT_EQ(popup.richText()->fontSize(), c.fontSize);
        // Each text must be gone before the next case, or OnlyShown would find two.
        world.StepSeconds(0.55);
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(PopupTextTest, TheColourDictionaryMatchesExactTextsAndFallsBackToWhite) {
    m_Manager->textColorDictionary().Add("MULTI-ATTACK!", Color(0, 1, 0, 1));
    EXPECT_EQ(m_Manager->MapTextToColor("MULTI-ATTACK!"), Color(0, 1, 0, 1));
    EXPECT_EQ(m_Manager->MapTextToColor("multi-attack!"), Color(1, 1, 1, 1));
    EXPECT_EQ(m_Manager->MapTextToColor(""), Color(1, 1, 1, 1));
    // This overload takes no colour, so the text itself is looked up in the dictionary.
    PopupTextManager::ShowTextPopup("MULTI-ATTACK!", Vector3::zero(), 0.5f, 25.0f, nullptr);
    EXPECT_EQ(OnlyShown().richText()->color(), Color(0, 1, 0, 1));
}

TEST_F(PopupTextTest, ANewTextDrawsOnTopOfTheOnesAlreadyShowing) {
    PopupTextManager::ShowTextPopup("first", Color(1, 1, 1, 1), Vector3::zero(), 0.5f, 35.0f, nullptr);
    world.Step();
    PopupTextManager::ShowTextPopup("second", Color(1, 1, 1, 1), Vector3::zero(), 0.5f, 35.0f, nullptr);
    engine::Transform& canvas = m_Manager->transform();
    // Later siblings draw over earlier ones, so the newest text has to be the canvas's last child.
    const engine::Transform& last = canvas.GetChild(canvas.childCount() - 1);
    EXPECT_EQ(last.GetComponent<PopupText>()->richText()->text(), "second");
}

TEST_F(PopupTextTest, AFollowingTextKeepsItsOffsetFromItsTargetAndStaysPutOnceTheTargetIsGone) {
    engine::SceneObject& target = engine::SceneObject::Create("Target");
    target.transform().position(Vector3(0, 0, 5));
    const Vector3 start(0, 2, 5); // two units above the target
    PopupTextManager::ShowTextPopup("+3", Color(0, 1, 0, 1), start, 0.5f, 35.0f, &target.transform());
    PopupText& popup = OnlyShown();
    EXPECT_EQ(PopupTextManager::followingCount(), 1u);
    EXPECT_EQ(popup.CalcFollowLocalPosition(start), Vector3(0, 2, 0));

    target.transform().position(Vector3(3, 0, 5));
    world.Step();
    // The offset (0, 2, 0) is added to the target's new position (3, 0, 5), giving (3, 2, 5)
    // before projection to the screen.
    EXPECT_TRUE(ScreenNear(popup.transform().position(), m_Camera->WorldToScreenPoint(Vector3(3, 2, 5))));

    engine::Destroy(target);
    world.Step();
    const Vector3 last = popup.transform().position();
    world.Step(3);
    // An exact comparison works although the text is still animating, because the animation moves
    // the label and not the root.
    EXPECT_EQ(popup.transform().position(), last);
    world.StepSeconds(0.5);
    EXPECT_FALSE(popup.sceneObject().activeSelf());
    EXPECT_EQ(PopupTextManager::followingCount(), 0u) << "a text back in the pool follows nothing";
}

TEST_F(PopupTextTest, ATextWithoutATargetStaysAtItsFirstScreenPoint) {
    PopupText* text = nullptr;
    PopupTextManager::ShowTextPopup("DODGE!", Color(1, 1, 1, 1), Vector3(1, 1, 1), 0.5f, 35.0f, nullptr);
    text = &OnlyShown();
    const Vector3 first = text->transform().position();
    // Moving the camera would shift the projection of (1, 1, 1), so an unchanged position shows
    // that the point was projected once and not again each frame.
    m_Camera->transform().position(Vector3(5, 5, -20));
    world.Step(5);
    EXPECT_EQ(text->transform().position(), first);
    EXPECT_EQ(PopupTextManager::followingCount(), 0u);
    EXPECT_EQ(text->CalcFollowLocalPosition(Vector3(1, 2, 3)), Vector3::zero());
}

TEST(PopupTextManagerStart, TextsBeforeTheFirstFrameOrWithoutAManagerAreDroppedQuietly) {
    engine::testing::World world;
    RegisterGameTypes();
    MakeMainCamera();
    PopupTextManager::ShowTextPopup("early", Color(1, 1, 1, 1), Vector3::zero(), 0.5f, 35.0f, nullptr);
    PopupTextManager::ShowDamagePopup(5.0f, Vector3::zero(), false, false, nullptr);
    PopupTextManager& manager = MakePopupTextManager();
    // The manager exists by now but has not run a frame, so this call is dropped like the two
    // before it.
    PopupTextManager::ShowTextPopup("before its first frame", Color(1, 1, 1, 1), Vector3::zero(), 0.5f, 35.0f,
                                    nullptr);
    EXPECT_EQ(PopupTextManager::popupTextPool(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<PopupText>().empty());
    world.Step();
    ASSERT_NE(PopupTextManager::popupTextPool(), nullptr);
    EXPECT_EQ(PopupTextManager::popupTextPool()->countInactive(), 10) << "ten texts made up front";
    PopupTextManager::ShowTextPopup("now", Color(1, 1, 1, 1), Vector3::zero(), 0.5f, 35.0f, nullptr);
    // Exactly one text: the three earlier requests were not queued for later.
    EXPECT_EQ(engine::FindObjectsOfType<PopupText>().size(), 1u);

    engine::Destroy(manager.sceneObject());
    world.Step();
    EXPECT_EQ(PopupTextManager::popupTextPool(), nullptr) << "the shared pool ends with its manager";
    EXPECT_EQ(PopupTextManager::followingCount(), 0u);
    PopupTextManager::ShowTextPopup("after", Color(1, 1, 1, 1), Vector3::zero(), 0.5f, 35.0f, nullptr);
    // 40 frames are about 0.67 s, longer than the 0.5 s text "now" would have lasted, so an
    // animation outliving its manager would have had time to log an error.
    world.Step(40);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

TEST(PopupTextManagerStart, ADuplicateManagerLeavesTheRunningPoolAlone) {
    engine::testing::World world;
    RegisterGameTypes();
    MakeMainCamera();
    MakePopupTextManager();
    world.Step();
    PopupTextManager::Pool* pool = PopupTextManager::popupTextPool();
    ASSERT_NE(pool, nullptr);
    MakePopupTextManager(); // removed at its creation
    world.Step();
    // Comparing addresses shows that the same pool is still in use, not an equal replacement; the
    // next check shows that the duplicate's removal did not shut it down.
    EXPECT_EQ(PopupTextManager::popupTextPool(), pool);
    ASSERT_TRUE(pool->isInitialized());
    PopupTextManager::ShowTextPopup("still here", Color(1, 1, 1, 1), Vector3::zero(), 0.5f, 35.0f, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<PopupText>().size(), 1u);
}

} // namespace
