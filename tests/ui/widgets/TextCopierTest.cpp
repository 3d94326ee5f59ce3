/*
 * Checks that a label mirrors the text of another label for as long as its TextCopier lives. Each
 * table row builds a source, two labels that must be ignored and a copy, then plays a short script
 * of text changes. The copy's text and its mesh update count show both what was copied and how
 * often.
 */
#include "ui/widgets/TextCopier.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct CopyCase {
    const char* name;
    // Tokens: "source=TEXT", "other=TEXT" (another rich text), "plain=TEXT" (a built-in text),
    // "destroy" (the copier), "self" (the copier's own label is its source).
    const char* script;
    // The copy made on activation counts no mesh update; only later changes of the source do.
    const char* copied;
    int meshUpdates;
};

TEST(TextCopier, FollowsItsSourceLabel) {
    const std::vector<CopyCase> cases = {
        {"copied at creation", "", "Level 1", 0},
        {"a change of the source is copied with a mesh update", "source=Level_2", "Level_2", 1},
        {"every change", "source=A source=B", "B", 2},
        {"other rich texts are not followed", "other=X", "Level 1", 0},
        {"built-in texts are not followed", "plain=X", "Level 1", 0},
        {"unchanged text raises nothing", "source=Level_1_again source=Level_1_again", "Level_1_again", 1},
        {"destroyed copier follows nothing more", "destroy source=Z", "Level 1", 0},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        auto* source = engine::SceneObject::Create("Source").AddComponent<engine::RichText>();
        source->text("Level 1");
        auto* other = engine::SceneObject::Create("Other").AddComponent<engine::RichText>();
        auto* plain = engine::SceneObject::Create("Plain").AddComponent<engine::Text>();
        engine::SceneObject& object = engine::SceneObject::Create("Copy");
        // The source has to be set before activation, which is when the copier finds its own label
        // and takes the first copy.
        object.SetActive(false);
        auto* own = object.AddComponent<engine::RichText>();
        auto* copier = object.AddComponent<TextCopier>();
        copier->sourceTMP = source;
        object.SetActive(true);
        ASSERT_EQ(copier->m_TMP.get(), own);
        std::istringstream script(c.script);
        // Tokens are split at whitespace, so scripted values use underscores where the starting
        // text has a space.
        for (std::string token; script >> token;) {
            // Without an equals sign, find returns npos, and npos + 1 wraps to 0: value is then
            // the whole token, which destroy does not use.
            const std::string value = token.substr(token.find('=') + 1);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (token.rfind("source=", 0) == 0) source->text(value);
            if (token.rfind("other=", 0) == 0) other->text(value);
            if (token.rfind("plain=", 0) == 0) plain->text(value);
            if (token == "destroy") engine::DestroyImmediate(*copier);
        }
        EXPECT_EQ(own->text(), c.copied);
        EXPECT_EQ(own->meshUpdateCount(), c.meshUpdates);
    }
}

// A label copying itself settles at once instead of feeding its own change back.
TEST(TextCopier, ItsOwnLabelAsSourceSettles) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Copy");
    object.SetActive(false);
    auto* own = object.AddComponent<engine::RichText>();
    own->text("A");
    object.AddComponent<TextCopier>()->sourceTMP = own;
    object.SetActive(true);
    // Setting B makes the copier write B into the same label. That text is unchanged and raises no
    // further event, so the chain ends after one mesh update.
    own->text("B");
    EXPECT_EQ(own->text(), "B");
    EXPECT_EQ(own->meshUpdateCount(), 1);
}

} // namespace
