/*
 * Builds a working pack-opening screen in memory, so that tests can run the state machine without
 * authored scenes. SetUp registers types, loads sound and item content and listens for the done
 * event. BuildScreen then makes inactive templates, live UI objects, the linked states and last
 * the controller, whose fields are filled by reflection. From there Request sends an opening over
 * the event bus, Tap and the stepping helpers move it on, and the trace, doneCount and Sounds tell
 * what happened. Packs reference the bag template, so they are made after BuildScreen.
 */
#pragma once
#include "tests/gacha/GachaTestSupport.h"
#include "tests/support/ReflectionTestSupport.h"
#include "tests/support/SoundTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/TypeInfo.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "gacha/GachaCard_Currency.h"
#include "gacha/GachaCard_GachaItem.h"
#include "gacha/GachaPack.h"
#include "gacha/UnpackEventCode.h"
#include "gacha/unpack/CardController.h"
#include "gacha/unpack/OfferNewBagUI.h"
#include "gacha/unpack/OpenPackAnimationSM.h"
#include "gacha/unpack/PackModelViews.h"
#include "gacha/unpack/PackOpeningStates.h"
#include "gacha/unpack/PackOpeningTransitions.h"
#include "gacha/unpack/SummaryUI.h"
#include "items/NameItemModule.h"
#include "ui/visibility/IUIVisibilityController.h"
#include "ui/widgets/ScaleGridLayoutGroup.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace unpack_test {
using reflection_test::SetField;
} // namespace unpack_test

namespace UnpackTest {

// A pack whose roll is written by the test: one currency card per listed amount, taken from the card
// templates at every roll.
class ScriptedPack : public GachaSystem::Core::GachaPack {
public:
    // Counts the roll first, so a roll that yields no list is counted too. std::nullopt and an
    // empty list are different results: noList gives the first, empty amounts give the second.
    // templates is dereferenced for each amount, so it must be set before a roll that has any.
    std::optional<CardList> GenerateCards() override {
        ++rolls;
        if (noList) return std::nullopt;
        CardList cards;
        for (const auto& [amount, type] : amounts)
            cards.push_back(templates->Generate<GachaSystem::Core::GachaCard_Currency>(
                {engine::Boxed(amount), engine::Boxed(type)}));
        return cards;
    }
    // Writes packPrefab by its reflected name; the template argument is the base class, to which
    // the field belongs.
    void model(engine::Ref<AbstractPack> prefab) {
        unpack_test::SetField<GachaSystem::Core::GachaPack>(*this, "packPrefab", std::move(prefab));
    }

    // One entry makes one card, in this order: {50, Standard} and {7, Premium} roll two cards.
    std::vector<std::pair<int32_t, CurrencyType>> amounts;
    // Not owned; the fixture's Pack() fills it in.
    GachaSystem::Core::GachaCardTemplates* templates = nullptr;
    bool noList = false;
    int rolls = 0;

    // Names the base class for reflection and adds no fields, so the test members above are not
    // reflected.
    static void Reflect(engine::TypeBuilder<ScriptedPack>& t) { t.Base<GachaSystem::Core::GachaPack>(); }
};

// Shows and hides by activating its own object, at once.
class ActiveVisibility : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    // Since showing is nothing but activation, activeSelf() of the object tells a test whether the
    // panel is shown.
    void Show() override { sceneObject().SetActive(true); }
    void Hide() override { sceneObject().SetActive(false); }
    void ShowImmediately() override { Show(); }
    void HideImmediately() override { Hide(); }
    // The four getters hand out the same event, and nothing in this class raises it, so code that
    // waits for a start or end signal from this controller gets none.
    Corvane::SubscriptionEvent& GetOnStartShowEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnEndShowEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnStartHideEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnEndHideEvent() override { return m_Event; }

    static void Reflect(engine::TypeBuilder<ActiveVisibility>& t) { t.Base<engine::Behaviour>(); }

private:
    Corvane::SubscriptionEvent m_Event;
};

} // namespace UnpackTest

