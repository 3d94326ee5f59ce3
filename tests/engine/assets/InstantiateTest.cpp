/*
 * Checks that instantiating a template or a live tree gives an independent copy, whose references
 * and wired events point at its own parts, while links to anything outside the copied tree are
 * kept. Before each test the fixture loads a currency asset and an enemy template from text and
 * then clears the hook log, so a test can compare the whole log. Tests make copies from that
 * template, often copy a copy, and then fire events to see which counter answers. They reach the
 * second child through HeadCounter, so the order of the children in the template text matters. The
 * remaining tests cover parents and placement, delayed copies, error texts and writing a tree back
 * to text.
 */
#include "tests/support/ContentTypesTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTreeWriter.h"
#include "engine/assets/Resources.h"
#include "engine/object/Destroy.h"
#include "engine/object/Transform.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace ContentTest;
using engine::AssetDatabase;
using engine::ObjectTemplate;
using engine::SceneObject;

namespace {

// A root with two children; the root's counter refers to the second child's counter ($ref), to
// the first child object, to an asset outside the template, and wires its click to the child.
const char* k_EnemyTemplate = R"({"object": {
    "name": "Enemy", "tag": "Player", "layer": 3,
    "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
    "components": [{"type": "Counter", "id": "rootCounter", "fields": {
        "m_Count": 1, "m_Label": "root",
        "m_Buddy": {"$ref": "childCounter"},
        "m_Target": {"$ref": "arm"},
        "m_Currency": {"$asset": "Gold"},
        "m_OnClick": [{"target": {"$ref": "childCounter"}, "method": "Add", "args": [3]},
                      {"target": {"$ref": "rootCounter"}, "method": "Say", "args": ["hi"]}],
        "m_OnValue": [{"target": {"$ref": "childCounter"}, "method": "Add"},
                      {"target": {"$ref": "childCounter"}, "method": "Add", "args": [100]}]}}],
    "children": [
        {"name": "Arm", "id": "arm", "active": false},
        {"name": "Head", "components": [{"type": "Counter", "id": "childCounter", "enabled": false,
                                          "fields": {"m_Label": "head", "m_Buddy": {"$ref": "rootCounter"}}}]}
    ]}})";

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallContent("/nonexistent");
        RegisterContentTestTypes();
        const auto report = AssetDatabase::LoadFiles({
            {"Gold.asset.json", R"({"type": "CurrencySO", "fields": {"m_Key": "gold"}})"},
            {"resources/Enemy.template.json", k_EnemyTemplate},
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // m_Template without checking it for null.
        ASSERT_TRUE(report.ok()) << report.errors.front();
        // The name is relative to the resources folder and has no extension: "Enemy" finds
        // resources/Enemy.template.json.
        m_Template = engine::Resources::Load<ObjectTemplate>("Enemy");
        ASSERT_NE(m_Template, nullptr);
        // Loading the currency runs hooks that write to the same log, so it is cleared after the
        // load, not before.
        Log().clear();
    }
    engine::testing::World m_World;
    ObjectTemplate* m_Template = nullptr;
};

// Works on an Enemy and on copies of one. Nothing is checked: the root must have a second child
// with a Counter.
Counter& HeadCounter(SceneObject& root) {
    return *root.transform().GetChild(1).sceneObject().GetComponent<Counter>();
}

} // namespace

TEST_F(InstantiateTest, TemplateCopyHasFieldsRemappedReferencesAndRunsHooksAfterBuilding) {
    SceneObject& root = engine::Instantiate(*m_Template);
    EXPECT_EQ(root.name(), "Enemy(Clone)");
    EXPECT_EQ(root.tag(), "Player");
    EXPECT_EQ(root.layer(), 3);
    EXPECT_EQ(root.transform().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(root.transform().localScale(), engine::Vector3(2, 2, 2));
    ASSERT_EQ(root.transform().childCount(), 2);
    SceneObject& arm = root.transform().GetChild(0).sceneObject();
    EXPECT_EQ(arm.name(), "Arm");
    EXPECT_FALSE(arm.activeSelf());
    auto* counter = root.GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    Counter& head = HeadCounter(root);
    EXPECT_EQ(counter->m_Count, 1);
    // The two counters refer to each other, so neither reference could be filled in if the objects
    // were built and finished strictly one after the other.
    EXPECT_EQ(counter->m_Buddy.get(), &head);
    EXPECT_EQ(head.m_Buddy.get(), counter);
    EXPECT_EQ(counter->m_Target.get(), &arm);
    EXPECT_EQ(counter->m_Currency.get(), AssetDatabase::Load<CurrencySO>("Gold"));
    EXPECT_FALSE(head.enabled());
    // Awake of the root already sees its buddy (fields are set before any hook); the disabled
    // child is awoken but not enabled.
    EXPECT_EQ(Log(), (std::vector<std::string>{"awake Enemy(Clone) buddy=Head", "onenable Enemy(Clone)",
                                               "awake Head buddy=Enemy(Clone)"}));
}

TEST_F(InstantiateTest, WiredListenersCallTheCopiesWithTheirArguments) {
    SceneObject& root = engine::Instantiate(*m_Template);
    auto* counter = root.GetComponent<Counter>();
    ASSERT_EQ(counter->m_OnClick.PersistentListenerCount(), 2u);
    // The first listener adds 3 to the head's counter, and the second calls Say on the root's own.
    // The head's counter is disabled, which does not stop a wired call.
    counter->m_OnClick.Invoke();
    EXPECT_EQ(HeadCounter(root).calls, (std::vector<std::string>{"Add 3"}));
    EXPECT_EQ(HeadCounter(root).m_Count, 3);
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"Say hi"}));
}

