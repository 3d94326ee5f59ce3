#include "core/runtime/Singleton.h"
#include "core/runtime/StackSingleton.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>

using engine::LogLevel;
using engine::SceneObject;

namespace SingletonTest {

class Manager : public Singleton<Manager> {
public:
    void Configure(bool verbose, bool keepAlive, bool duplicateAllow) {
        m_Verbose = verbose;
        m_KeepAlive = keepAlive;
        m_DuplicateAllow = duplicateAllow;
    }
    int setUps = 0;

protected:
    void Awake() override {
        Singleton<Manager>::Awake();
        if (!IsAlive()) return;
        ++setUps;
    }
};

// Reads the manager from its own creation hook.
class EarlyReader : public engine::Behaviour {
public:
    Manager* seen = nullptr;

protected:
    void Awake() override { seen = Manager::Instance(); }
};

class Bar : public StackSingleton<Bar> {};

} // namespace SingletonTest

using namespace SingletonTest;

namespace {

struct Options {
    bool verbose = true;
    bool keepAlive = false;
    bool duplicateAllow = false;
};

// A manager on its own object, configured before its creation hook runs.
Manager* MakeManager(const std::string& name, Options options = {}) {
    engine::detail::CreationBatch batch;
    auto* manager = SceneObject::Create(name).AddComponent<Manager>();
    manager->Configure(options.verbose, options.keepAlive, options.duplicateAllow);
    batch.Commit();
    return manager;
}

} // namespace

TEST(Singleton, NoCopyGivesNoneAndLogsNothing) {
    engine::testing::World world;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(world.log().Entries().empty());
}

TEST(Singleton, FirstCopyRegistersAndKeepAliveMovesItToTheKeepAliveScene) {
    engine::testing::World world;
    Manager* manager = MakeManager("First", {.keepAlive = true});
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_TRUE(manager->sceneObject().scene().isKeepAlive());
    EXPECT_EQ(manager->setUps, 1);
}

TEST(Singleton, InstanceReadBeforeItsOwnCreationHookIsFoundThenTreatedAsFirst) {
    engine::testing::World world;
    engine::detail::CreationBatch batch;
    auto* reader = SceneObject::Create("Reader").AddComponent<EarlyReader>();
    auto* manager = SceneObject::Create("Manager").AddComponent<Manager>();
    manager->Configure(true, true, false);
    batch.Commit();
    EXPECT_EQ(reader->seen, manager);
    EXPECT_TRUE(manager->IsAlive());
    EXPECT_EQ(manager->setUps, 1);
    EXPECT_TRUE(manager->sceneObject().scene().isKeepAlive());
    EXPECT_EQ(Manager::Instance(), manager);
}

// A second copy while duplicates are not allowed: its whole object ends at once; the line is written
// only when the duplicate's own m_Verbose is on.
TEST(Singleton, DuplicateIsDestroyedAtOnceWithAnOptionalLine) {
    for (const bool verbose : {true, false}) {
        engine::testing::World world;
        Manager* first = MakeManager("First", {.verbose = !verbose});
        engine::detail::CreationBatch batch;
        SceneObject& object = SceneObject::Create("Second");
        auto* sibling = object.AddComponent<EarlyReader>();
        auto* second = object.AddComponent<Manager>();
        second->Configure(verbose, true, false);
        engine::Ref<EarlyReader> siblingRef(sibling);
        engine::Ref<Manager> secondRef(second);
        batch.Commit();
        EXPECT_FALSE(secondRef) << verbose;
        EXPECT_FALSE(siblingRef) << verbose;
        EXPECT_EQ(Manager::Instance(), first);
        const bool logged =
            world.log().Contains(LogLevel::Info, "Destroy duplicate singleton SingletonTest::Manager");
        EXPECT_EQ(logged, verbose);
    }
}

TEST(Singleton, DuplicatesAllowedNewestTakesOverAndNoneIsKeptAlive) {
    engine::testing::World world;
    Manager* first = MakeManager("First", {.keepAlive = true, .duplicateAllow = true});
    Manager* second = MakeManager("Second", {.keepAlive = true, .duplicateAllow = true});
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_FALSE(first->sceneObject().scene().isKeepAlive());
    EXPECT_FALSE(second->sceneObject().scene().isKeepAlive());
}

