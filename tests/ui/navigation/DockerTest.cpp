/*
 * Tests a bar of tab buttons whose controller keeps one button selected, shows that button's page,
 * hides the previous page, raises event codes and shows or hides the bar on game states.
 * DockerScene builds pages, buttons and controller, while button listeners, page panels and bus
 * listeners all write to one shared log, so the order across them can be compared as a single
 * list. The selected type is a static that outlives scenes and worlds, so tests that depend on the
 * starting selection set it before building. The last test drives a single button without a
 * controller.
 */
#include "core/events/GameEventHandler.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "levels/StateGameController.h"
#include "levels/StateGameControllerEventCode.h"
#include "ui/UiToolkitTypes.h"
#include "ui/navigation/CustomDockerButton.h"
#include "ui/navigation/CustomDockerController.h"
#include "ui/navigation/DockerTab.h"
#include "ui/navigation/QuindleDockerEventCode.h"
#include "ui/visibility/CustomCanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Tessarine::Events::GameEventHandler;
using State = Corvane::StateGameController::State;

// The log is global and outlives each world, so tests that compare it clear it first.
std::vector<std::string> g_Log;

// A page's panel: says when its page is shown or hidden.
class RecordingPanel : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    void Show() override { g_Log.push_back("show " + page()); }
    void Hide() override { g_Log.push_back("hide " + page()); }
    // The immediate forms write the same entries as the animated ones, so the log tells which page
    // was shown or hidden but not by which form.
    void ShowImmediately() override { Show(); }
    void HideImmediately() override { Hide(); }
    // One event object serves all four getters, and the panel never raises it.
    Corvane::SubscriptionEvent& GetOnStartShowEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnEndShowEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnStartHideEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnEndHideEvent() override { return m_Event; }

private:
    // The panel sits directly under its page, so the page named Shop logs "show Shop".
    std::string page() const { return transform().parent()->name(); }
    Corvane::SubscriptionEvent m_Event;
};

// Each entry yields both a page and a button. With Character left out, the tests have a valid type
// that no button carries.
const std::map<ButtonType, QuindleDockerEventCode> k_Codes = {
    {ButtonType::LeaderBoard, QuindleDockerEventCode::LeaderBoardButtonClick},
    {ButtonType::Shop, QuindleDockerEventCode::OnShopTabButtonClicked},
    {ButtonType::Main, QuindleDockerEventCode::OnMainTabButtonClicked},
    {ButtonType::BattlePass, QuindleDockerEventCode::OnBattlePassTabButtonClicked},
};

