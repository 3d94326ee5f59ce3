/*
 * Runs short scripts of selects and deselects against the animation, haptic and outline responses
 * and compares what each one did with an expected string. Every table row brings a function that
 * builds its response and another that reads the result, so one loop can drive all kinds through
 * ISelectionResponse. Results reach the readers through pointers local to the test and through the
 * global list of haptic calls, which the loop clears before each script. A second test checks that
 * responses can be looked up by the interface alone.
 */
#include "engine/haptics/Haptics.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "services/haptics/HapticManager.h"
#include "ui/UiToolkitTypes.h"
#include "ui/responses/AnimationSelectionResponse.h"
#include "ui/responses/HapticSelectionResponse.h"
#include "ui/responses/ISelectionResponse.h"
#include "ui/responses/OutlineImageSelectionResponse.h"
#include "ui/visibility/AbstractTweeningVisibilityAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records the operations asked of it instead of animating.
class RecordingAnimation : public AbstractTweeningVisibilityAnimation {
public:
    // Each word ends in a space, so calls read as a sequence, and an immediate variant would show
    // up as a different word from the tweened one.
    void Show() override { calls += "Show "; }
    void ShowImmediately() override { calls += "ShowImmediately "; }
    void Hide() override { calls += "Hide "; }
    void HideImmediately() override { calls += "HideImmediately "; }
    std::string calls;
};

// What one response shows after a script of selections ("S" player select, "F" forced select,
// "D" deselect).
struct ResponseCase {
    const char* name;
    // Runs inside the loop, once the world exists, and returns the response that the script will
    // drive.
    std::function<ISelectionResponse*(engine::SceneObject&)> make;
    const char* script;
    // Called after the script, so it can read what make stored in the test's local variables.
    std::function<std::string()> observed;
    const char* expected;
};

// These differ from each other and from the grey the outline starts with, so ColorName can tell
// tinted, tinted back and untouched apart.
const engine::Color k_Select(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color k_Deselect(0.0f, 0.0f, 1.0f, 1.0f);

std::string ColorName(const engine::Color& c) {
    if (c == k_Select) return "select";
    if (c == k_Deselect) return "deselect";
    return "other";
}

// Keeps only the calls of the preset kind and joins their numbers in call order, each followed by
// a space: playing preset 6 twice would read "6 6 ".
std::string PresetsPlayed() {
    std::string out;
    for (const engine::HapticCall& call : engine::Haptics::calls()) {
        if (call.kind == engine::HapticCallKind::Preset) out += std::to_string(call.preset) + " ";
    }
    return out;
}

TEST(SelectionResponses, AnswerSelectAndDeselectAsTheirKindSays) {
    // Both pointers are null while the table is built. A row's make sets the one it needs, and its
    // observed reads it later through the captured reference.
    RecordingAnimation* animation = nullptr;
    engine::Image* outline = nullptr;
    std::string trail;
    const auto outlineResponse = [&](OutlineImageSelectionResponse::OutlineSelectionBehaviour behaviour) {
        // The behaviour is captured by value because the parameter is gone when the returned
        // function runs; outline is captured by reference so that the test's own variable is set.
        return [&, behaviour](engine::SceneObject& object) -> ISelectionResponse* {
            engine::SceneObject& outlineObject = engine::SceneObject::Create("Outline", &object.transform());
            outline = outlineObject.AddComponent<engine::Image>();
            outline->color(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
            auto* response = object.AddComponent<OutlineImageSelectionResponse>();
            response->m_Behaviour = behaviour;
            response->m_SelectColor = k_Select;
            response->m_DeselectColor = k_Deselect;
            response->m_OutlineImage = outline;
            return response;
        };
    };
    const auto outlineColour = [&] {
        // Colour and active flag are reported together, so a row also shows that the other one was
        // left alone: SetActive rows keep "other", ChangeColor rows keep "/on".
        return ColorName(outline->color()) + (outline->sceneObject().activeSelf() ? "/on" : "/off");
    };
    // The outline object starts active, so "outline shown" deselects first; a lone "S" would end
    // in "/on" even if the response did nothing.
    const std::vector<ResponseCase> cases = {
        {"animation shows and hides, forced or not",
         [&](engine::SceneObject& object) -> ISelectionResponse* {
             animation = object.AddComponent<RecordingAnimation>();
             auto* response = object.AddComponent<AnimationSelectionResponse>();
             response->m_TweeningVisibilityAnimation = animation;
             return response;
         },
         "S D F D", [&] { return animation->calls; }, "Show Hide Show Hide "},
        {"haptic plays only for the player's select",
         [](engine::SceneObject& object) -> ISelectionResponse* {
             // The manager sits on an object of its own and is not handed to the response, which
             // has to find it.
             engine::SceneObject::Create("Haptics").AddComponent<HapticManager>();
             auto* response = object.AddComponent<HapticSelectionResponse>();
             // HeavyImpact is expected as preset 6, and as a single entry: the forced select and
             // both deselects must add nothing.
             response->hapticType = HapticTypes::HeavyImpact;
             return response;
         },
         "F D S D", PresetsPlayed, "6 "},
        {"haptic without a manager plays nothing",
         [](engine::SceneObject& object) -> ISelectionResponse* {
             // No HapticManager is created in this world, and the select has to cope with that.
             return object.AddComponent<HapticSelectionResponse>();
         },
         "S", PresetsPlayed, ""},
        {"outline tints",
         outlineResponse(OutlineImageSelectionResponse::OutlineSelectionBehaviour::ChangeColor), "S",
         outlineColour, "select/on"},
        {"outline tints back",
         outlineResponse(OutlineImageSelectionResponse::OutlineSelectionBehaviour::ChangeColor), "S D",
         outlineColour, "deselect/on"},
        {"outline shown",
         outlineResponse(OutlineImageSelectionResponse::OutlineSelectionBehaviour::SetActive), "D S",
         outlineColour, "other/on"},
        {"outline hidden",
         outlineResponse(OutlineImageSelectionResponse::OutlineSelectionBehaviour::SetActive), "F D",
         outlineColour, "other/off"},
    };
    for (const ResponseCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        engine::Haptics::isSupported(true);
        engine::SceneObject& object = engine::SceneObject::Create("Cell");
        ISelectionResponse* response = c.make(object);
        // Cleared after make, so presets played while the scene was being set up would not count.
        engine::Haptics::ClearCalls();
        // Goes through the script one character at a time; a space matches none of the three
        // letters and is passed over.
        for (const char* step = c.script; *step != '\0'; ++step) {
            if (*step == 'S') response->Select(false);
            if (*step == 'F') response->Select(true);
            if (*step == 'D') response->Deselect();
        }
        EXPECT_EQ(c.observed(), c.expected);
    }
}

// Item cells answer through every response on their object, whatever its kind.
TEST(SelectionResponses, AreFoundThroughTheInterface) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Cell");
    auto* animation = object.AddComponent<RecordingAnimation>();
    object.AddComponent<AnimationSelectionResponse>()->m_TweeningVisibilityAnimation = animation;
    object.AddComponent<HapticSelectionResponse>();
    // Three components were added, but the animation is not a selection response, so two come
    // back.
    EXPECT_EQ(object.GetComponents<ISelectionResponse>().size(), 2u);
}

} // namespace