namespace unpack_test {

using namespace Corvane::UnpackAnimation;
using GachaSystem::Core::GachaCard;
using GachaSystem::Core::GachaPack;

// The RectTransform serves as the object's transform(), so tests can cast transform() back to it
// and further objects can be parented under it.
inline engine::RectTransform& UiObject(const std::string& name, engine::Transform* parent) {
    engine::SceneObject& object = engine::SceneObject::Create(name, parent);
    return *object.AddComponent<engine::RectTransform>();
}

inline engine::RichText* Text(const std::string& name, engine::Transform* parent) {
    return UiObject(name, parent).sceneObject().AddComponent<engine::RichText>();
}

// The sounds the opening plays, each under its own clip name.
inline std::vector<engine::ContentFile> OpeningSounds() {
    // Starts from the shared sound content, points four keys of the General library at clips of
    // their own, then adds those clips. Library paths and file names must agree: a/clips/Shake in
    // the library is a/clips/Shake.asset.json in the content. The last part of the path is also
    // the name that Sounds() reports.
    std::vector<engine::ContentFile> files = soundtest::SoundContent();
    for (engine::ContentFile& file : files) {
        if (file.path == "a/General.asset.json")
            file.text = soundtest::Library({{"GeneralSFX.UIBoxShaking", "a/clips/Shake"},
                                            {"GeneralSFX.UIDropBox", "a/clips/Drop"},
                                            {"GeneralSFX.UICardFlip", "a/clips/Flip"},
                                            {"GeneralSFX.UIOpenBox", "a/clips/Open"}});
    }
    for (const char* clip : {"Shake", "Drop", "Flip", "Open"})
        files.push_back({std::string("a/clips/") + clip + ".asset.json", soundtest::Clip(0.1f)});
    return files;
}

// The opening screen built in code with its nine states and fourteen transitions, a pack model
// template with an animator ("DropBox", "OpenSpeed", "FirstOpen", "Open"), a card view, four
// explosion/grow effects and a summary of `summaryViews` card views.
class UnpackFixture : public gacha_test::GachaFixture {
protected:
    // BuildMachine gives this drop time to the DropBag state, and tests compute their step times
    // from it.
    static constexpr float k_Drop = 0.5f;

    void SetUp() override {
        GachaFixture::SetUp();
        RegisterServicesTypes();
        // The test's own types are registered before any asset or component of them is created.
        engine::Register<UnpackTest::ScriptedPack>();
        engine::Register<UnpackTest::ActiveVisibility>();
        std::vector<engine::ContentFile> files = OpeningSounds();
        // Thirteen items match the default of thirteen summary views. Item0 alone is Legendary;
        // the other twelve are Common.
        for (int i = 0; i < 13; ++i)
            files.push_back(
                {"i/Item" + std::to_string(i) + ".asset.json",
                 gacha_test::ItemJson("Gear", "item" + std::to_string(i), i == 0 ? "Legendary" : "Common")});
        LoadCards(std::move(files));
        // The sound manager comes out of this template, so it is instantiated before Instance() is
        // asked for it.
        engine::Instantiate(Asset<engine::ObjectTemplate>("a/Sounds"));
        sounds = Corvane::Template::SoundManager::Instance();
        // Counts each done event, so an unwanted second one shows up as a doneCount of 2. A
        // payload without entries gives a default list, because p[0] would not exist.
        Tessarine::Events::GameEventHandler::AddActionEvent(
            UnpackEventCode::OnUnpackDone,
            Tessarine::Events::GameEventHandler::ParamAction([this](const Tessarine::Events::Payload& p) {
                ++doneCount;
                done = p.empty() ? SubPackInfoList{} : p[0].Get<SubPackInfoList>();
            }));
    }

    // Makes a pack that rolls the given amounts and carries the name twice, as its asset name and
    // in a NameItemModule. It reads bagPrefab, which is null until BuildScreen has run.
    UnpackTest::ScriptedPack& Pack(std::vector<std::pair<int32_t, CurrencyType>> amounts,
                                   const std::string& name = "Classic - Free") {
        auto& pack = engine::CreateAsset<UnpackTest::ScriptedPack>();
        pack.name(name);
        auto label = std::make_shared<NameItemModule>();
        label->displayName(name);
        pack.AddModule(label);
        pack.amounts = std::move(amounts);
        pack.templates = templates;
        pack.model(engine::Ref<AbstractPack>(bagPrefab));
        return pack;
    }
    engine::Ref<GachaCard> Coins(int32_t amount, CurrencyType type = CurrencyType::Standard) {
        return templates
            ->Generate<GachaSystem::Core::GachaCard_Currency>({engine::Boxed(amount), engine::Boxed(type)})
            .Cast<GachaCard>();
    }

