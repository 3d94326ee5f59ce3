#include "engine/object/Behaviour.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Destroy.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Lifecycle.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_Calls;

// Records every hook as "<object>.<hook>".
class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { g_Calls.push_back(name() + "." + hook); }
};

// Records only the creation and end hooks (no per-frame hooks).
class Quiet : public Behaviour {
public:
    void Awake() override { g_Calls.push_back(name() + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(name() + ".OnEnable"); }
    void OnDisable() override { g_Calls.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(name() + ".OnDestroy"); }
};

std::vector<std::string> Take() {
    std::vector<std::string> calls = std::move(g_Calls);
    g_Calls.clear();
    return calls;
}

using Calls = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
    engine::testing::World world;
};

} // namespace

TEST_F(Lifecycle, AddToActiveObjectRunsAwakeAndOnEnableAtOnceThenStartBeforeFirstUpdate) {
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
    // Time::fixedDeltaTime 0.02 > 1/60: the first frame has no physics step.
    world.Step();
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Update", "A.LateUpdate"}));
}