TEST_F(InstantiateTest, ListenersWithoutArgumentsTakeTheEventsOwn) {
    SceneObject& root = engine::Instantiate(*m_Template);
    // The first listener has no "args" and takes the 5 from the event. The second has its own
    // argument, 100, which replaces the event's value. They run in the order of the template.
    root.GetComponent<Counter>()->m_OnValue.Invoke(5);
    EXPECT_EQ(HeadCounter(root).calls, (std::vector<std::string>{"Add 5", "Add 100"}));
    // Copies a live object this time, so the difference between "no arguments" and "own arguments"
    // has to survive that path as well.
    SceneObject& copy = engine::Instantiate(root);
    copy.GetComponent<Counter>()->m_OnValue.Invoke(7);
    EXPECT_EQ(HeadCounter(copy).calls, (std::vector<std::string>{"Add 7", "Add 100"}));
}

TEST_F(InstantiateTest, WiringOfDestroyedCopiesDoesNotPileUp) {
    for (int i = 0; i < 2000; ++i) {
        engine::DestroyImmediate(engine::Instantiate(*m_Template));
    }
    // A table that kept the wiring of each destroyed copy would have grown with all 2000 of them.
    // The bound is loose, so the test does not depend on exactly when old entries go.
    EXPECT_LT(engine::detail::WiredTable<>::Map().size(), 600u);
    // Clearing out old wiring must not touch that of a copy that is still alive.
    SceneObject& alive = engine::Instantiate(*m_Template);
    alive.GetComponent<Counter>()->m_OnClick.Invoke();
    EXPECT_EQ(HeadCounter(alive).m_Count, 3);
}

TEST_F(InstantiateTest, LiveTreeCopyRemapsInsideReferencesKeepsOutsideOnesAndRewiresListeners) {
    SceneObject& first = engine::Instantiate(*m_Template);
    SceneObject& outsider = SceneObject::Create("Outsider");
    auto* outsiderCounter = outsider.AddComponent<Counter>();
    // Replaces the reference to Arm, which lies inside the tree, with one to an object outside it,
    // so that the copy below has both kinds to deal with.
    first.GetComponent<Counter>()->m_Target = engine::Ref<SceneObject>(outsider);
    // Differs from what the template gives, so the copy can only get 42 from the live object.
    HeadCounter(first).m_Count = 42;
    Log().clear();

    SceneObject& second = engine::Instantiate(first);
    EXPECT_EQ(second.name(), "Enemy(Clone)(Clone)");
    auto* counter = second.GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    Counter& head = HeadCounter(second);
    EXPECT_NE(&head, &HeadCounter(first));
    EXPECT_EQ(head.m_Count, 42);
    EXPECT_EQ(counter->m_Buddy.get(), &head);
    EXPECT_EQ(head.m_Buddy.get(), counter);
    EXPECT_EQ(counter->m_Target.get(), &outsider) << "outside the copied tree: kept";
    EXPECT_EQ(counter->m_Currency.get(), first.GetComponent<Counter>()->m_Currency.get());
    EXPECT_FALSE(head.enabled());
    EXPECT_FALSE(second.transform().GetChild(0).sceneObject().activeSelf());
    counter->m_OnClick.Invoke();
    EXPECT_EQ(head.calls, (std::vector<std::string>{"Add 3"}));
    EXPECT_TRUE(HeadCounter(first).calls.empty());
    // Only the root's name gets "(Clone)" added. Head keeps its name but sees its buddy under the
    // new one.
    EXPECT_EQ(Log(), (std::vector<std::string>{"awake Enemy(Clone)(Clone) buddy=Head",
                                               "onenable Enemy(Clone)(Clone)",
                                               "awake Head buddy=Enemy(Clone)(Clone)"}));
    (void)outsiderCounter;
}