    // The index must be 0 to 12, the items that SetUp put into the content.
    engine::Ref<GachaCard> ItemCard(int index) {
        auto* item = &Asset<GachaItemSO>("i/Item" + std::to_string(index));
        return templates
            ->Generate<GachaSystem::Core::GachaCard_GachaItem>(
                {engine::Boxed(engine::Ref<GachaItemSO>(item))})
            .Cast<GachaCard>();
    }
    // Gives Item0 up to Item(count - 1), so count may be at most 13 and the first card is the
    // Legendary one.
    OpenPackAnimationSM::CardList Items(int count) {
        OpenPackAnimationSM::CardList cards;
        for (int i = 0; i < count; ++i)
            cards.push_back(ItemCard(i));
        return cards;
    }

    // The order matters: templates come first, because BuildMachine copies their pointers into the
    // states, and the controller comes last, because it takes the UI objects and the states. A
    // summaryViews smaller than the number of groups leaves the summary short of cells.
    void BuildScreen(size_t summaryViews = 13) {
        prefabs = &engine::SceneObject::Create("Prefabs");
        // The templates sit under an inactive root, so they are not active in the scene
        // themselves; only the instances made from them are.
        prefabs->SetActive(false);
        BuildBagPrefab();
        BuildViewPrefabs(summaryViews);

        screen = &engine::SceneObject::Create("Screen");
        engine::Transform* root = &UiObject("Canvas", &screen->transform()).transform();
        layer = UiObject("Layer", root).sceneObject().AddComponent<engine::CanvasGroup>();
        auto& fx = UiObject("FX", root);
        auto& front = UiObject("Front", root);
        auto& interactive = UiObject("Interactive", root);
        tapCTA = Text("Tap", root);
        tapToOpen = Text("TapToOpen", root);
        packName = Text("PackName", root);
        freeText = Text("Free", root);
        remaining = Text("Remaining", root);
        title = Text("Title", root);
        unlocked = Text("Unlocked", root);
        fullScreen = UiObject("FullScreen", root).sceneObject().AddComponent<engine::Button>();
        skip = UiObject("Skip", root).sceneObject().AddComponent<engine::Button>();
        darken = UiObject("Darken", root).sceneObject().AddComponent<engine::Image>();
        flash = UiObject("Flash", root).sceneObject().AddComponent<engine::Image>();
        // The pack models hang below the screen, so hiding the screen hides them as well. The
        // controller gets a root object of its own further down and stays active when the screen
        // is switched off.
        engine::SceneObject& models = engine::SceneObject::Create("Models", &screen->transform());
        camera = engine::SceneObject::Create("StageCamera").AddComponent<engine::Camera>();

        BuildMachine();
        engine::SceneObject& object = engine::SceneObject::Create("OpenPack");
        // The controller is added to an inactive object, so its start-up code finds the fields and
        // states already set when the object is activated below.
        object.SetActive(false);
        controller = object.AddComponent<OpenPackAnimationSM>();
        using SM = OpenPackAnimationSM;
        SetField<SM>(*controller, "m_Cam", engine::Ref<engine::Camera>(camera));
        SetField<SM>(*controller, "unpackGameObject", engine::Ref<engine::SceneObject>(screen));
        SetField<SM>(*controller, "fullScreenBtn", engine::Ref<engine::Button>(fullScreen));
        SetField<SM>(*controller, "skipBtn", engine::Ref<engine::Button>(skip));
        // The strings are reflected field names of the controller and must match them exactly; the
        // compiler does not check them.
        for (const auto& [field, text] :
             std::vector<std::pair<const char*, engine::RichText*>>{{"tapCTA", tapCTA},
                                                                    {"tapToOpenCTA", tapToOpen},
                                                                    {"packNameTxt", packName},
                                                                    {"freeTxt", freeText},
                                                                    {"remainingCardAmountText", remaining},
                                                                    {"titleNewCard", title},
                                                                    {"newCardUnlockedTxt", unlocked}})
            SetField<SM>(*controller, field, engine::Ref<engine::RichText>(text));
        SetField<SM>(*controller, "m_3dObjectContainer", engine::Ref<engine::Transform>(&models.transform()));
        SetField<SM>(*controller, "nonInteractiveCanvas", engine::Ref<engine::Transform>(&front));
        SetField<SM>(*controller, "interactiveCanvas", engine::Ref<engine::Transform>(&interactive));
        SetField<SM>(*controller, "fxCanvas", engine::Ref<engine::Transform>(&fx));
        SetField<SM>(*controller, "unpackUICanvasGroup", engine::Ref<engine::CanvasGroup>(layer));
        SetField<SM>(*controller, "darkenImage", engine::Ref<engine::Image>(darken));
        SetField<SM>(*controller, "lightImage", engine::Ref<engine::Image>(flash));
        // The same nine states as in AllStates(), which Current() and the trace listeners walk. A
        // new state has to be added to both lists.
        controller->states({engine::Ref<Corvane::EditableStateMachine::StateSO>(preparing),
                            engine::Ref<Corvane::EditableStateMachine::StateSO>(dropBag),
                            engine::Ref<Corvane::EditableStateMachine::StateSO>(waitForOpen),
                            engine::Ref<Corvane::EditableStateMachine::StateSO>(offerBag),
                            engine::Ref<Corvane::EditableStateMachine::StateSO>(flyingUp),
                            engine::Ref<Corvane::EditableStateMachine::StateSO>(dropDown),
                            engine::Ref<Corvane::EditableStateMachine::StateSO>(showing),
                            engine::Ref<Corvane::EditableStateMachine::StateSO>(summary),
                            engine::Ref<Corvane::EditableStateMachine::StateSO>(end)});
        object.SetActive(true);
        // The listeners go on after activation, when the machine has been built and GetState() has
        // a state to give. Each start appends the asset's name, so the trace keeps the order of
        // entry, repeats included.
        for (Corvane::EditableStateMachine::StateSO* state : AllStates()) {
            using MachineState = Corvane::StateMachine::StateMachine::State;
            state->GetState().StateStarted.Add(engine::Delegate<void(MachineState&)>(
                [this, state](MachineState&) { trace.push_back(state->name()); }));
        }
        world.Step(); // the first frame links the buttons
    }

