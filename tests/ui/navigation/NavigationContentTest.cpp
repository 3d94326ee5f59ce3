/*
 * Loads a whole menu from one JSON template and drives it as a player would, to show that authored
 * content alone is enough to wire it up. The test registers the game types, loads the template
 * text, instantiates it and steps one frame; after that it looks up objects by name under the menu
 * root. It then checks the docker and its pages, the carousel layout and the settings tabs in
 * turn. The docker part is checked mainly through the events it raises, which handlers registered
 * before instantiation collect in a list.
 */
#include "core/events/GameEventHandler.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/GameTypes.h"
#include "ui/navigation/DockerController.h"
#include "ui/navigation/DockerTab.h"
#include "ui/navigation/QuindleDockerEventCode.h"
#include "ui/scroll/CentralSnapScrollView.h"
#include "ui/widgets/SettingsMenuContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A menu authored as content: a docker whose buttons name their bus keys, a carousel and a settings
// screen whose tab dictionary is saved as two lists; the other components only need to load.
const char* k_Menu = R"({"object": {
    "name": "Menu",
    "children": [
      {"name": "Docker", "components": [{"type": "DockerController", "fields": {
          "anyTabButtonClickedEventCode": {"m_EventType": "QuindleDockerEventCode",
          "m_EventCode": "OnAnyTabButtonClicked"}}}],
       "children": [
         {"name": "Main", "components": [{"type": "engine::Button"}, {"type": "CustomDockerButton",
         "fields": {
             "buttonType": "Main",
             "eventCode": {"m_EventType": "QuindleDockerEventCode", "m_EventCode": "OnMainTabButtonClicked"},
             "m_buttonIconSelectScale": 1.4}}]},
         {"name": "Shop", "components": [{"type": "engine::Button"}, {"type": "DockerButton", "fields": {
             "buttonType": "Shop",
             "eventCode": {"m_EventType": "QuindleDockerEventCode",
             "m_EventCode": "OnShopTabButtonClicked"}}}]}]},
      {"name": "MainPage", "components": [{"type": "DockerTab", "fields": {"buttonType": "Main"}}]},
      {"name": "ShopPage", "components": [{"type": "DockerTab", "fields": {"buttonType": "Shop"}}]},
      {"name": "Carousel", "components": [{"type": "engine::RectTransform"},
          {"type": "Corvane::CentralSnapScrollView", "fields": {"spacing": 200, "zeroSpacing": 50}}],
       "children": [{"name": "A", "components": [{"type": "engine::RectTransform"}]},
                    {"name": "B", "components": [{"type": "engine::RectTransform"}]},
                    {"name": "C", "components": [{"type": "engine::RectTransform"}]}]},
      {"name": "Settings", "components": [{"type": "SettingsMenuContainer", "fields": {
          "m_OnSelectedBackgroundColor": [1, 0, 0, 1],
          "m_Tabs": {"m_Keys": [{"$ref": "soundTab"}, {"$ref": "aboutTab"}],
                     "m_Values": [[{"$ref": "soundSection"}], [{"$ref": "aboutSection"}]]}}}],
       "children": [
         {"name": "SoundTab", "components": [{"type": "engine::Button", "id": "soundTab"}]},
         {"name": "AboutTab", "components": [{"type": "engine::Button", "id": "aboutTab"}]},
         {"name": "SoundSection", "id": "soundSection"},
         {"name": "AboutSection", "id": "aboutSection"},
         {"name": "Links", "active": false, "components": [{"type": "URLButton",
         "fields": {"iosURL": "https://a", "androidURL": "https://b"}},
                                          {"type": "SettingsMenuToggleButton"},
                                          {"type": "QKM::IAP::AutoMoveNextScrollSnap", "enabled": false},
                                          {"type": "Tessarine::GUI::SnappableScrollView", "enabled": false},
                                          {"type": "Corvane::TabbarController"}, {"type": "Corvane::Tabview"},
                                          {"type": "Corvane::MainTabUnit"}]}]}]}})";