// The main scene's docker: four buttons (no Character), each with its page; every page has a
// raycaster, the Shop page also a disabled one and one on an inactive object.
struct DockerScene {
    // The pages are built before the docker is activated, so the tabs already exist when the
    // controller comes to life.
    static void Build() {
        for (const auto& [type, code] : k_Codes) {
            engine::SceneObject& page = engine::SceneObject::Create(engine::EnumText(type));
            page.AddComponent<engine::RectTransform>();
            page.AddComponent<engine::GraphicRaycaster>();
            engine::SceneObject& panel = engine::SceneObject::Create("Panel", &page.transform());
            panel.AddComponent<RecordingPanel>();
            auto* tab = page.AddComponent<DockerTab>();
            tab->buttonType(type);
            // The tab is given the panel's scene object, not its component.
            tab->visibilityControllers().emplace_back(&panel);
            if (type == ButtonType::Shop) {
                engine::SceneObject& off = engine::SceneObject::Create("Off", &page.transform());
                off.AddComponent<engine::GraphicRaycaster>()->enabled(false);
                engine::SceneObject& hidden = engine::SceneObject::Create("Hidden", &page.transform());
                hidden.AddComponent<engine::GraphicRaycaster>();
                hidden.SetActive(false);
            }
        }
        engine::SceneObject& docker = engine::SceneObject::Create("Docker");
        // The docker stays inactive until the end, so its buttons and controller become active
        // together, with types, codes and listeners in place.
        docker.SetActive(false);
        auto* group = docker.AddComponent<engine::CanvasGroup>();
        auto* bar = docker.AddComponent<CustomCanvasGroupVisibility>();
        bar->canvasGroup(group);
        bar->showByDefault(true);
        bar->disableCanvasGroupOnHide(false);
        for (const auto& [type, code] : k_Codes) {
            engine::SceneObject& object =
                engine::SceneObject::Create(engine::EnumText(type) + "Button", &docker.transform());
            object.AddComponent<engine::Button>();
            auto* button = object.AddComponent<CustomDockerButton>();
            button->buttonType(type);
            button->eventCode(Tessarine::Events::EventCode(code));
            const std::string name = engine::EnumText(type);
            // The name is captured by value, because the listener is called long after this loop
            // pass has ended.
            button->onClickEvent.AddListener([name] { g_Log.push_back("select " + name); });
            button->onDeselectEvent.AddListener([name] { g_Log.push_back("deselect " + name); });
        }
        auto* controller = docker.AddComponent<CustomDockerController>();
        controller->anyTabButtonClickedEventCode(
            Tessarine::Events::EventCode(QuindleDockerEventCode::OnAnyTabButtonClicked));
        controller->customCanvasGroupVisibility(bar);
        docker.SetActive(true);
    }
};

// Relies on the event codes having the values 0 to 5; a code outside that range would be raised
// without leaving a log entry. The listeners sit in the static event handler, not in the world, so
// they have to be removed separately.
void ListenToTheBus() {
    for (int value = 0; value <= 5; ++value) {
        const auto code = static_cast<QuindleDockerEventCode>(value);
        GameEventHandler::AddActionEvent(
            code, GameEventHandler::Action([code] { g_Log.push_back(engine::EnumText(code)); }));
    }
}

// The controller is looked up on each call, because a scene load replaces it. A docker must have
// been built.
CustomDockerController& Controller() {
    return *engine::FindFirstObjectOfType<CustomDockerController>();
}

engine::Button& ButtonOf(const std::string& type) {
    return *engine::SceneObject::Find("Docker/" + type + "Button")->GetComponent<engine::Button>();
}

// Sends the event directly instead of changing a game's state, which lets a step choose the
// payload, malformed ones included.
void RaiseGameState(const Tessarine::Events::Payload& payload) {
    GameEventHandler::Invoke(StateGameControllerEventCode::OnGameStateChanged, payload);
}

// One run: the type held in the static before the scene is built, the steps to perform, and the
// complete log from start-up on. The last two fields describe the state once the steps are done.
struct FlowCase {
    const char* name;
    ButtonType kept;
    std::vector<std::string> steps;
    std::vector<std::string> log;
    ButtonType selectedAfter;
    bool barShown;
};

// With no previous button there is nothing to deselect or hide. The code's name is put together
// from the type, which fits Shop, Main and BattlePass but not LeaderBoard, whose code is named
// differently.
std::vector<std::string> FirstSelection(const std::string& type) {
    return {"select " + type, "show " + type, "OnAnyTabButtonClicked", "On" + type + "TabButtonClicked"};
}

