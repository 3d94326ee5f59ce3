/*
 * Checks an adapter that lets callers read and write one text through either a rich or a built-in
 * text component, chosen by a type value. Binding happens in the constructor, on a call to Init or
 * on first use, and captures the component's text as the blueprint, which later writes through the
 * adapter leave alone. Each test creates a world first, then the text components as scene objects
 * in it, and compares the adapter's answers with the components and the error log.
 */
#include "ui/text/TextAdapter.h"

#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tessarine::GUI::TextAdapter;
using TextType = TextAdapter::TextType;

// Adds nothing to its base; it serves as a type that is a RichText but not exactly RichText.
class FancyRichText : public engine::RichText {};

struct AdapterCase {
    const char* name;
    TextType type;
    bool giveBuiltIn; // else the rich text is given to the constructor
    // Also decides whether the adapted component and its game object are expected to be non-null.
    bool bound;
    const char* read; // what GetText gives
    const char* blueprint;
    const char* richAfterWrite;
    const char* builtInAfterWrite;
};

// The built-in text shows "Built {value}" and the rich text "Rich {value}"; each case writes "new".
TEST(TextAdapter, BindsTheComponentTheTypeSelects) {
    const std::vector<AdapterCase> cases = {
        {"rich text", TextType::RichText, false, true, "Rich {value}", "Rich {value}", "new",
         "Built {value}"},
        {"built-in text", TextType::BuildIn, true, true, "Built {value}", "Built {value}", "Rich {value}",
         "new"},
        {"none reads empty and writes nothing", TextType::None, false, false, "", "", "Rich {value}",
         "Built {value}"},
        {"a graphic of the other kind is not kept", TextType::BuildIn, false, false, "", "", "Rich {value}",
         "Built {value}"},
    };
    for (const AdapterCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& object = engine::SceneObject::Create("Label");
        auto* builtIn = object.AddComponent<engine::Text>();
        builtIn->text("Built {value}");
        auto* rich = engine::SceneObject::Create("Rich").AddComponent<engine::RichText>();
        rich->text("Rich {value}");
        // The cast gives both branches a common type: Text* and RichText* do not convert to each
        // other, but both convert to Graphic*.
        TextAdapter adapter(c.type, c.giveBuiltIn ? static_cast<engine::Graphic*>(builtIn) : rich);
        EXPECT_EQ(adapter.isInitialized(), c.bound);
        EXPECT_EQ(adapter.GetText(), c.read);
        EXPECT_EQ(adapter.blueprintText(), c.blueprint);
        // An unbound adapter drops the write, so in the last two cases both components keep their
        // text.
        adapter.text("new");
        EXPECT_EQ(rich->text(), c.richAfterWrite);
        EXPECT_EQ(builtIn->text(), c.builtInAfterWrite);
        EXPECT_EQ(adapter.blueprintText(), c.blueprint); // the filled text does not replace it
        const bool hasComponent = c.bound;
        EXPECT_EQ(adapter.GetAdapteeText() != nullptr, hasComponent);
        EXPECT_EQ(adapter.gameObject() != nullptr, hasComponent);
    }
}

TEST(TextAdapter, AnEmptyBlueprintFollowsTheCurrentTextUntilOneIsCaptured) {
    engine::testing::World world;
    auto* rich = engine::SceneObject::Create("Rich").AddComponent<engine::RichText>();
    TextAdapter adapter(TextType::RichText, rich);
    EXPECT_EQ(adapter.blueprintText(), "");
    rich->text("Score: {value}");
    // This read captures: the blueprint was empty, so the first non-empty text is returned and
    // kept. That is why the next change of the component no longer shows.
    EXPECT_EQ(adapter.blueprintText(), "Score: {value}");
    rich->text("Score: 12");
    EXPECT_EQ(adapter.blueprintText(), "Score: {value}");
    adapter.Init(); // rebinding recaptures
    EXPECT_EQ(adapter.blueprintText(), "Score: 12");
}

TEST(TextAdapter, BindsOnFirstUseAfterLoading) {
    engine::testing::World world;
    auto* rich = engine::SceneObject::Create("Rich").AddComponent<engine::RichText>();
    rich->text("Hello");
    TextAdapter adapter; // as read from content: unbound
    adapter.textType(TextType::RichText);
    adapter.richText(rich);
    EXPECT_FALSE(adapter.isInitialized());
    // Binding comes before the write, so "Hello" is captured before "Bye" replaces it. In the
    // other order the blueprint would be "Bye".
    adapter.SetText("Bye");
    EXPECT_TRUE(adapter.isInitialized());
    EXPECT_EQ(rich->text(), "Bye");
    EXPECT_EQ(adapter.blueprintText(), "Hello");
}

TEST(TextAdapter, TheTypedAdapteeIsForTheExactTextTypesOnly) {
    engine::testing::World world;
    auto* rich = engine::SceneObject::Create("Rich").AddComponent<engine::RichText>();
    auto* builtIn = engine::SceneObject::Create("Built").AddComponent<engine::Text>();
    TextAdapter adapter(TextType::RichText, rich);
    // Fills the field the adapter's type does not select, to show that the typed getter goes by
    // the requested type.
    adapter.textBuiltIn(builtIn);
    EXPECT_EQ(adapter.GetAdapteeText<engine::RichText>(), rich);
    EXPECT_EQ(adapter.GetAdapteeText<engine::Text>(), builtIn); // the field, whatever the type
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
    // Both requests are refused, although one type derives from RichText and the other is a base
    // of it: the match is by exact type, and each refusal returns null and logs an error.
    EXPECT_EQ(adapter.GetAdapteeText<FancyRichText>(), nullptr);
    EXPECT_EQ(adapter.GetAdapteeText<engine::Graphic>(), nullptr);
    const auto errors = world.log().Texts(engine::LogLevel::Error);
    // An assertion that stops the test, because the checks below index into the list.
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix.
    EXPECT_EQ(errors[0].rfind("Type mismatch exception ", 0), 0u);
    EXPECT_NE(errors[0].find("FancyRichText"), std::string::npos);
    EXPECT_NE(errors[1].find("Graphic"), std::string::npos);
}

TEST(TextAdapter, ATypeWithoutItsComponentIsReportedOnceAndReadsEmpty) {
    engine::testing::World world;
    TextAdapter adapter;
    adapter.textType(TextType::BuildIn);
    // This and the next two calls need the component and find none. The single entry expected in
    // the log shows that the repeated attempts do not report again.
    EXPECT_EQ(adapter.GetText(), "");
    adapter.SetText("x");
    EXPECT_EQ(adapter.blueprintText(), "");
    EXPECT_FALSE(adapter.isInitialized());
    EXPECT_EQ(
        world.log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"TextAdapter of type BuildIn has no text component of that kind to bind"});
}

} // namespace