TEST(NavigationContent, MenusAuthoredAsTemplatesLoadAndRun) {
    engine::testing::World world;
    engine::InstallContent("/nonexistent");
    // The template names its components by type strings such as "DockerController", so the types
    // are registered before any content that mentions them is loaded.
    RegisterGameTypes();
    // The text comes from k_Menu under a virtual path. The later Resources::Load asks for plain
    // "Menu", that is, the path without its "resources/" folder and ".template.json" ending.
    const auto report = engine::AssetDatabase::LoadFiles({{"resources/Menu.template.json", k_Menu}});
    // The streamed message is evaluated only when the assertion fails, so errors.front() is not
    // reached on a successful load with an empty error list.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    std::vector<std::string> raised;
    // Main's own code is left out, so raising OnMainTabButtonClicked would add nothing to the list
    // compared below.
    for (auto code :
         {QuindleDockerEventCode::OnAnyTabButtonClicked, QuindleDockerEventCode::OnShopTabButtonClicked}) {
        // The loop variable is captured by value because it ends with each pass, while the list is
        // captured by reference so that both handlers append to the same one in the order of the
        // raises.
        Tessarine::Events::GameEventHandler::AddActionEvent(
            code, Tessarine::Events::GameEventHandler::Action(
                      [&raised, code] { raised.push_back(engine::EnumText(code)); }));
    }
    // This selection is static, so it belongs to no single docker and can carry over from earlier
    // code in the same process. It is set before Instantiate so that the docker starts on Main.
    DockerController::s_CurrentSelectedButtonType = ButtonType::Main;
    engine::SceneObject& menu = engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Menu"));
    world.Step(1);

    auto* docker = menu.transform().Find("Docker")->sceneObject().GetComponent<DockerController>();
    // The buttons are found without any list in the template: the docker's JSON fields hold only
    // an event code, and the two buttons are its child objects.
    ASSERT_EQ(docker->dockerButtons().size(), 2u);
    EXPECT_EQ(docker->SelectedDockerButton()->ButtonType(), ButtonType::Main);
    docker->SelectManuallyButtonOfType(ButtonType::Shop);
    // The list covers everything since the handlers were added, including instantiation and the
    // first frame. For the selection of Shop, the general code comes before the button's own, so a
    // listener to both hears them in that order.
    EXPECT_EQ(raised, (std::vector<std::string>{"OnAnyTabButtonClicked", "OnAnyTabButtonClicked",
                                                "OnShopTabButtonClicked"}));
    // Button and page sit in different branches of the menu and hold no reference to each other;
    // the value they share is buttonType "Shop".
    EXPECT_EQ(docker->GetDockerButtonOfType(ButtonType::Shop)->DockerTab()->name(), "ShopPage");

    auto* carousel =
        menu.transform().Find("Carousel")->sceneObject().GetComponent<Corvane::CentralSnapScrollView>();
    // This stops the test on a wrong count, because the next lines index the list directly.
    ASSERT_EQ(carousel->displayList().size(), 3u) << "bound to its children before the first frame";
    // With the template's spacing of 200 and zeroSpacing of 50, the second item's 250 equals one
    // spacing plus the zeroSpacing.
    EXPECT_FLOAT_EQ(carousel->displayList()[1]->anchoredPosition().x, 250.0f);
    EXPECT_FLOAT_EQ(carousel->displayList()[0]->sizeDelta().x, 300.0f);

    engine::SceneObject& settings = menu.transform().Find("Settings")->sceneObject();
    // The saved dictionary pairs its lists by position: key 0, soundTab, goes with the group
    // holding soundSection, and key 1, aboutTab, with aboutSection. Before any click the first
    // pair is the open one, although neither section is marked inactive in the template.
    EXPECT_TRUE(settings.transform().Find("SoundSection")->sceneObject().activeSelf());
    EXPECT_FALSE(settings.transform().Find("AboutSection")->sceneObject().activeSelf());
    auto* aboutTab = settings.transform().Find("AboutTab")->sceneObject().GetComponent<engine::Button>();
    aboutTab->onClick().Invoke();
    EXPECT_TRUE(settings.transform().Find("AboutSection")->sceneObject().activeSelf());
    // The colour is the template's m_OnSelectedBackgroundColor, [1, 0, 0, 1], now found in the
    // clicked button's normal state.
    EXPECT_EQ(aboutTab->colors().normalColor, engine::Color(1, 0, 0, 1));
}

} // namespace
