/*
 * Drives a message box through the static members of its manager and checks fading, click reports,
 * listener clean-up, translated labels and custom content. MakeBox wires a box out of scene
 * objects, after which the static calls act on it and the world is stepped to let the fades run.
 * Show takes the two button flags and the auto-hide flag; a click or a Hide then starts the
 * closing, which completes only after further steps. Because the manager's interface is static,
 * each run makes its own world and box.
 */
#include "ui/message/MessageManager.h"

#include "engine/base/Error.h"
#include "engine/localization/Localization.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/LayoutElement.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::UI::MessageManager;

// The waits are counted in these steps: six are enough for a fade-in, two leave a fade-out
// unfinished and eight complete it.
constexpr double k_Frame = 0.1;

// A box: a canvas root with the manager, a faded group holding the texts and the two buttons.
struct Box {
    // These are plain pointers to components owned by their scene objects, so a Box is usable only
    // while its world exists.
    MessageManager* manager = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RichText* message = nullptr;
    engine::Button* positive = nullptr;
    engine::Button* negative = nullptr;
};

engine::RichText* Label(const char* name, engine::Transform& parent) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.AddComponent<engine::RectTransform>()->SetParent(&parent, false);
    return object.AddComponent<engine::RichText>();
}

Box MakeBox() {
    RegisterUiToolkitTypes();
    Box box;
    engine::SceneObject& root = engine::SceneObject::Create("MessageBox");
    // The root stays inactive while it is put together, so the manager becomes active only once
    // its canvas, texts and buttons are assigned.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    engine::SceneObject& groupObject = engine::SceneObject::Create("Group");
    groupObject.AddComponent<engine::RectTransform>()->SetParent(&root.transform(), false);
    box.group = groupObject.AddComponent<engine::CanvasGroup>();
    engine::SceneObject& body = engine::SceneObject::Create("Body");
    body.AddComponent<engine::RectTransform>()->SetParent(&groupObject.transform(), false);
    box.manager = root.AddComponent<MessageManager>();
    box.manager->canvas = canvas;
    box.manager->canvasGroup = box.group;
    box.manager->titleText = Label("Title", body.transform());
    box.message = Label("Message", body.transform());
    // The manager picks this size up as its default text size, which later tests read back as 30.
    box.message->fontSize(30.0f);
    box.manager->messageText = box.message;
    // The conditional expressions below yield the chosen field itself, so one loop body can assign
    // either button in both the box and the manager.
    for (bool positive : {true, false}) {
        engine::SceneObject& buttonObject = engine::SceneObject::Create(positive ? "Yes" : "No");
        buttonObject.AddComponent<engine::RectTransform>()->SetParent(&groupObject.transform(), false);
        auto* button = buttonObject.AddComponent<engine::Button>();
        auto* label = Label("Label", buttonObject.transform());
        (positive ? box.positive : box.negative) = button;
        (positive ? box.manager->positiveBtn : box.manager->negativeBtn) = button;
        (positive ? box.manager->positiveText : box.manager->negativeText) = label;
    }
    root.SetActive(true);
    return box;
}

TEST(MessageManager, StartsClosedWithTheBoxOnTop) {
    engine::testing::World world;
    Box box = MakeBox();
    world.Step(1, k_Frame);
    EXPECT_FLOAT_EQ(box.group->alpha(), 0.0f);
    EXPECT_FALSE(box.group->interactable());
    EXPECT_FALSE(box.group->blocksRaycasts());
    EXPECT_FLOAT_EQ(MessageManager::defaultMessageTextSize, 30.0f);
    MessageManager::Show(true, false, true);
    EXPECT_EQ(box.manager->canvas->sortingOrder(), 32767);
    EXPECT_TRUE(box.positive->sceneObject().activeSelf());
    EXPECT_FALSE(box.negative->sceneObject().activeSelf());
    // Input is accepted as soon as Show returns, before the fade-in has run.
    EXPECT_TRUE(box.group->interactable());
    engine::Time::timeScale(0.0f); // fades run in unscaled time
    world.Step(6, k_Frame);
    EXPECT_FLOAT_EQ(box.group->alpha(), 1.0f);
}

// The two logs pin down when a report arrives, not just that it does. afterClick is compared again
// two steps into the fade-out.
struct FlowCase {
    const char* name;
    bool autoHide;
    bool clickPositive;
    std::string afterClick; // the log right after the click
    std::string afterClose; // the log once closed
};

