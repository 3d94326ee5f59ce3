/*
 * Covers three settings widgets: a tab container, a toggle bound to a stored boolean, and a button
 * that opens web addresses. SettingsScreen and SettingsToggle are fixtures that build a World and
 * wire the widgets while their objects are inactive, because the widgets read their fields on
 * activation. The tests then act as a user would, through clicks, toggle changes and reopening,
 * and look at colours, visible sections, stored preferences and the list of opened addresses.
 */
#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localization/Localization.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/player/Application.h"
#include "engine/player/ContentLayer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UiToolkitTypes.h"
#include "ui/widgets/SettingsMenuContainer.h"
#include "ui/widgets/SettingsMenuToggleButton.h"
#include "ui/widgets/URLButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const engine::Color k_Normal(0.1f, 0.1f, 0.1f, 1.0f);
const engine::Color k_NormalText(0.7f, 0.7f, 0.7f, 1.0f);
const engine::Color k_Selected(0.9f, 0.6f, 0.0f, 1.0f);
const engine::Color k_SelectedText(1.0f, 1.0f, 1.0f, 1.0f);

// Three tabs with two section objects each; the last tab's button has no caption.
class SettingsScreen {
public:
    // The world member is declared first, so it exists before this body creates objects and is
    // destroyed after the other members.
    SettingsScreen() {
        RegisterUiToolkitTypes();
        engine::SceneObject& screen = engine::SceneObject::Create("Settings");
        // The container must not start before its tabs are added, since it selects the first tab
        // on activation.
        screen.SetActive(false);
        container = screen.AddComponent<SettingsMenuContainer>();
        container->originalBackgroundColor(k_Normal);
        container->originalTextColor(k_NormalText);
        container->selectedBackgroundColor(k_Selected);
        container->selectedTextColor(k_SelectedText);
        for (int tab = 0; tab < 3; ++tab) {
            engine::SceneObject& buttonObject =
                engine::SceneObject::Create("Tab" + std::to_string(tab), &screen.transform());
            auto* button = buttonObject.AddComponent<engine::Button>();
            engine::ColorBlock colors = button->colors();
            // A pressed colour unlike the container's colours lets ExpectSelected notice if the
            // container replaces the whole block instead of just normalColor.
            colors.pressedColor = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
            button->colors(colors);
            if (tab < 2) {
                captions.push_back(engine::SceneObject::Create("Caption", &buttonObject.transform())
                                       .AddComponent<engine::RichText>());
            }
            buttons.push_back(button);
            SettingsMenuContainer::Section section;
            for (int i = 0; i < 2; ++i) {
                section.emplace_back(&engine::SceneObject::Create(
                    "Section" + std::to_string(tab) + std::to_string(i), &screen.transform()));
            }
            sections.push_back(section);
            // The same section list is kept by the fixture, so the checks do not have to ask the
            // container which objects belong to a tab.
            container->tabs().Add(button, section);
        }
        screen.SetActive(true);
    }

    // Checks the unselected tabs as well as the selected one, so a tab left highlighted or a
    // section left open fails too.
    void ExpectSelected(int selected) const {
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            const bool isSelected = tab == selected;
            EXPECT_EQ(buttons[tab]->colors().normalColor, isSelected ? k_Selected : k_Normal);
            EXPECT_EQ(buttons[tab]->colors().pressedColor, engine::Color(0.3f, 0.3f, 0.3f, 1.0f))
                << "the rest of the block is kept";
            // Only tabs 0 and 1 have a caption, so captions[2] would be out of range.
            if (tab < 2) {
                EXPECT_EQ(captions[tab]->color(), isSelected ? k_SelectedText : k_NormalText);
            }
            for (const auto& object : sections[tab]) {
                EXPECT_EQ(object->activeSelf(), isSelected);
            }
        }
    }

    engine::testing::World world;
    SettingsMenuContainer* container = nullptr;
    std::vector<engine::Button*> buttons;
    std::vector<engine::RichText*> captions;
    std::vector<SettingsMenuContainer::Section> sections;
};

