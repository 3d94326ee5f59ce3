/*
 * Checks that an object marked keep-alive outlives single scene loads and that a later copy of it
 * removes itself. Both test scenes are built by the same function, so loading the second one
 * brings in a rival Manager whose Awake finds the static reference already taken. That reference
 * and the duplicate counter are static, so the fixture resets them before each test.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/Destroy.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Ref.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The shape of a kept-alive manager: registered at creation, found by lookup before that, a second
// copy destroyed at once.
class Manager : public Behaviour {
public:
    static Manager* Instance() {
        // The reference tests false before the first lookup and again once its object is
        // destroyed, so both cases search. A search that finds nothing leaves it null, and the
        // next call tries again.
        if (!s_Instance) {
            s_Instance = FindFirstObjectOfType<Manager>();
        }
        return s_Instance.get();
    }
    void Awake() override {
        // A set reference alone does not mean a duplicate: EarlyReader's lookup may already have
        // stored this very object. Without the second comparison that manager would destroy
        // itself.
        if (s_Instance && s_Instance.get() != this) {
            ++s_Duplicates;
            DestroyImmediate(sceneObject());
            return;
        }
        MarkKeepAlive(sceneObject());
        s_Instance = this;
    }
    int frames = 0;
    void Update() override { ++frames; }

    static Ref<Manager> s_Instance;
    static int s_Duplicates;
};
Ref<Manager> Manager::s_Instance;
int Manager::s_Duplicates = 0;

// Reads the manager in its own Awake, which runs before the manager's in the same load.
class EarlyReader : public Behaviour {
public:
    void Awake() override { seen = Manager::Instance(); }
    Manager* seen = nullptr;
};

void BuildWithManager(Scene) {
    SceneObject::Create("Reader").AddComponent<EarlyReader>();
    SceneObject& manager = SceneObject::Create("Manager");
    manager.AddComponent<Manager>();
    SceneObject::Create("Child", &manager.transform());
}

class KeepAlive : public ::testing::Test {
protected:
    void SetUp() override {
        Manager::s_Instance.reset();
        Manager::s_Duplicates = 0;
        SceneManager::RegisterScene("First", 0, BuildWithManager);
        SceneManager::RegisterScene("Second", 1, BuildWithManager);
    }
    engine::testing::World world;
};

} // namespace

TEST_F(KeepAlive, AKeptManagerSurvivesSingleLoadsAndTheNextScenesCopyIsDestroyedAtCreation) {
    SceneManager::LoadScene("First");
    world.Step();
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FindFirstObjectOfType<EarlyReader>()->seen, first) << "found by lookup before its own Awake";
    EXPECT_TRUE(first->sceneObject().scene().isKeepAlive());
    EXPECT_EQ(first->transform().childCount(), 1) << "the whole object tree is kept";

    SceneManager::LoadScene("Second");
    world.Step(3);
    EXPECT_EQ(Manager::Instance(), first);
    // One for the copy from "Second"; the first manager, though already stored by the reader's
    // lookup, was not counted.
    EXPECT_EQ(Manager::s_Duplicates, 1);
    EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(SceneObject::FindObjectsWithTag("Untagged").size(), 3u) << "Reader, Manager and its Child";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_GT(first->frames, 0) << "the kept manager keeps running";
}

TEST_F(KeepAlive, AfterTheManagerIsDestroyedTheNextReadLooksUpAgain) {
    SceneManager::LoadScene("First");
    world.Step();
    DestroyImmediate(Manager::Instance()->sceneObject());
    // This read searches again instead of returning the destroyed object, and finds no other
    // manager.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_FALSE(Manager::s_Instance);
}