TEST_F(InstantiateTest, ComponentCopyReturnsTheMatchingComponent) {
    SceneObject& root = engine::Instantiate(*m_Template);
    Counter& head = HeadCounter(root);
    // Copying a component copies the object it sits on and returns the same component of the new
    // object. Only Head is copied here, so the root's counter is outside and the buddy still
    // points at the original.
    Counter& copy = engine::Instantiate(head);
    EXPECT_EQ(copy.sceneObject().name(), "Head(Clone)");
    EXPECT_EQ(copy.m_Label, "head");
    EXPECT_EQ(copy.m_Buddy.get(), root.GetComponent<Counter>()) << "the buddy is outside the copied object";
    // For a template, the component returned is the one on the root, labelled "root", and not the
    // one on Head.
    EXPECT_EQ(engine::Instantiate<Counter>(*m_Template)->m_Label, "root");
}

TEST_F(InstantiateTest, ParentAndPlacementOverloads) {
    SceneObject& holder = SceneObject::Create("Holder");
    holder.transform().position(engine::Vector3(10, 0, 0));
    // Without a third argument the template's position is taken as local, so this copy stands at
    // (11, 2, 3) in the world.
    SceneObject& local = engine::Instantiate(*m_Template, &holder.transform());
    EXPECT_EQ(local.transform().parent(), &holder.transform());
    EXPECT_EQ(local.transform().localPosition(), engine::Vector3(1, 2, 3));
    // Here the template's position is kept as a world position, so under a holder at x = 10 the
    // local x becomes -9.
    SceneObject& world = engine::Instantiate(*m_Template, &holder.transform(), true);
    EXPECT_EQ(world.transform().position(), engine::Vector3(1, 2, 3));
    const auto rotation = engine::Quaternion::Euler(0, 90, 0);
    // A position and rotation given in the call are world values, even with a parent.
    SceneObject& placed =
        engine::Instantiate(*m_Template, engine::Vector3(5, 5, 5), rotation, &holder.transform());
    EXPECT_EQ(placed.transform().parent(), &holder.transform());
    EXPECT_LT((placed.transform().position() - engine::Vector3(5, 5, 5)).magnitude(), 1e-4f);
    SceneObject& copied =
        engine::Instantiate(placed, engine::Vector3(0, 1, 0), engine::Quaternion::identity());
    // A copy made with a placement but no parent goes to the top of the scene, although its
    // original has a parent.
    EXPECT_EQ(copied.transform().parent(), nullptr);
    EXPECT_LT((copied.transform().position() - engine::Vector3(0, 1, 0)).magnitude(), 1e-4f);
}

TEST_F(InstantiateTest, ACopyMadeUnderItsOwnOriginalCopiesTheOriginalOnly) {
    SceneObject& original = SceneObject::Create("Layer");
    SceneObject::Create("Badge", &original.transform());
    // The new copy becomes a child of the tree that is being copied. If the children were read
    // after it was attached, the copy would contain itself.
    SceneObject& copy = engine::Instantiate(original, &original.transform());
    EXPECT_EQ(copy.transform().parent(), &original.transform());
    ASSERT_EQ(original.transform().childCount(), 2);
    EXPECT_EQ(&original.transform().GetChild(1), &copy.transform());
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copy.transform().GetChild(0).name(), "Badge");
    EXPECT_EQ(copy.transform().GetChild(0).childCount(), 0);
    SceneObject& placed = engine::Instantiate(copy, engine::Vector3(1, 0, 0), engine::Quaternion::identity(),
                                              &copy.transform());
    EXPECT_EQ(placed.transform().childCount(), 1);
    // Badge and the placed copy. The placed copy holds just a Badge, because it was not yet a
    // child when its source was read.
    EXPECT_EQ(copy.transform().childCount(), 2);
}

TEST_F(InstantiateTest, AsyncCopiesCompleteOnALaterFrameInOrder) {
    auto operation = engine::InstantiateAsync(*m_Template, 3);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(Log().empty()) << "nothing is made inside the call";
    m_World.Step();
    ASSERT_TRUE(operation->isDone());
    ASSERT_EQ(operation->Result().size(), 3u);
    for (const auto& copy : operation->Result()) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->name(), "Enemy(Clone)");
    }
    EXPECT_NE(operation->Result()[0].get(), operation->Result()[1].get());
    // Each copy logs three entries: awake and onenable for the root, and awake for the disabled
    // Head.
    EXPECT_EQ(Log().size(), 9u);
}