TEST(Singleton, AfterTheRegisteredObjectIsDestroyedTheNextReadLooksAgain) {
    engine::testing::World world;
    Manager* first = MakeManager("First");
    EXPECT_EQ(Manager::Instance(), first);
    engine::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager* later = MakeManager("Later");
    EXPECT_EQ(Manager::Instance(), later);
}

TEST(Singleton, InactiveCopiesAreNotFound) {
    engine::testing::World world;
    SceneObject& object = SceneObject::Create("Hidden");
    object.SetActive(false);
    object.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

// A read that found nothing is not searched again until the scenes change; each way a copy can come into
// view after such a miss must still be seen by the next read. All of it inside one creation batch, so no
// creation hook registers the copy and only the search can find it.
TEST(Singleton, CopyComingIntoViewAfterAMissIsFoundBeforeItsCreationHook) {
    struct Case {
        const char* name;
        Manager* (*bringIntoView)(SceneObject& hidden);
    };
    const Case cases[] = {
        {"added to an active object",
         [](SceneObject&) { return SceneObject::Create("Added").AddComponent<Manager>(); }},
        {"its object activated",
         [](SceneObject& hidden) {
             hidden.SetActive(true);
             return hidden.GetComponent<Manager>();
         }},
        {"its object moved out of an inactive parent",
         [](SceneObject& hidden) {
             SceneObject& child = hidden.transform().GetChild(0).sceneObject();
             child.transform().SetParent(nullptr);
             return child.GetComponent<Manager>();
         }},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        engine::detail::CreationBatch batch;
        SceneObject& hidden = SceneObject::Create("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Manager>();
        SceneObject::Create("Child", &hidden.transform()).AddComponent<Manager>();
        EXPECT_EQ(Manager::Instance(), nullptr) << c.name;
        EXPECT_EQ(Manager::Instance(), nullptr) << c.name;
        Manager* manager = c.bringIntoView(hidden);
        ASSERT_NE(manager, nullptr) << c.name;
        EXPECT_EQ(manager->setUps, 0) << c.name;
        EXPECT_EQ(Manager::Instance(), manager) << c.name;
        batch.Commit();
    }
}

TEST(StackSingleton, OneCopyIsCurrentAndStaysCurrentAfterItsDisable) {
    engine::testing::World world;
    Bar* a = SceneObject::Create("A").AddComponent<Bar>();
    EXPECT_EQ(Bar::Instance(), a);
    a->enabled(false);
    EXPECT_EQ(Bar::Instance(), a);
}

TEST(StackSingleton, LastEnabledWinsAndThePreviousComesBack) {
    engine::testing::World world;
    Bar* a = SceneObject::Create("A").AddComponent<Bar>();
    Bar* b = SceneObject::Create("B").AddComponent<Bar>();
    EXPECT_EQ(Bar::Instance(), b);
    b->enabled(false);
    EXPECT_EQ(Bar::Instance(), a);
}

TEST(StackSingleton, InactivePreviousCopyIsSkippedAndTheNextIsTakenUntested) {
    engine::testing::World world;
    Bar* a = SceneObject::Create("A").AddComponent<Bar>(); // stack: A (pushed by its own enable)
    Bar* b = SceneObject::Create("B").AddComponent<Bar>(); // stack: A, A
    Bar* c = SceneObject::Create("C").AddComponent<Bar>(); // stack: A, A, B
    EXPECT_EQ(Bar::Instance(), c);
    b->sceneObject().SetActive(false); // B disables: pops B, which is inactive, so A is taken untested
    EXPECT_EQ(Bar::Instance(), a);
    (void)c;
}

TEST(StackSingleton, InactivePreviousWithAnEmptiedStackLeavesTheDisabledCopyCurrent) {
    engine::testing::World world;
    Bar* a = SceneObject::Create("A").AddComponent<Bar>(); // stack: A
    a->enabled(false);                                     // pops A: A stays current, stack empty
    Bar* b = SceneObject::Create("B").AddComponent<Bar>(); // stack: A; B current
    EXPECT_EQ(Bar::Instance(), b);
    a->sceneObject().SetActive(false);
    b->enabled(false); // pops A, which is inactive; nothing left, so B stays
    EXPECT_EQ(Bar::Instance(), b);
}