// The new button is selected before the old one is deselected, then the pages change, and the
// codes come last. Listeners of the codes therefore find the new page already shown. Move("Main",
// "Shop", code) starts with "select Shop", "deselect Main", "hide Main", "show Shop".
std::vector<std::string> Move(const std::string& from, const std::string& to, const std::string& code) {
    return {"select " + to, "deselect " + from, "hide " + from, "show " + to, "OnAnyTabButtonClicked", code};
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's list.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs one step written as a verb and an argument. Clicks and manual selections need no frame,
// since their log entries are written within the call; the game state steps advance the world
// once.
void RunStep(const std::string& step, engine::testing::World& world,
             const engine::Ref<Corvane::StateGameController>& game) {
    const auto space = step.find(' ');
    // The split is at the first space: "click Shop" has it at index 5, which gives "click" and
    // "Shop". Without a space the whole text is the verb and the argument is empty.
    const std::string verb = step.substr(0, space);
    const std::string arg = space == std::string::npos ? "" : step.substr(space + 1);
    if (verb == "click") {
        ButtonOf(arg).onClick().Invoke();
    } else if (verb == "manual") {
        Controller().SelectManuallyButtonOfType(engine::ParseEnum<ButtonType>(arg));
    } else if (verb == "state") {
        RaiseGameState({game, engine::ParseEnum<State>(arg)});
        world.Step(1);
    } else if (verb == "payload") {
        // Both payloads are malformed: one ends after the game, the other has a plain int where
        // the state belongs. The handler has to leave the bar alone in either case.
        if (arg == "short") RaiseGameState({game});
        if (arg == "int") RaiseGameState({game, 1});
        world.Step(1);
    } else {
        // A misspelt verb fails the case instead of passing as a step that did nothing.
        ADD_FAILURE() << "unknown step " << step;
    }
}

TEST(Docker, SelectionFlows) {
    const auto shop = Move("Main", "Shop", "OnShopTabButtonClicked");
    // Expected logs are cumulative, so they begin with the selection made at start-up. State
    // changes add no entries and show only in barShown. Pause is tested from both sides because it
    // keeps the bar as it was, whereas Prepare and GameEnded bring it back. The last case also
    // shows that a tap still selects while the bar is hidden.
    const std::vector<FlowCase> cases = {
        {"the first selection has no previous button",
         ButtonType::Main,
         {},
         FirstSelection("Main"),
         ButtonType::Main,
         true},
        {"a new docker starts on the kept type",
         ButtonType::Shop,
         {},
         FirstSelection("Shop"),
         ButtonType::Shop,
         true},
        {"a kept type without a button selects nothing",
         ButtonType::Character,
         {},
         {},
         ButtonType::Character,
         true},
        {"the selected button again changes nothing",
         ButtonType::Main,
         {"click Main"},
         FirstSelection("Main"),
         ButtonType::Main,
         true},
        {"Shop to Main: deselect and hide before show, then both codes",
         ButtonType::Shop,
         {"click Main"},
         Join(FirstSelection("Shop"), Move("Shop", "Main", "OnMainTabButtonClicked")),
         ButtonType::Main,
         true},
        {"a manual selection is a tap",
         ButtonType::Main,
         {"manual Shop"},
         Join(FirstSelection("Main"), shop),
         ButtonType::Shop,
         true},
        {"a manual selection without a button does nothing",
         ButtonType::Main,
         {"manual Character"},
         FirstSelection("Main"),
         ButtonType::Main,
         true},
        {"after a selection from nothing",
         ButtonType::Character,
         {"click Shop"},
         {"select Shop", "show Shop", "OnAnyTabButtonClicked", "OnShopTabButtonClicked"},
         ButtonType::Shop,
         true},
        {"Playing hides the bar",
         ButtonType::Main,
         {"state Playing"},
         FirstSelection("Main"),
         ButtonType::Main,
         false},
        {"Pause leaves it hidden",
         ButtonType::Main,
         {"state Playing", "state Pause"},
         FirstSelection("Main"),
         ButtonType::Main,
         false},
        {"Pause leaves it shown",
         ButtonType::Main,
         {"state Pause"},
         FirstSelection("Main"),
         ButtonType::Main,
         true},
        {"Prepare shows it",
         ButtonType::Main,
         {"state Playing", "state Prepare"},
         FirstSelection("Main"),
         ButtonType::Main,
         true},
        {"GameEnded shows it",
         ButtonType::Main,
         {"state Playing", "state GameEnded"},
         FirstSelection("Main"),
         ButtonType::Main,
         true},
        {"a short payload is ignored",
         ButtonType::Main,
         {"payload short"},
         FirstSelection("Main"),
         ButtonType::Main,
         true},
        {"a payload without a state is ignored",
         ButtonType::Main,
         {"payload int"},
         FirstSelection("Main"),
         ButtonType::Main,
         true},
        {"states and taps together",
         ButtonType::Main,
         {"state Playing", "click Shop", "state GameEnded"},
         Join(FirstSelection("Main"), shop),
         ButtonType::Shop,
         true},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        g_Log.clear();
        // The static has to be set before the scene is built, since the new controller takes its
        // first selection from it. Without this a case would start on whatever the previous one
        // had selected.
        DockerController::s_CurrentSelectedButtonType = c.kept;
        // Listening starts before the docker exists, because the start-up selection raises codes
        // that belong in the expected log.
        ListenToTheBus();
        DockerScene::Build();
        engine::SceneObject& gameObject = engine::SceneObject::Create("Game");
        const engine::Ref<Corvane::StateGameController> game(
            gameObject.AddComponent<Corvane::StateGameController>());
        // After this frame the start-up selection has been made and logged.
        world.Step(1);
        for (const std::string& step : c.steps) {
            RunStep(step, world, game);
        }
        EXPECT_EQ(g_Log, c.log);
        EXPECT_EQ(DockerController::s_CurrentSelectedButtonType, c.selectedAfter);
        EXPECT_EQ(Controller().IsDockerShown(), c.barShown);
        IDockerButton* selected = Controller().SelectedDockerButton();
        // Nothing is selected only when the kept type has no button and no step follows. With a
        // click on Shop the same kept type does end up with a selected button.
        if (c.kept == ButtonType::Character && c.steps.empty()) {
            EXPECT_EQ(selected, nullptr);
        } else {
            ASSERT_NE(selected, nullptr);
            EXPECT_EQ(selected->ButtonType(), c.selectedAfter);
        }
        // The bus outlives the world, so without this each later case would log every code more
        // than once.
        GameEventHandler::ClearAllActionEvents();
    }
}

// Maps each raycaster's object name to its own enabled flag. Passing true includes inactive
// objects, which is how Hidden gets in, and the page's own raycaster is listed under the page's
// name. Names have to be unique within a page, or one entry would overwrite another.
std::map<std::string, bool> RaycasterStates(const std::string& page) {
    std::map<std::string, bool> states;
    for (auto* raycaster :
         engine::SceneObject::Find(page)->GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
        states[raycaster->name()] = raycaster->enabled();
    }
    return states;
}

TEST(Docker, AHiddenPageGetsBackTheRaycasterStatesItHad) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    DockerController::s_CurrentSelectedButtonType = ButtonType::Shop;
    DockerScene::Build();
    world.Step(1);
    // Hidden counts as true although its object is inactive, because the flag read here is the
    // component's own.
    const std::map<std::string, bool> before = {{"Shop", true}, {"Off", false}, {"Hidden", true}};
    EXPECT_EQ(RaycasterStates("Shop"), before) << "the first show found no record and changed nothing";

    // Selecting Main hides the Shop page, which records the flag of each raycaster under it and
    // then switches them all off, the one on the inactive object included.
    ButtonOf("Main").onClick().Invoke();
    EXPECT_EQ(RaycasterStates("Shop"),
              (std::map<std::string, bool>{{"Shop", false}, {"Off", false}, {"Hidden", false}}));
    engine::SceneObject& late =
        engine::SceneObject::Create("Late", &engine::SceneObject::Find("Shop")->transform());
    // This raycaster is added while the page is hidden, so the record made by the hide does not
    // contain it.
    late.AddComponent<engine::GraphicRaycaster>()->enabled(false);

    // Showing the page restores the recorded flags instead of enabling everything: Off was
    // disabled before the hide and has to stay so.
    ButtonOf("Shop").onClick().Invoke();
    EXPECT_EQ(
        RaycasterStates("Shop"),
        (std::map<std::string, bool>{{"Shop", true}, {"Off", false}, {"Hidden", true}, {"Late", false}}))
        << "an unrecorded raycaster is left alone";
    // Main is now the hidden page, so its own raycaster is off in turn.
    EXPECT_EQ(RaycasterStates("Main"), (std::map<std::string, bool>{{"Main", false}}));
}