    // The offer panel the OfferBag state made.
    OfferNewBagUI& OfferPanel() const {
        // The argument true includes inactive objects, so a hidden panel is found too. The search
        // starts at the screen and therefore cannot return the template, which lives under
        // Prefabs. Without a panel it throws, as there is nothing to refer to.
        auto* panel = screen->GetComponentInChildren<OfferNewBagUI>(true);
        if (panel == nullptr) throw std::runtime_error("no offer panel");
        return *panel;
    }

    // Frames until `state` is current (at most `seconds`); whether it was reached.
    bool StepUntil(const std::string& state, float seconds = 10.0f) {
        // The limit counts 1/60 s per frame, so 10 seconds are about 600 frames. No frame runs if
        // the state is already current: to wait for the next ShowingCard, leave the present one
        // first. Nothing is tapped here, so a state that needs a tap is not passed.
        for (float t = 0.0f; t < seconds && Current() != state; t += 1.0f / 60.0f)
            world.Step();
        return Current() == state;
    }

    // The pointers are null until BuildMachine has run.
    std::vector<Corvane::EditableStateMachine::StateSO*> AllStates() const {
        return {preparing, dropBag, waitForOpen, offerBag, flyingUp, dropDown, showing, summary, end};
    }

    // Taps whenever a tap can lead on, until the opening is done (or `seconds` passed).
    void DriveToDone(float seconds = 30.0f) {
        // Comparing with the count at the start lets this be used again after an earlier opening
        // has finished. Running out of time is not reported, so the caller has to check doneCount.
        const int before = doneCount;
        for (float t = 0.0f; t < seconds && doneCount == before; t += 1.0f / 60.0f) {
            world.Step();
            // Cards are left to arrive: a tap in flight would cut their flight short.
            const std::string state = Current();
            // Taps on every frame spent in these three states: a tap before the state's minimum
            // time has no effect, and a later one leads on. OfferBag is not among them, so an
            // opening that reaches an offer stays there until the limit.
            if (state == "WaitForOpen" || state == "ShowingCard" || state == "Summary") Tap();
        }
    }

