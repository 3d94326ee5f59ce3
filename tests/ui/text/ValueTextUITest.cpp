/*
 * Checks that a label component fills the {value} placeholder of its authored text from a value
 * variable and writes the result to a rich text. A typical test builds a variable and an inactive
 * label inside a fresh World, activates the label so that it subscribes and shows the current
 * value, then writes to the variable and reads the text back. The variable's change event links
 * the two, so tests also count its handlers across disabling and destruction and record the old
 * and new values it delivers. The closing test leaves the variable out and expects a logged error.
 */
#include "core/helpers/CultureTextFormatConfig.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/text/FloatValueTextUI.h"
#include "ui/text/IntValueTextUI.h"
#include "ui/text/StringValueTextUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Tessarine::GUI::TextAdapter;

// A label shown through the rich text, authored with `authored`, on an inactive object until Enable.
template <class UI> struct Label {
    // The three pointers do not own anything; they dangle once the object is destroyed.
    engine::SceneObject* object;
    engine::RichText* rich;
    UI* ui;
};

// Deactivating the object before adding components keeps the label from being enabled while its
// adapter and variable are still unset. The caller activates it when ready. The variable is handed
// over by address, so it has to stay alive while the label can still use it.
template <class UI, class V> Label<UI> MakeLabel(const std::string& authored, V& variable) {
    engine::SceneObject& object = engine::SceneObject::Create("Label");
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    auto* rich = object.AddComponent<engine::RichText>();
    rich->text(authored);
    auto* ui = object.AddComponent<UI>();
    ui->textAdapter().textType(TextAdapter::TextType::RichText);
    ui->textAdapter().richText(rich);
    ui->valueVariable(&variable);
    return {&object, rich, ui};
}

struct IntCase {
    const char* name;
    const char* authored;
    // Gets the object as well as the variable, so that a case can overwrite the text or switch the
    // label off and on.
    std::function<void(IntVariable&, engine::SceneObject&)> script; // after the first enabling
    // Holds two entries however much the script does: the test reads the text once after enabling
    // and once after the whole script, so texts in between go unnoticed.
    std::vector<std::string> texts; // the label's text after enabling, then after each write
};

TEST(IntValueTextUI, ShowsTheVariableThroughTheBlueprint) {
    const std::vector<IntCase> cases = {
        {"shown at once on enabling, then on each change",
         "Lv. {value}",
         [](IntVariable& v, engine::SceneObject&) { v.value(12); },
         {"Lv. 7", "Lv. 12"}},
        {"an equal value raises no change and leaves the label",
         "Lv. {value}",
         [](IntVariable& v, engine::SceneObject& o) {
             // A hand-written text makes an unwanted refresh visible: had writing 7 over 7 raised
             // a change, the label would read "Lv. 7" again instead of "touched".
             o.GetComponent<engine::RichText>()->text("touched");
             v.value(7);
         },
         {"Lv. 7", "touched"}},
        {"changes while disabled show at the next enabling",
         "{value} pts",
         [](IntVariable& v, engine::SceneObject& o) {
             // The 40 is written while the label has no subscription, so "40 pts" can come only
             // from the label reading the variable again on enabling.
             o.SetActive(false);
             v.value(40);
             o.SetActive(true);
         },
         {"7 pts", "40 pts"}},
        {"two placeholders",
         "{value}/{value}",
         [](IntVariable& v, engine::SceneObject&) { v.value(3); },
         {"7/7", "3/3"}},
        {"a blueprint without a placeholder is written unchanged",
         "Level",
         [](IntVariable& v, engine::SceneObject&) { v.value(3); },
         {"Level", "Level"}},
        {"an empty blueprint writes the empty text",
         "",
         [](IntVariable& v, engine::SceneObject&) { v.value(3); },
         {"", ""}},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        IntVariable& variable = engine::CreateAsset<IntVariable>();
        // Set before the label exists, so the first text, such as "Lv. 7", comes from enabling and
        // not from a change event.
        variable.value(7);
        Label<IntValueTextUI> label = MakeLabel<IntValueTextUI>(c.authored, variable);
        std::vector<std::string> texts;
        label.object->SetActive(true);
        texts.push_back(label.rich->text());
        c.script(variable, *label.object);
        texts.push_back(label.rich->text());
        EXPECT_EQ(texts, c.texts);
    }
}

// With "" authored, enabling writes "" and fixes no blueprint. The text set by hand afterwards is
// picked up at the next change, giving "Hi Ada!". The last write shows that "Hi {value}!" was kept
// from then on: taking the current "Hi Ada!" as the blueprint would leave no placeholder to empty.
TEST(ValueTextUI, AnEmptyBlueprintBecomesWhateverWasWrittenFirst) {
    engine::testing::World world;
    StringVariable& variable = engine::CreateAsset<StringVariable>();
    Label<StringValueTextUI> label = MakeLabel<StringValueTextUI>("", variable);
    label.object->SetActive(true);
    EXPECT_EQ(label.rich->text(), "");
    label.rich->text("Hi {value}!");
    variable.value("Ada");
    EXPECT_EQ(label.rich->text(), "Hi Ada!");
    variable.value(""); // an empty text removes the placeholder
    EXPECT_EQ(label.rich->text(), "Hi !");
}