// The immediate forms keep the same record as the animated ones.
TEST(Docker, PagesRecordTheirRaycastersForEveryFormOfHideAndShow) {
    using Operation = void (DockerTab::*)();
    // The four pairs cover each combination of animated and immediate hide and show, so a record
    // made by one form must be readable by the other. The tab is called directly, without going
    // through the controller.
    const std::vector<std::pair<Operation, Operation>> forms = {
        {&DockerTab::Hide, &DockerTab::Show},
        {&DockerTab::HideImmediately, &DockerTab::ShowImmediately},
        {&DockerTab::Hide, &DockerTab::ShowImmediately},
        {&DockerTab::HideImmediately, &DockerTab::Show}};
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        DockerScene::Build();
        auto* page = engine::SceneObject::Find("Shop")->GetComponent<DockerTab>();
        const auto before = RaycasterStates("Shop");
        // Entries from building the scene are dropped here, so that just the two calls below are
        // compared.
        g_Log.clear();
        (page->*forms[i].first)();
        EXPECT_EQ(RaycasterStates("Shop"),
                  (std::map<std::string, bool>{{"Shop", false}, {"Off", false}, {"Hidden", false}}));
        (page->*forms[i].second)();
        EXPECT_EQ(RaycasterStates("Shop"), before);
        EXPECT_EQ(g_Log, (std::vector<std::string>{"hide Shop", "show Shop"})) << "the panel heard both";
    }
}