    // Requests an opening through the bus.
    void Request(std::optional<OpenPackAnimationSM::CardList> cards,
                 std::optional<OpenPackAnimationSM::PackList> packs,
                 std::optional<OpenPackAnimationSM::OfferList> offers = std::nullopt) {
        // The payload has three slots: loose cards, packs and offers. std::nullopt becomes an
        // empty box, which is not the same as a box holding an empty list. Listeners run within
        // Invoke, so the credit and the first state can be read straight after this call.
        Tessarine::Events::Payload payload{cards ? engine::Boxed(*cards) : engine::Boxed(),
                                           packs ? engine::Boxed(*packs) : engine::Boxed(),
                                           offers ? engine::Boxed(*offers) : engine::Boxed()};
        Tessarine::Events::GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, payload);
    }

    std::string Current() const {
        // Finds the running state by address among the states built from the assets. isBuilt() is
        // asked first, so that GetState() is not called on an asset that has no state yet. Without
        // a match the answer is none, which equals no state name.
        const auto* state = controller->stateMachineController().CurrentState();
        for (Corvane::EditableStateMachine::StateSO* asset : AllStates()) {
            if (asset->isBuilt() && &asset->GetState() == state) return asset->name();
        }
        return "none";
    }

    // The press is handled within the call, so Current() already gives the new state afterwards.
    void Tap() { fullScreen->Press(); }
    std::vector<std::string> Sounds() const {
        // Lists the one-shot effects in playing order. A shot without a clip is kept as a question
        // mark, so the positions of the others do not shift.
        std::vector<std::string> names;
        for (const auto& shot : sounds->sfxAudioSource()->oneShotHistory())
            names.push_back(shot.clip ? shot.clip->name() : "?");
        return names;
    }
    engine::Animator& PackAnimator() const {
        // Works only while the controller has a pack instance. Before that, or for a pack without
        // an animator, it throws a named error instead of following a null pointer.
        AbstractPack* pack = controller->PackInstance();
        if (pack == nullptr || !pack->PackAnimator()) throw std::runtime_error("no pack animator");
        return *pack->PackAnimator();
    }

    // Plain pointers to objects that the fixture does not own. Apart from sounds, which SetUp
    // fills, they are null until BuildScreen has run.
    Corvane::Template::SoundManager* sounds = nullptr;
    engine::SceneObject* prefabs = nullptr;
    engine::SceneObject* screen = nullptr;
    // The template that Pack() hands to each pack. The opening works on an instance of it, reached
    // through PackInstance(), not on this object.
    Bag* bagPrefab = nullptr;
    engine::CanvasGroup* layer = nullptr;
    engine::RichText* tapCTA = nullptr;
    engine::RichText* tapToOpen = nullptr;
    engine::RichText* packName = nullptr;
    engine::RichText* freeText = nullptr;
    engine::RichText* remaining = nullptr;
    engine::RichText* title = nullptr;
    engine::RichText* unlocked = nullptr;
    engine::Button* fullScreen = nullptr;
    engine::Button* skip = nullptr;
    engine::Image* darken = nullptr;
    engine::Image* flash = nullptr;
    engine::Camera* camera = nullptr;
    OpenPackAnimationSM* controller = nullptr;
    CardController* cardPrefab = nullptr;
    SummaryUI* summaryPrefab = nullptr;
    OfferNewBagUI* offerPrefab = nullptr;

    PreparingStateSO* preparing = nullptr;
    DropBagStateSO* dropBag = nullptr;
    WaitForOpenStateSO* waitForOpen = nullptr;
    OfferBagStateSO* offerBag = nullptr;
    CardFlyingUpStateSO* flyingUp = nullptr;
    CardDropDownStateSO* dropDown = nullptr;
    ShowingCardStateSO* showing = nullptr;
    SummaryStateSO* summary = nullptr;
    EndStateSO* end = nullptr;