TEST_F(InstantiateTest, TemplateErrorsNameFileAndPath) {
    struct Case {
        const char* object;
        const char* error;
    };
    // The cases give the object only; the loop wraps it in a template file. CurrencySO is a
    // registered type but not a component, so it gets a different error from the unknown type
    // 'Nope'.
    const Case cases[] = {
        {R"({"components": [{"type": "Nope"}]})",
         "t/Bad.template.json: $.object.components[0].type: unknown type 'Nope'"},
        {R"({"components": [{"type": "CurrencySO"}]})",
         "t/Bad.template.json: $.object.components[0].type: 'CurrencySO' is not a component type content can "
         "add"},
        {R"({"children": [{"components": [{"type": "Counter", "fields": {"m_Nope": 1}}]}]})",
         "t/Bad.template.json: $.object.children[0].components[0].fields.m_Nope: unknown field 'm_Nope' of "
         "Counter"},
        {R"({"components": [{"type": "Counter", "fields": {"m_Count": []}}]})",
         "t/Bad.template.json: $.object.components[0].fields.m_Count: expected an integer, found an array"},
        {R"({"components": [{"type": "Counter", "fields": {"m_Buddy": {"$ref": "x"}}}]})",
         "t/Bad.template.json: $.object.components[0].fields.m_Buddy.$ref: no object with id 'x' in this "
         "file"},
        {R"({"components": [{"type": "Counter", "fields": {"m_OnClick": [{"target": {"$asset": "Gold"},
        "method": "Add"}]}}]})",
         "t/Bad.template.json: $.object.components[0].fields.m_OnClick[0]: CurrencySO has no method 'Add' "
         "content may wire"},
        {R"({"id": "a", "children": [{"id": "a"}]})",
         "t/Bad.template.json: $.object.children[0].id: the id 'a' is used twice in this file"},
        {R"({"layer": 40})", "t/Bad.template.json: $.object.layer: a layer is 0 to 31"},
    };
    for (const auto& c : cases) {
        const auto report = AssetDatabase::LoadFiles(
            {{"t/Bad.template.json", std::string(R"({"object": )") + c.object + "}"}});
        ASSERT_EQ(report.errors.size(), 1u) << c.object;
        EXPECT_EQ(report.errors[0], c.error);
        // A file that failed leaves nothing at its path, which is also why the next case can use
        // t/Bad again.
        EXPECT_EQ(AssetDatabase::Find("t/Bad"), nullptr);
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0) << "trial builds leave nothing behind";
}

TEST_F(InstantiateTest, WrittenTreesReadBackAsTemplates) {
    SceneObject& original = engine::Instantiate(*m_Template);
    // Changed after the copy was made, so the value read back shows that the live state was
    // written and not the template's.
    HeadCounter(original).m_Count = 9;
    const engine::Json written = engine::ObjectTreeWriter::WriteTemplate(original);
    const auto report = AssetDatabase::LoadFiles({{"Written.template.json", written.dump(2)}});
    ASSERT_TRUE(report.ok()) << report.errors.front() << "\n" << written.dump(2);
    SceneObject& copy = engine::Instantiate(*AssetDatabase::Load<ObjectTemplate>("Written"));
    // The written name is already "Enemy(Clone)", and instantiating adds a second suffix.
    EXPECT_EQ(copy.name(), "Enemy(Clone)(Clone)");
    auto* counter = copy.GetComponent<Counter>();
    Counter& head = HeadCounter(copy);
    EXPECT_EQ(head.m_Count, 9);
    EXPECT_FALSE(head.enabled());
    EXPECT_EQ(counter->m_Buddy.get(), &head);
    EXPECT_EQ(counter->m_Target.get(), &copy.transform().GetChild(0).sceneObject());
    EXPECT_EQ(counter->m_Currency.get(), AssetDatabase::Load<CurrencySO>("Gold"));
    EXPECT_EQ(copy.transform().localPosition(), engine::Vector3(1, 2, 3));
    counter->m_OnClick.Invoke();
    counter->m_OnValue.Invoke(4);
    EXPECT_EQ(head.calls, (std::vector<std::string>{"Add 3", "Add 4", "Add 100"}));
    // A listener without arguments must be written without the key, since that is what makes it
    // take the event's value; the "Add 4" above depends on it.
    EXPECT_EQ(written["object"]["components"][0]["fields"]["m_OnValue"][0].contains("args"), false);
}