TEST(Docker, TheSelectedTypeSurvivesASceneLoad) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    DockerController::s_CurrentSelectedButtonType = ButtonType::Main;
    // The scene is registered as a builder function, so each load makes a new docker with a new
    // controller, and only the static type carries over.
    engine::SceneManager::RegisterScene("Menu", -1, [](engine::Scene) { DockerScene::Build(); });
    engine::SceneManager::LoadScene("Menu");
    world.Step(2);
    EXPECT_EQ(Controller().SelectedDockerButton()->ButtonType(), ButtonType::Main) << "Main at first";
    // This stores BattlePass in the static, which the next docker will start on.
    ButtonOf("BattlePass").onClick().Invoke();

    engine::SceneManager::LoadScene("Menu");
    // Clearing after the request but before stepping drops the old docker's entries and keeps
    // those of the new one's start-up.
    g_Log.clear();
    world.Step(2);
    EXPECT_EQ(Controller().SelectedDockerButton()->ButtonType(), ButtonType::BattlePass);
    // There is no "deselect Main", since the new controller has no previous button. The event
    // codes are missing because this test does not listen to the bus.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"select BattlePass", "show BattlePass"}));
}

// Channels are compared with a small tolerance, as a tweened colour is the result of float
// arithmetic.
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

// The looks a selection tweens to in 0.25 s, and back.
TEST(Docker, SelectedButtonsPopTheirCaptionAndWiden) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Button");
    // The button stays inactive until its images, sprites and colours are set, because it later
    // returns to the colours it found at the beginning.
    object.SetActive(false);
    auto makeImage = [&object](const std::string& name, const engine::Color& color) {
        engine::SceneObject& child = engine::SceneObject::Create(name, &object.transform());
        auto* image = child.AddComponent<engine::Image>();
        image->color(color);
        return image;
    };
    // Icon and outline start in different colours, so the checks after Deselect can tell which
    // recorded colour each part goes back to.
    const engine::Color iconColor(0.2f, 0.3f, 0.4f, 1.0f);
    const engine::Color outlineColor(0.5f, 0.5f, 0.5f, 1.0f);
    const engine::Color selectedColor(1.0f, 0.8f, 0.0f, 1.0f);
    engine::Image* icon = makeImage("Icon", iconColor);
    engine::Image* outline = makeImage("Outline", outlineColor);
    engine::Image* inside = makeImage("Inside", engine::Color::white());
    engine::SceneObject& captionObject = engine::SceneObject::Create("Caption", &object.transform());
    auto* caption = captionObject.AddComponent<engine::RichText>();
    // The caption begins inactive, so finding it active later proves that Select switched it on.
    captionObject.SetActive(false);
    auto* layout = object.AddComponent<engine::LayoutElement>();
    // Four separate sprites are made so that comparing addresses shows which one is in use.
    auto* normal = &engine::CreateAsset<engine::Sprite>();
    auto* selected = &engine::CreateAsset<engine::Sprite>();
    auto* frame = &engine::CreateAsset<engine::Sprite>();
    auto* plain = &engine::CreateAsset<engine::Sprite>();
    auto* button = object.AddComponent<CustomDockerButton>();
    button->buttonIcon(icon);
    button->outlineImg(outline);
    button->insideImage(inside);
    button->displayText(caption);
    button->layoutElement(layout);
    button->normalSprite(normal);
    button->selectedSprite(selected);
    button->selectedColor(selectedColor);
    button->selectedDockerButtonSprite(frame);
    button->deselectedDockerButtonSprite(plain);
    button->displayTextSelectScale(1.1f);
    button->buttonIconSelectPosition({0.0f, 24.0f});
    button->buttonIconDeselectPosition({0.0f, 0.0f});
    object.SetActive(true);

    button->Select(false);
    EXPECT_TRUE(captionObject.activeSelf());
    EXPECT_FLOAT_EQ(caption->transform().localScale().x, 0.5f) << "the caption starts small";
    EXPECT_EQ(caption->color(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f)) << "and clear";
    // The sprites change within the call; only colours, scales, position and width take time.
    EXPECT_EQ(icon->sprite().get(), selected);
    EXPECT_EQ(outline->sprite().get(), frame);
    // The sixteen frames have to outlast the 0.25 s tweens, since what follows checks end values.
    world.Step(16);
    EXPECT_FLOAT_EQ(caption->transform().localScale().x, 1.1f);
    ExpectColor(caption->color(), selectedColor);
    ExpectColor(outline->color(), selectedColor);
    // The scales 0.96 and 1.3 and the width 120 are set nowhere in this test, so they are the
    // button's own values. The caption scale 1.1 and the icon's y of 24 come from the setters
    // above.
    EXPECT_FLOAT_EQ(inside->transform().localScale().x, 0.96f);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(icon->transform().localPosition().y, 24.0f);
    EXPECT_FLOAT_EQ(layout->minWidth(), 120.0f);
    // Selection widens the button only; the minimum height is left at zero.
    EXPECT_FLOAT_EQ(layout->minHeight(), 0.0f);

    button->Deselect();
    // The caption disappears at once, not at the end of the tween. Its colour still runs back
    // while it is inactive, as the check after the steps shows.
    EXPECT_FALSE(captionObject.activeSelf());
    EXPECT_EQ(icon->sprite().get(), normal);
    EXPECT_EQ(outline->sprite().get(), plain);
    world.Step(16);
    ExpectColor(caption->color(), iconColor); // the caption goes back to the icon's first colour
    ExpectColor(outline->color(), outlineColor);
    EXPECT_FLOAT_EQ(inside->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icon->transform().localPosition().y, 0.0f);
    // The extra width is given up again, so a deselected button no longer claims a minimum.
    EXPECT_FLOAT_EQ(layout->minWidth(), 0.0f);
}

} // namespace