    // Written by the listener from SetUp: doneCount is the number of done events, and done is the
    // list carried by the latest one.
    int doneCount = 0;
    SubPackInfoList done;
    // Names of the states in the order they started. A test may clear it to look at a later part
    // alone.
    std::vector<std::string> trace;

private:
    // Current(), StepUntil() and the trace identify a state by this name, so it must equal the
    // string that the tests use.
    template <class T> T& State(const std::string& name) {
        T& state = engine::CreateAsset<T>();
        state.name(name);
        return state;
    }
    template <class T>
    void Link(Corvane::EditableStateMachine::StateSO& from, Corvane::EditableStateMachine::StateSO& to) {
        // The list is copied, extended and written back through the setter, so a state holds its
        // transitions in the order of the Link calls.
        T& transition = engine::CreateAsset<T>();
        transition.targetState(&to);
        auto list = from.transitions();
        list.emplace_back(&transition);
        from.transitions(list);
    }

    void BuildMachine() {
        preparing = &State<PreparingStateSO>("Preparing");
        dropBag = &State<DropBagStateSO>("DropBag");
        dropBag->dropDuration = k_Drop;
        // Both curves are straight lines from 0 to 1, so half of the drop time corresponds to half
        // of the way.
        dropBag->bagDroppingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        dropBag->camFollowingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        waitForOpen = &State<WaitForOpenStateSO>("WaitForOpen");
        offerBag = &State<OfferBagStateSO>("OfferBag");
        offerBag->offerNewBagUIPrefab = engine::Ref<OfferNewBagUI>(offerPrefab);
        flyingUp = &State<CardFlyingUpStateSO>("CardFlyingUp");
        dropDown = &State<CardDropDownStateSO>("CardDropDown");
        showing = &State<ShowingCardStateSO>("ShowingCard");
        summary = &State<SummaryStateSO>("Summary");
        end = &State<EndStateSO>("End");
        // CardFlyingUp and CardDropDown share one effect template; tests read the instance made
        // for the flight through cardFXRect().
        flyingUp->cardFXPrefab = engine::Ref<engine::ParticleSystem>(cardFX);
        dropDown->cardFXPrefab = engine::Ref<engine::ParticleSystem>(cardFX);
        showing->cardControllerPrefab = engine::Ref<AbstractCardController>(cardPrefab);
        // Keeps the order in which BuildViewPrefabs made them: Explosion, EpicExplosion,
        // LegendaryExplosion, Grow.
        for (engine::ParticleSystem* fx : explosions)
            showing->cardFXPrefabs.emplace_back(fx);
        summary->summaryUIPrefab = engine::Ref<SummaryUI>(summaryPrefab);
        summary->tapToContinueCTAPrefab = engine::Ref<engine::SceneObject>(tapToContinue);
        // Tests rely on these two numbers: the summary timing counts 0.2 s plus the fade before
        // the summary is shown, and the layout test expects 100 per missing row. Change them
        // together.
        summary->delayToShowSummary = 0.2f;
        summary->yOffsetPerSummaryRow = 100.0f;

        // Packs go through DropBag and WaitForOpen to CardFlyingUp, loose cards through
        // CardDropDown, and both meet in ShowingCard, which goes back for the next card or on to
        // Summary. Summary returns to Preparing for the next sub-pack or goes to End. OfferBag
        // branches off DropBag and leads to CardFlyingUp or End.
        Link<PrepareToDropBagTransitionSO>(*preparing, *dropBag);
        Link<PrepareToCardDropDownTransitionSO>(*preparing, *dropDown);
        Link<DropBagToWaitForOpenTransitionSO>(*dropBag, *waitForOpen);
        Link<DropBagToOfferBagTransitionSO>(*dropBag, *offerBag);
        Link<OfferBagToCardFlyingUpTransitionSO>(*offerBag, *flyingUp);
        Link<OfferBagToEndTransitionSO>(*offerBag, *end);
        Link<WaitForOpenToFlyingCardTransitionSO>(*waitForOpen, *flyingUp);
        Link<WaitForOpenToSummaryTransitionSO>(*waitForOpen, *summary);
        // One transition class serves both ways a card can arrive, so fourteen classes make
        // fifteen links.
        Link<CardFlyingUpToShowingCardTransitionSO>(*flyingUp, *showing);
        Link<CardFlyingUpToShowingCardTransitionSO>(*dropDown, *showing);
        Link<ShowingCardToSummaryTransitionSO>(*showing, *summary);
        Link<ShowingCardToCardFlyingUpTransitionSO>(*showing, *flyingUp);
        Link<ShowingCardToCardDroppingDownTransitionSO>(*showing, *dropDown);
        Link<SummaryToPrepareTransitionSO>(*summary, *preparing);
        Link<SummaryToEndTransitionSO>(*summary, *end);
    }