TEST(SettingsMenuContainer, StartsOnTheFirstTabAndSwitchesOnClicks) {
    SettingsScreen screen;
    screen.ExpectSelected(0);
    screen.buttons[2]->onClick().Invoke();
    screen.ExpectSelected(2);
    // A second click on the open tab must leave it open, not toggle its sections off.
    screen.buttons[2]->onClick().Invoke();
    screen.ExpectSelected(2);
    screen.buttons[1]->onClick().Invoke();
    screen.ExpectSelected(1);
}

// With the container gone, a click on tab 1 must change nothing and tab 0 keeps its selected look.
// The fixture's container pointer dangles after the destruction and must not be used again.
TEST(SettingsMenuContainer, DestructionTakesItsClickListenersAway) {
    SettingsScreen screen;
    engine::DestroyImmediate(*screen.container);
    screen.buttons[1]->onClick().Invoke();
    screen.ExpectSelected(0);
}

// Leaves the toggle's object inactive after wiring, so each test decides when the first enabling
// happens and can prepare state before it. The listener captures this, so a fixture must stay at
// its address and not be copied or moved.
class SettingsToggle {
public:
    SettingsToggle() {
        RegisterUiToolkitTypes();
        // Clears the localization first, so the two captions resolve from the table added here and
        // not from terms set up earlier.
        engine::Localization::Reset();
        engine::TermTable table;
        table.Set("Settings-ON", "On");
        table.Set("Settings-OFF", "Off");
        engine::Localization::AddLanguage("English", std::move(table));
        engine::InstallContent("/nonexistent");
        const auto report = engine::AssetDatabase::LoadFiles(
            {{"settings/Haptics.asset.json",
              R"({"type": "PPrefBoolVariable", "fields": {"m_Key": "Settings_Haptics"}})"}});
        EXPECT_TRUE(report.ok());
        variable = engine::AssetDatabase::Load<PPrefBoolVariable>("settings/Haptics");
        // Records only the events of the variable, which lets a test tell a real change from a
        // write that stores the same value.
        variable->onValueChanged.Add([this](Tessarine::Events::ValueDataChanged<bool> change) {
            changes.push_back(change.newValue());
        });
        engine::SceneObject& object = engine::SceneObject::Create("Toggle");
        object.SetActive(false);
        toggle = object.AddComponent<engine::Toggle>();
        caption =
            engine::SceneObject::Create("Caption", &object.transform()).AddComponent<engine::RichText>();
        button = object.AddComponent<SettingsMenuToggleButton>();
        button->pprefBool(variable);
        button->toggle(toggle);
        button->toggleStateText(caption);
    }

    engine::testing::World world;
    PPrefBoolVariable* variable = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::RichText* caption = nullptr;
    SettingsMenuToggleButton* button = nullptr;
    std::vector<bool> changes;
};

TEST(SettingsMenuToggleButton, MirrorsTheStoredValueAndWritesChanges) {
    SettingsToggle fixture;
    // Puts the toggle at odds with the stored value, which is still unset and reads as false,
    // without running any listener. Enabling then has something visible to correct.
    fixture.toggle->SetIsOnWithoutNotify(true);
    fixture.button->sceneObject().SetActive(true);
    EXPECT_FALSE(fixture.toggle->isOn()) << "enabling shows the stored value";
    EXPECT_EQ(fixture.caption->text(), "Off");
    // The fallback of -1 separates a key that was not written from a stored 0. A 0 here proves
    // that enabling wrote the value back, while the empty change list shows that false to false
    // raised no event.
    EXPECT_EQ(engine::Prefs::GetInt("Settings_Haptics", -1), 0)
        << "the toggle's write-back stores the same value";
    EXPECT_TRUE(fixture.changes.empty());

    fixture.toggle->isOn(true);
    EXPECT_EQ(engine::Prefs::GetInt("Settings_Haptics", -1), 1);
    EXPECT_EQ(fixture.caption->text(), "On");
    EXPECT_EQ(fixture.changes, std::vector<bool>{true});
    fixture.toggle->isOn(false);
    EXPECT_EQ(engine::Prefs::GetInt("Settings_Haptics", -1), 0);
    EXPECT_EQ(fixture.caption->text(), "Off");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(fixture.changes, (std::vector<bool>{true, false}));
}

