/*
 * Presses and releases a scale response in a simulated world and checks the local scale of its
 * object after a set number of frames. The first test walks a table of cases, each turned into a
 * scene of its own and a small script of presses, releases and waits. The other two look at
 * timing, with a config and without one. Pointer events are called straight on the response, and
 * time moves only when a test steps the world, so the frame counts are exact.
 */
#include "engine/assets/DataAsset.h"
#include "engine/input/PointerEventData.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Selectable.h"
#include "ui/UiToolkitTypes.h"
#include "ui/responses/ScaleButtonAnimationResponse.h"
#include "ui/visibility/AnimationConfigSO.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Exposes the editor hook, which the engine never calls at run time.
class ValidatedScaleResponse : public ScaleButtonAnimationResponse {
public:
    void Validate() { OnValidate(); }
};

struct PressCase {
    const char* name;
    bool interactable;
    bool buttonEnabled;
    float downScale;
    // The rows that are not interactable start at 0.8, so both a shrink to 0.95 and a return to 1
    // would show as a change.
    float startScale;
    // Tokens: "down", "up", or a number of frames of 1/60 s.
    const char* script;
    float expected;
};

TEST(ScaleButtonAnimationResponse, ScalesWhilePressedOnlyWhenTheButtonTakesInput) {
    const std::vector<PressCase> cases = {
        {"press shrinks", true, true, 0.95f, 1.0f, "down 30", 0.95f},
        {"release grows back", true, true, 0.95f, 1.0f, "down 30 up 30", 1.0f},
        {"quick press and release ends at one", true, true, 0.95f, 1.0f, "down 1 up 30", 1.0f},
        {"release mid-shrink ends at one", true, true, 0.5f, 1.0f, "down 3 up 3 down 2 up 30", 1.0f},
        {"own press scale", true, true, 0.5f, 1.0f, "down 30", 0.5f},
        {"not interactable: no shrink", false, true, 0.95f, 0.8f, "down 30", 0.8f},
        {"not interactable: no growing back", false, true, 0.95f, 0.8f, "down 30 up 30", 0.8f},
        {"button component disabled", true, false, 0.95f, 1.0f, "down 30", 1.0f},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        auto& config = engine::CreateAsset<AnimationConfigSO>();
        // 0.2 s is 12 frames, so "down 30" runs well past the end of the animation, while "down 3"
        // leaves a shrink after a quarter of its time.
        config.duration(0.2f);
        engine::SceneObject& object = engine::SceneObject::Create("Button");
        object.transform().localScale(engine::Vector3(c.startScale, c.startScale, c.startScale));
        auto* button = object.AddComponent<engine::Button>();
        button->interactable(c.interactable);
        button->enabled(c.buttonEnabled);
        auto* response = object.AddComponent<ValidatedScaleResponse>();
        // Must come after the Button is added: this call is what fills m_Button, which nothing
        // else here sets, and the assertion below ends the test if it stayed empty.
        response->Validate();
        ASSERT_EQ(response->m_Button.get(), button);
        response->m_MouseDownScale = engine::Vector3(c.downScale, c.downScale, c.downScale);
        response->m_AnimationConfigSO = &config;
        engine::PointerEventData press;
        std::istringstream script(c.script);
        // Extraction splits the script at spaces. A token that is neither word goes to std::stoi,
        // which throws when it does not start with a number.
        for (std::string token; script >> token;) {
            if (token == "down")
                response->OnPointerDown(press);
            else if (token == "up")
                response->OnPointerUp(press);
            else
                world.Step(std::stoi(token));
        }
        const engine::Vector3 scale = object.transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, c.expected);
        EXPECT_FLOAT_EQ(scale.y, c.expected);
        EXPECT_FLOAT_EQ(scale.z, c.expected);
    }
}

// The shrink takes the configured duration: half-way it is between the two scales.
TEST(ScaleButtonAnimationResponse, TakesTheConfiguredDuration) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    auto& config = engine::CreateAsset<AnimationConfigSO>();
    config.duration(0.5f);
    engine::SceneObject& object = engine::SceneObject::Create("Button");
    auto* response = object.AddComponent<ValidatedScaleResponse>();
    // The button is assigned by hand because Validate is not called here. The press scale is left
    // alone, so the 0.95 below is the component's own default.
    response->m_Button = object.AddComponent<engine::Button>();
    response->m_AnimationConfigSO = &config;
    engine::PointerEventData press;
    response->OnPointerDown(press);
    // 0.5 s is 30 frames, so this stops half-way. The two bounds leave the shape of the curve open
    // and ask only for a value strictly between the scales.
    world.Step(15);
    const float halfway = object.transform().localScale().x;
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.95f);
    world.Step(15);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.95f);
}

// Without a config the press is logged and takes the default config's half second.
TEST(ScaleButtonAnimationResponse, WithoutAConfigUsesTheDefaultDuration) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Button");
    auto* response = object.AddComponent<ValidatedScaleResponse>();
    response->m_Button = object.AddComponent<engine::Button>();
    engine::PointerEventData press;
    response->OnPointerDown(press);
    // m_AnimationConfigSO is still null at the press, which has to give exactly one error and
    // animate all the same.
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 1u);
    world.Step(15);
    EXPECT_GT(object.transform().localScale().x, 0.95f);
    // 15 + 16 = 31 frames, one past the 30 that half a second takes.
    world.Step(16);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.95f);
}

} // namespace