    void BuildBagPrefab() {
        // Builds the tree that the fields of AbstractPack point into: a model with skin and
        // animator, a shadow, a light, a landing effect and five position marks.
        engine::SceneObject& root = engine::SceneObject::Create("BagPrefab", &prefabs->transform());
        bagPrefab = root.AddComponent<Bag>();
        engine::SceneObject& model = engine::SceneObject::Create("Model", &root.transform());
        engine::SceneObject::Create("Skin", &model.transform()).AddComponent<engine::SkinnedMeshRenderer>();
        auto& animatorController = engine::CreateAsset<engine::AnimatorController>();
        using P = engine::AnimatorControllerParameterType;
        // Just parameters, without states or transitions: nothing uses up a trigger, so tests can
        // read it with GetBool long after it was set.
        animatorController.parameters = {{"DropBox", P::Trigger},
                                         {"OpenSpeed", P::Float},
                                         {"FirstOpen", P::Trigger},
                                         {"Open", P::Trigger}};
        auto* animator = model.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(engine::Ref<engine::AnimatorController>(&animatorController));
        engine::SceneObject& shadow = engine::SceneObject::Create("Shadow", &root.transform());
        auto* light =
            engine::SceneObject::Create("Light", &root.transform()).AddComponent<engine::ParticleSystem>();
        // The light does not start by itself, and once played it keeps playing. The skip test
        // depends on both when it asks isPlaying().
        light->main.loop = true;
        light->main.playOnAwake = false;
        auto& land = engine::SceneObject::Create("Land", &root.transform());
        auto* landing = land.AddComponent<BagDropOnGroundFX>();
        landing->bagShadowTransform(engine::Ref<engine::Transform>(&shadow.transform()));
        // Makes a mark under the bag and returns its transform. Start lies 10 units above End,
        // while the three camera marks share one place at the origin.
        auto point = [&root](const char* name, engine::Vector3 position) {
            engine::SceneObject& mark = engine::SceneObject::Create(name, &root.transform());
            mark.transform().position(position);
            return engine::Ref<engine::Transform>(&mark.transform());
        };
        // The fields belong to AbstractPack, so that class and not Bag is given to SetField. Names
        // are matched as strings, so a renamed field shows up when the tests run, not when they
        // compile.
        SetField<AbstractPack>(*bagPrefab, "packModel", engine::Ref<engine::Transform>(&model.transform()));
        SetField<AbstractPack>(*bagPrefab, "packDropOnGroundFX", engine::Ref<engine::Behaviour>(landing));
        SetField<AbstractPack>(*bagPrefab, "packShadow", engine::Ref<engine::SceneObject>(&shadow));
        SetField<AbstractPack>(*bagPrefab, "startDropPoint", point("Start", {0, 10, 0}));
        SetField<AbstractPack>(*bagPrefab, "endDropPoint", point("End", {0, 0, 0}));
        SetField<AbstractPack>(*bagPrefab, "startCamDropRot", point("CamStart", {}));
        SetField<AbstractPack>(*bagPrefab, "endCamDropRot", point("CamEnd", {}));
        SetField<AbstractPack>(*bagPrefab, "packCenterCamRot", point("CamCenter", {}));
        SetField<AbstractPack>(*bagPrefab, "lightFX", engine::Ref<engine::ParticleSystem>(light));
        SetField<AbstractPack>(*bagPrefab, "packAnimator", engine::Ref<engine::Animator>(animator));
    }