TEST(SettingsMenuToggleButton, AValueChangedElsewhereShowsOnTheNextOpening) {
    SettingsToggle fixture;
    fixture.button->sceneObject().SetActive(true);
    fixture.button->sceneObject().SetActive(false);
    // Writes the preference directly while the object is inactive, bypassing the variable, so only
    // a fresh read on the next enabling can show it.
    engine::Prefs::SetInt("Settings_Haptics", 1);
    fixture.button->sceneObject().SetActive(true);
    EXPECT_TRUE(fixture.toggle->isOn());
    EXPECT_EQ(fixture.caption->text(), "On");
    // Drops whatever reopening recorded. Had each enabling added another listener without removing
    // the last, the two enablings could show up as repeated changes below.
    fixture.changes.clear();
    fixture.toggle->isOn(false);
    EXPECT_EQ(fixture.changes, std::vector<bool>{false}) << "one listener however often it was enabled";
    EXPECT_EQ(engine::Prefs::GetInt("Settings_Haptics", -1), 0);
}

// An empty address stands for one that is not set. The opened list is the complete expected
// history of the case, empty when nothing may open.
struct UrlCase {
    const char* name;
    engine::RuntimePlatform platform;
    const char* ios;
    const char* android;
    std::vector<std::string> opened;
};

TEST(URLButton, OpensTheAddressOfThePhoneOnlyWhenBothAreSet) {
    // The last two rows set the address of the current platform but leave the other one empty, and
    // still expect nothing to open.
    const std::vector<UrlCase> cases = {
        {"Android",
         engine::RuntimePlatform::Android,
         "https://apps.apple.com/zr",
         "https://play.google.com/zr",
         {"https://play.google.com/zr"}},
        {"iPhone",
         engine::RuntimePlatform::IPhonePlayer,
         "https://apps.apple.com/zr",
         "https://play.google.com/zr",
         {"https://apps.apple.com/zr"}},
        {"desktop",
         engine::RuntimePlatform::LinuxPlayer,
         "https://apps.apple.com/zr",
         "https://play.google.com/zr",
         {}},
        {"only Android set, on Android",
         engine::RuntimePlatform::Android,
         "",
         "https://play.google.com/zr",
         {}},
        {"only iPhone set, on iPhone",
         engine::RuntimePlatform::IPhonePlayer,
         "https://apps.apple.com/zr",
         "",
         {}},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        // The platform has to be chosen before the link is opened, since it decides between the
        // two addresses.
        engine::detail::ApplicationControl::SetPlatform(c.platform);
        auto* button = engine::SceneObject::Create("Link").AddComponent<URLButton>();
        button->iosURL(c.ios);
        button->androidURL(c.android);
        button->OpenLinkByURLByDevice();
        // Compares the whole list, so an address opened in addition to the right one also fails.
        EXPECT_EQ(engine::Application::openedURLs(), c.opened);
    }
}

// Both calls share one World: the empty string must leave no entry, so the list holds just the
// second address.
TEST(URLButton, OpensAGivenAddressUnlessItIsEmpty) {
    engine::testing::World world;
    auto* button = engine::SceneObject::Create("Link").AddComponent<URLButton>();
    button->OpenLinkByURL("");
    button->OpenLinkByURL("https://zr.example/privacy");
    EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"https://zr.example/privacy"});
}

} // namespace