// With auto-hide the click is reported after the fade-out, after onHidden; without, at once, and the
// manual hide reports no click. Subscribers are dropped when the box has closed.
TEST(MessageManager, ReportsClicksAndDropsListenersAfterClosing) {
    // With auto-hide the click itself starts the closing and the log stays empty until that ends.
    // "hidden" is missing there because only the manual cases pass a callback to Hide.
    const std::vector<FlowCase> cases = {
        {"auto-hide positive", true, true, "", "clicked:yes"},
        {"auto-hide negative", true, false, "", "clicked:no"},
        {"manual positive", false, true, "clicked:yes", "clicked:yes hidden"},
        {"manual negative", false, false, "clicked:no", "clicked:no hidden"},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Box box = MakeBox();
        std::string log;
        const auto add = [&log](const std::string& entry) { log += (log.empty() ? "" : " ") + entry; };
        MessageManager::Title("Oops");
        MessageManager::Message("No connection");
        MessageManager::Show(true, true, c.autoHide);
        MessageManager::OnButtonClicked.Add([&add](MessageManager::ClickedEventData data) {
            add(data.isPositive ? "clicked:yes" : "clicked:no");
        });
        world.Step(6, k_Frame);
        (c.clickPositive ? box.positive : box.negative)->onClick().Invoke();
        EXPECT_EQ(log, c.afterClick);
        if (!c.autoHide) {
            // Without auto-hide a click is only reported; the box stays open and usable until Hide
            // is called.
            EXPECT_TRUE(box.group->interactable());
            MessageManager::Hide([&add] { add("hidden"); });
        }
        // Input is cut off when the closing begins, not when the fade ends, so a second click
        // cannot land during the fade-out.
        EXPECT_FALSE(box.group->interactable());
        world.Step(2, k_Frame);
        EXPECT_EQ(log, c.afterClick); // still fading out
        world.Step(6, k_Frame);
        EXPECT_EQ(log, c.afterClose);
        EXPECT_FALSE(box.group->sceneObject().activeSelf());
        // Closing also empties the title and the message, so the next box does not open with old
        // texts.
        EXPECT_EQ(MessageManager::Title(), "");
        EXPECT_EQ(MessageManager::Message(), "");
        EXPECT_EQ(MessageManager::OnButtonClicked.HandlerCount(), 1u); // the empty handler only

        // Showing again brings back the group that closing had deactivated. The log must stay as
        // it was, since the listener added above went with the first closing.
        MessageManager::Show(true, true, false);
        box.positive->onClick().Invoke();
        EXPECT_EQ(log, c.afterClose); // the earlier listener hears nothing more
    }
}

TEST(MessageManager, ShowDuringClosingKeepsTheBoxAndItsListeners) {
    engine::testing::World world;
    Box box = MakeBox();
    int hidden = 0;
    int clicks = 0;
    MessageManager::Show(true, true, false);
    MessageManager::OnButtonClicked.Add([&clicks](MessageManager::ClickedEventData) { ++clicks; });
    world.Step(6, k_Frame);
    // This callback belongs to a closing that the next Show interrupts, so it must not run at all.
    MessageManager::Hide([&hidden] { ++hidden; });
    world.Step(2, k_Frame);
    MessageManager::Show(true, true, false);
    // Ten steps are more than a complete fade-out needs, so a closing that was still pending would
    // have shown itself by now.
    world.Step(10, k_Frame);
    EXPECT_EQ(hidden, 0);
    EXPECT_FLOAT_EQ(box.group->alpha(), 1.0f);
    box.negative->onClick().Invoke();
    // The listener was added before the interrupted Hide and still hears the click, because
    // listeners are dropped only when a closing completes.
    EXPECT_EQ(clicks, 1);
}

TEST(MessageManager, ResetTranslatesTheButtonLabels) {
    engine::testing::World world;
    // The localization tables are global, so they are cleared before the test and again at its end
    // to keep terms from leaking between tests.
    engine::Localization::Reset();
    engine::TermTable table;
    table.Set("MessageManager-Okay", "Okay!");
    table.Set("MessageManager-NoThanks", "No, thanks");
    engine::Localization::AddLanguage("English", std::move(table));
    MakeBox();
    // The size is moved away from 30 so that the reset has something to undo. The title set next
    // is not among the properties being reset.
    MessageManager::MessageTextSize(50.0f);
    MessageManager::Title("kept");
    MessageManager::ResetPropertiesToDefault();
    EXPECT_EQ(MessageManager::PositiveText(), "Okay!");
    EXPECT_EQ(MessageManager::NegativeText(), "No, thanks");
    EXPECT_FLOAT_EQ(MessageManager::MessageTextSize(), 30.0f);
    EXPECT_EQ(MessageManager::Title(), "kept");
    engine::Localization::Reset();
}

TEST(MessageManager, CustomContentReplacesTheLastBlockAndGoesWithTheHide) {
    engine::testing::World world;
    Box box = MakeBox();
    engine::SceneObject& templateObject = engine::SceneObject::Create("Block");
    auto* templateRect = templateObject.AddComponent<engine::RectTransform>();
    templateRect->sizeDelta(engine::Vector2(300.0f, 120.0f));
    engine::RectTransform& first = MessageManager::AddCustomContent(*templateRect);
    // Refs are kept because they test false once their object is destroyed; the plain reference
    // must not be used after that.
    engine::Ref<engine::RectTransform> firstRef(first);
    engine::RectTransform& second = MessageManager::AddCustomContent(*templateRect);
    engine::Ref<engine::RectTransform> secondRef(second);
    // The block is placed under the same parent as the message text.
    EXPECT_EQ(second.transform().parent(), box.message->transform().parent());
    ASSERT_NE(second.GetComponent<engine::LayoutElement>(), nullptr);
    // The minimum height comes from the template's sizeDelta of 300 by 120.
    EXPECT_FLOAT_EQ(second.GetComponent<engine::LayoutElement>()->minHeight(), 120.0f);
    // The replaced block is gone after one frame, while the new one remains.
    world.Step(1, k_Frame);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(secondRef);
    MessageManager::Show(true, false, false);
    // A null callback is accepted, for callers that do not need to know when the box has closed.
    MessageManager::Hide(nullptr);
    world.Step(8, k_Frame);
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(MessageManager::customContent);
}

// The world is new and has no box, so setters and Hide throw just as Show does, instead of being
// ignored.
TEST(MessageManager, StaticMembersWithoutABoxThrow) {
    engine::testing::World world;
    EXPECT_THROW(MessageManager::Show(true, false, true), engine::InvalidOperationError);
    EXPECT_THROW(MessageManager::Title("x"), engine::InvalidOperationError);
    EXPECT_THROW(MessageManager::Hide(nullptr), engine::InvalidOperationError);
}

} // namespace