// Follows the handler count through 1, 0, 1, 0 as the label is enabled, disabled, enabled again
// and destroyed. A handler left behind would be called on a label that is gone.
TEST(ValueTextUI, UnsubscribesWhenDisabledAndWhenDestroyed) {
    engine::testing::World world;
    IntVariable& variable = engine::CreateAsset<IntVariable>();
    Label<IntValueTextUI> label = MakeLabel<IntValueTextUI>("{value}", variable);
    label.object->SetActive(true);
    EXPECT_EQ(variable.onValueChanged.HandlerCount(), 1u);
    label.object->SetActive(false);
    EXPECT_EQ(variable.onValueChanged.HandlerCount(), 0u);
    variable.value(5);
    // The text is still the 0 shown at the first enabling, since the write of 5 reached no
    // handler.
    EXPECT_EQ(label.rich->text(), "0");
    // Enabled once more so that destruction has a live subscription to remove; otherwise the count
    // would be 0 beforehand and prove nothing.
    label.object->SetActive(true);
    engine::DestroyImmediate(*label.object);
    EXPECT_EQ(variable.onValueChanged.HandlerCount(), 0u);
    variable.value(6); // nothing left to call
}

// Adds nothing to its base: the two decimals come from the format string set in the test, not from
// this type.
class TwoDecimals : public CultureTextFormatConfig {};

// Both labels watch one variable and differ in the config alone. A third reads 0.3333333 by
// default and 0.33 with "0.00"; 2.5 stays 2.5 by default but is padded to 2.50 by the format.
TEST(FloatValueTextUI, UsesTheFormatConfigElseTheDefaultText) {
    engine::testing::World world;
    FloatVariable& variable = engine::CreateAsset<FloatVariable>();
    variable.value(1.0f / 3.0f);
    Label<FloatValueTextUI> plain = MakeLabel<FloatValueTextUI>("x{value}", variable);
    Label<FloatValueTextUI> formatted = MakeLabel<FloatValueTextUI>("x{value}", variable);
    TwoDecimals& config = engine::CreateAsset<TwoDecimals>();
    config.format("0.00");
    // Assigned before activation, because the first text is written on enabling and must already
    // be formatted.
    formatted.ui->textFormatConfig(&config);
    plain.object->SetActive(true);
    formatted.object->SetActive(true);
    EXPECT_EQ(plain.rich->text(), "x0.3333333");
    EXPECT_EQ(formatted.rich->text(), "x0.33");
    variable.value(2.5f);
    EXPECT_EQ(plain.rich->text(), "x2.5");
    EXPECT_EQ(formatted.rich->text(), "x2.50");
}

// The width is read straight after the write, with no world step between, so the layout has to be
// up to date by then. At font size 10 a digit counts 5 wide: "0" gives 5 and "12345" gives 25.
TEST(ValueTextUI, FitsALabelThatSizesItselfToItsTextInTheSameFrame) {
    engine::testing::World world;
    IntVariable& variable = engine::CreateAsset<IntVariable>();
    Label<IntValueTextUI> label = MakeLabel<IntValueTextUI>("{value}", variable);
    label.rich->fontSize(10);
    auto* fitter = label.object->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::FitMode::PreferredSize;
    label.object->SetActive(true); // the fitter is found on the label's own object
    auto* rect = label.object->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->rect().width(), 5.0f);
    variable.value(12345);
    EXPECT_FLOAT_EQ(rect->rect().width(), 25.0f);
}

// Records what the value text is told.
class RecordingValueText : public ValueTextUI<std::int32_t> {
public:
    // Pairs of old and new value, in the order of the calls.
    std::vector<std::pair<int, int>> changes;

protected:
    // Records without calling the base, so this label is judged by its list and not by its text.
    void OnValueChanged(Changed data) override { changes.emplace_back(data.oldValue(), data.newValue()); }
};

// Enabling with 9 gives {0, 9}, the write of 11 gives {9, 11}, and enabling again gives {0, 11}.
// The last pair starts from the initial value 0, not from the 11 that was reported before the
// label was disabled.
TEST(ValueTextUI, EnablingReportsTheInitialValueAsTheOldOneAndTheCurrentAsTheNew) {
    engine::testing::World world;
    IntVariable& variable = engine::CreateAsset<IntVariable>();
    // Has to come before the write of 9, which it would otherwise reset to the initial value.
    variable.OnAfterDeserialize(); // runtime value := initial value (0)
    variable.value(9);
    Label<RecordingValueText> label = MakeLabel<RecordingValueText>("{value}", variable);
    label.object->SetActive(true);
    variable.value(11);
    label.object->SetActive(false);
    label.object->SetActive(true);
    const std::vector<std::pair<int, int>> expected = {{0, 9}, {9, 11}, {0, 11}};
    EXPECT_EQ(label.ui->changes, expected);
}

// The whole list of errors is compared, so a second error, for instance about the missing rich
// text, would fail the test too.
TEST(ValueTextUI, AMissingVariableIsReportedWhenEnabled) {
    engine::testing::World world;
    engine::SceneObject& object = engine::SceneObject::Create("Label");
    object.SetActive(false);
    object.AddComponent<IntValueTextUI>();
    object.SetActive(true);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"IntValueTextUI on \"Label\" has no value variable to show"});
}

} // namespace