    CardController& CardView(const std::string& name, engine::Transform* parent) {
        // Serves the single card template and each summary cell, so both have the same parts: two
        // texts in adapters that are told they hold RichText, and a background image on the view's
        // own object.
        auto& rect = UiObject(name, parent);
        auto* view = rect.sceneObject().AddComponent<CardController>();
        engine::RichText* titleText = Text("Title", &rect);
        engine::RichText* quantity = Text("Quantity", &rect);
        view->titleText() =
            Tessarine::GUI::TextAdapter(Tessarine::GUI::TextAdapter::TextType::RichText, titleText);
        view->cardQuantityText() =
            Tessarine::GUI::TextAdapter(Tessarine::GUI::TextAdapter::TextType::RichText, quantity);
        view->backgroundImage(engine::Ref<engine::Image>(rect.sceneObject().AddComponent<engine::Image>()));
        return *view;
    }

    void BuildViewPrefabs(size_t summaryViews) {
        // The inactive root must exist by now. Instances carry the names given here with (Clone)
        // added, which is how a test recognises LegendaryExplosion(Clone).
        engine::Transform* parent = &prefabs->transform();
        cardFX = UiObject("CardFX", parent).sceneObject().AddComponent<engine::ParticleSystem>();
        for (const char* name : {"Explosion", "EpicExplosion", "LegendaryExplosion", "Grow"})
            explosions.push_back(UiObject(name, parent).sceneObject().AddComponent<engine::ParticleSystem>());
        cardPrefab = &CardView("Card", parent);
        auto& summaryRect = UiObject("Summary", parent);
        summaryPrefab = summaryRect.sceneObject().AddComponent<SummaryUI>();
        summaryRect.sceneObject().AddComponent<UnpackTest::ActiveVisibility>();
        // The list takes the object that carries the visibility component, not the component
        // itself. As this is the summary's own object, showing it activates the grid and cells
        // along with it.
        summaryPrefab->visibilityControllers().emplace_back(&summaryRect.sceneObject());
        auto& grid = UiObject("Grid", &summaryRect);
        auto* layout = grid.sceneObject().AddComponent<ScaleGridLayoutGroup>();
        layout->spacing = engine::Vector2(100.0f, 120.0f);
        SetField<SummaryUI>(*summaryPrefab, "scaleGridLayoutGroup",
                            engine::Ref<ScaleGridLayoutGroup>(layout));
        // Scale by column count: 1 column gives 1, 3 give 0.75 and 5 give 0.5.
        summaryPrefab->cellScaleAnimationCurve() = engine::AnimationCurve::Linear(1, 1, 5, 0.5f);
        // The number of cells caps what the summary can show: with 3 cells and 5 groups, 2 groups
        // stay out.
        for (size_t i = 0; i < summaryViews; ++i)
            summaryPrefab->cardControllers().emplace_back(&CardView("Cell" + std::to_string(i), &grid));
        tapToContinue = &engine::SceneObject::Create("TapToContinue", parent);
        auto& offerRect = UiObject("Offer", parent);
        offerPrefab = offerRect.sceneObject().AddComponent<OfferNewBagUI>();
        offerRect.sceneObject().AddComponent<UnpackTest::ActiveVisibility>();
        offerPrefab->visibilityControllers().emplace_back(&offerRect.sceneObject());
        // No location is set on this button; the watched-video test expects the one that came with
        // the offer.
        auto* rv = UiObject("Watch", &offerRect)
                       .sceneObject()
                       .AddComponent<Corvane::Monetization::RVButtonBehavior>();
        // The decline test finds this button by its type, so another engine::Button placed ahead
        // of it in the offer would be pressed instead.
        auto* noThanks = UiObject("NoThanks", &offerRect).sceneObject().AddComponent<engine::Button>();
        SetField<OfferNewBagUI>(*offerPrefab, "rvButton",
                                engine::Ref<Corvane::Monetization::RVButtonBehavior>(rv));
        SetField<OfferNewBagUI>(*offerPrefab, "noThanksButton", engine::Ref<engine::Button>(noThanks));
    }

    // Filled by BuildViewPrefabs and read by BuildMachine, so the templates have to be built
    // first.
    engine::ParticleSystem* cardFX = nullptr;
    std::vector<engine::ParticleSystem*> explosions;
    engine::SceneObject* tapToContinue = nullptr;
};

} // namespace unpack_test
