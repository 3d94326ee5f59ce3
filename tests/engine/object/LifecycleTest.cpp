/*
 * Pins down when and in what order the engine calls a behaviour's hooks: on creation, activation,
 * enabling, each frame, destruction and quit. Test behaviours append "<object>.<hook>" to one
 * global list, and each test acts on the world, then compares what Take returns with the exact
 * sequence expected. Take also empties the list, so a bare call to it throws away the setup's
 * hooks. Per-frame hooks and deferred destroys need world.Step(), while activation, enabling and
 * DestroyImmediate run their hooks inside the call.
 */
#include "engine/object/Lifecycle.h"
#include "engine/object/Behaviour.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Destroy.h"
#include "engine/object/FindObjects.h"
#include "engine/player/Application.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the behaviours here, so the order across different objects is visible in one list.
std::vector<std::string> g_Calls;

// Records every hook but FixedUpdate as "<object>.<hook>".
class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // Components on the same object record the same prefix, since name() is the object's name.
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

// Hands over the recorded calls and leaves the list empty. A moved-from vector has no guaranteed
// content, hence the explicit clear.
std::vector<std::string> Take() {
    std::vector<std::string> calls = std::move(g_Calls);
    g_Calls.clear();
    return calls;
}

using Calls = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    // The list is global and outlives a test, so leftovers from an earlier one must go. The world
    // member is already built at this point.
    void SetUp() override { g_Calls.clear(); }
    engine::testing::World world;
};

} // namespace

TEST_F(Lifecycle, AddToActiveObjectRunsAwakeAndOnEnableAtOnceThenStartBeforeFirstUpdate) {
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
    world.Step();
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Update", "A.LateUpdate"}));
}

// Awake depends on the object being active and ignores the enabled flag; OnEnable and Start need
// both. Start is therefore held back over a whole frame and comes in the first frame after
// enabling.
TEST_F(Lifecycle, InactiveObjectGetsAwakeOnlyWhenActivatedAndAwakeRunsEvenWhenDisabled) {
    SceneObject& a = SceneObject::Create("A");
    a.SetActive(false);
    Recorder* r = a.AddComponent<Recorder>();
    r->enabled(false);
    world.Step();
    EXPECT_EQ(Take(), Calls{});
    a.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"A.Awake"}));
    world.Step();
    EXPECT_EQ(Take(), Calls{}) << "no Start while disabled";
    r->enabled(true);
    EXPECT_EQ(Take(), (Calls{"A.OnEnable"}));
    world.Step();
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DisableAndEnableRunHooksAgainButStartOnlyOnce) {
    Recorder* r = SceneObject::Create("A").AddComponent<Recorder>();
    world.Step();
    Take();
    r->enabled(false);
    // A frame while disabled, which must add nothing between OnDisable and OnEnable.
    world.Step();
    r->enabled(true);
    world.Step();
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
}

// The child's own flag stays true while its effective state follows the parent, so reactivating
// the parent is enough to bring it back. The parent comes before the child in both directions.
TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivatingDoesNotAwakeAgain) {
    SceneObject& parent = SceneObject::Create("P");
    SceneObject& child = SceneObject::Create("C", &parent.transform());
    parent.AddComponent<Quiet>();
    child.AddComponent<Quiet>();
    Take();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<Quiet>();
    Take();
    // Moving under an inactive parent changes the effective state just as SetActive would. Moving
    // back to the top level restores it, without a second Awake.
    a.transform().SetParent(&hidden.transform());
    a.transform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "A.OnEnable"}));
}

// While a CreationBatch is open, hooks are held back, and its destructor at the closing brace lets
// them run. Finder is the first component of the root, so its Awake comes before that of any
// Quiet.
TEST_F(Lifecycle, CreationBatchRunsHooksAfterTheWholeTreeIsBuiltInHierarchyOrder) {
    struct Finder : Behaviour {
        void Awake() override {
            g_Calls.push_back(name() + ".Awake");
            // The child exists already, though its own Awake has not run.
            found = GetComponentInChildren<Quiet>(true) != nullptr ? "found" : "missing";
        }
        std::string found;
    };
    // Declared outside the block because its result exists only after the batch has closed.
    Finder* finder = nullptr;
    {
        engine::detail::CreationBatch batch;
        SceneObject& root = SceneObject::Create("Root");
        finder = root.AddComponent<Finder>();
        root.AddComponent<Quiet>();
        SceneObject& child = SceneObject::Create("Child", &root.transform());
        child.AddComponent<Quiet>();
        SceneObject& sibling = SceneObject::Create("Sibling");
        sibling.AddComponent<Quiet>();
        EXPECT_EQ(Take(), Calls{}) << "no hook runs while the batch is open";
    }
    EXPECT_EQ(finder->found, "found");
    // "Root.Awake" appears twice, once from Finder and once from Quiet; Finder records no
    // OnEnable. Child.Awake follows Root.OnEnable, so the hooks are not run as one pass of Awake
    // and then one of OnEnable.
    EXPECT_EQ(Take(), (Calls{"Root.Awake", "Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable",
                             "Sibling.Awake", "Sibling.OnEnable"}));
}

TEST_F(Lifecycle, BehaviourCreatedDuringAFrameStartsAtTheNextFramesUpdatePhase) {
    struct Spawner : Behaviour {
        void Update() override {
            // Without the flag a new B would be created in each frame and blur the second list.
            if (!spawned) {
                spawned = true;
                SceneObject::Create("B").AddComponent<Recorder>();
            }
        }
        bool spawned = false;
    };
    SceneObject::Create("A").AddComponent<Spawner>();
    world.Step();
    // B is created in the middle of the update phase. It gets Awake and OnEnable at once but no
    // LateUpdate in that frame, although the late phase is still to come.
    EXPECT_EQ(Take(), (Calls{"B.Awake", "B.OnEnable"})) << "no per-frame hook before Start";
    world.Step();
    EXPECT_EQ(Take(), (Calls{"B.Start", "B.Update", "B.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    struct SelfDestroyer : Behaviour {
        void Update() override {
            g_Calls.push_back("Update");
            Destroy(sceneObject());
        }
        void LateUpdate() override {
            // Shows that the object still counts as alive later in the frame in which Destroy was
            // called.
            g_Calls.push_back(IsAlive() ? "LateUpdate(alive)" : "LateUpdate(dead)");
        }
        void OnDisable() override { g_Calls.push_back("OnDisable"); }
        void OnDestroy() override { g_Calls.push_back("OnDestroy"); }
    };
    // The Ref can be asked after the object has ended, where a plain pointer could not.
    Ref<SelfDestroyer> ref = SceneObject::Create("A").AddComponent<SelfDestroyer>();
    world.Step();
    EXPECT_EQ(Take(), (Calls{"Update", "LateUpdate(alive)", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(ref);
    // The reference is dead here, and the second Destroy neither logs a hook nor runs one in the
    // next frame.
    Destroy(ref); // twice: harmless
    world.Step();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledSeconds) {
    SceneObject& a = SceneObject::Create("A");
    Ref<Quiet> ref = a.AddComponent<Quiet>();
    Take();
    Destroy(a, 0.5f);
    world.Step(29); // t = 29/60 < 0.5
    EXPECT_TRUE(ref);
    // The 30th frame brings the time to 30/60 = 0.5 s, which reaches the delay.
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateEndsInsideTheCall) {
    SceneObject& a = SceneObject::Create("A");
    Ref<SceneObject> ref = a;
    a.AddComponent<Quiet>();
    Take();
    // No Step follows: hooks have run and the reference is dead as soon as the call returns.
    DestroyImmediate(a);
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
}

// The end goes in passes: OnDisable over the active part of the tree, then OnDestroy over what was
// awake at some time, and only then do the objects die. A parent's OnDestroy can therefore still
// use its children.
TEST_F(Lifecycle, DestroyingASubtreeRunsAllEndHooksBeforeAnyObjectIsFreed) {
    struct Owner : Behaviour {
        void OnDisable() override { g_Calls.push_back("P.OnDisable"); }
        void OnDestroy() override {
            // Ref turns false once its object has ended, so this records whether the child was
            // still there when the parent's hook ran.
            g_Calls.push_back(std::string("P.OnDestroy child ") + (child ? "alive" : "dead"));
        }
        Ref<SceneObject> child;
    };
    SceneObject& parent = SceneObject::Create("P");
    SceneObject& child = SceneObject::Create("C", &parent.transform());
    SceneObject& inactive = SceneObject::Create("Never", &parent.transform());
    SceneObject& asleep = SceneObject::Create("Asleep", &parent.transform());
    // The order of SetActive and AddComponent makes the difference between the two. "Never" is
    // inactive before it gets its Quiet, so Awake never runs. "Asleep" gets its Quiet while
    // active, so it has been awake and has already had its OnDisable.
    inactive.SetActive(false);
    inactive.AddComponent<Quiet>();
    asleep.AddComponent<Quiet>();
    asleep.SetActive(false);
    parent.AddComponent<Owner>()->child = child;
    child.AddComponent<Quiet>();
    Take();
    Destroy(parent);
    world.Step();
    EXPECT_EQ(Take(), (Calls{"P.OnDisable", "C.OnDisable", "P.OnDestroy child alive", "C.OnDestroy",
                             "Asleep.OnDestroy"}))
        << "the never-awoken object gets no end hooks; the deactivated one gets OnDestroy only";
}

TEST_F(Lifecycle, DestroyingAComponentRemovesOnlyThatComponent) {
    SceneObject& a = SceneObject::Create("A");
    Quiet* quiet = a.AddComponent<Quiet>();
    Recorder* recorder = a.AddComponent<Recorder>();
    Take();
    DestroyImmediate(quiet);
    // Both components would record under "A", so exactly two entries mean the Recorder got no end
    // hook.
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(a.GetComponent<Quiet>(), nullptr);
    EXPECT_EQ(a.GetComponent<Recorder>(), recorder);
    // The Transform counts as a component, so Transform and Recorder remain.
    EXPECT_EQ(a.componentCount(), 2);
    // A Transform can't be destroyed on its own; the request is refused with an error in the log.
    Destroy(&a.transform());
    EXPECT_TRUE(world.log().Contains(LogLevel::Error,
                                     "Cannot destroy the Transform of \"A\"; destroy the object instead"));
}

TEST_F(Lifecycle, DisabledBehaviourGetsOnDestroyWithoutOnDisable) {
    SceneObject& a = SceneObject::Create("A");
    // Disabling already ran OnDisable, and Take drops it, so the end must not send it a second
    // time.
    a.AddComponent<Quiet>()->enabled(false);
    Take();
    DestroyImmediate(a);
    EXPECT_EQ(Take(), (Calls{"A.OnDestroy"}));
}

TEST_F(Lifecycle, QuitCallsOnApplicationQuitBeforeTheFinalDestroys) {
    SceneObject::Create("A").AddComponent<Recorder>();
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    Take();
    world.Quit();
    // The hidden object gets no Quit because it is inactive, and no OnDisable because that ran
    // when it was deactivated. It was awake once, so it still gets OnDestroy.
    EXPECT_EQ(Take(), (Calls{"A.Quit", "A.OnDisable", "A.OnDestroy", "Hidden.OnDestroy"}));
}

TEST_F(Lifecycle, FocusAndPauseReachEveryActiveEnabledBehaviour) {
    SceneObject::Create("A").AddComponent<Recorder>();
    SceneObject::Create("B").AddComponent<Recorder>()->enabled(false);
    Take();
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    // B is disabled and records nothing.
    EXPECT_EQ(Take(), (Calls{"A.Focus(false)", "A.Pause(true)", "A.Pause(false)"}));
    // The two pause notices leave the focus state as NotifyFocus set it.
    EXPECT_FALSE(Application::isFocused());
}

namespace {
// Overrides Update in its private section, the way game components often declare hooks.
class PrivateUpdater : public Behaviour {
public:
    int updates = 0;

private:
    // Private access doesn't stop a virtual call, but code that looks for overrides by naming the
    // member from outside would not get at it.
    void Update() override { ++updates; }
};
// Inherits an override from its base.
class InheritedUpdater : public PrivateUpdater {};
} // namespace

// The engine keeps a separate visit list for each frame hook and leaves out behaviours that don't
// override it, so empty hooks cost no call per frame.
TEST_F(Lifecycle, OnlyBehavioursThatOverrideAFrameHookAreVisited) {
    for (int i = 0; i < 3; ++i) {
        SceneObject::Create("R").AddComponent<Recorder>();
        SceneObject::Create("Q").AddComponent<Quiet>();
    }
    PrivateUpdater* hidden = SceneObject::Create("P").AddComponent<PrivateUpdater>();
    InheritedUpdater* inherited = SceneObject::Create("I").AddComponent<InheritedUpdater>();
    world.Step();
    using engine::detail::LifecycleAccess;
    // Three Recorders, one PrivateUpdater and one InheritedUpdater make 5; the Quiet objects are
    // not among them. LateUpdate is overridden by the three Recorders alone, and FixedUpdate by
    // nobody here.
    EXPECT_EQ(LifecycleAccess::visitedCount(engine::detail::k_UpdateHook), 5);
    EXPECT_EQ(LifecycleAccess::visitedCount(engine::detail::k_LateUpdateHook), 3);
    EXPECT_EQ(LifecycleAccess::visitedCount(engine::detail::k_FixedUpdateHook), 0);
    // Being counted is not enough: the counters show that the private and the inherited override
    // were really called.
    EXPECT_EQ(hidden->updates, 1);
    EXPECT_EQ(inherited->updates, 1);
}

TEST_F(Lifecycle, ExceptionsFromHooksAreLoggedWithTheObjectNameAndTheLoopGoesOn) {
    struct Thrower : Behaviour {
        void Update() override {
            // Counted before the throw, so the number tells how often the hook was entered.
            ++updates;
            throw InvalidOperationError("boom");
        }
        int updates = 0;
    };
    struct Counter : Behaviour {
        void Update() override { ++updates; }
        int updates = 0;
    };
    Thrower* thrower = SceneObject::Create("Bad").AddComponent<Thrower>();
    Counter* counter = SceneObject::Create("Good").AddComponent<Counter>();
    world.Step(2);
    // Two updates in two frames: a behaviour that throws is neither disabled nor removed.
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(counter->updates, 2);
    const auto exceptions = world.log().Texts(LogLevel::Exception);
    // One entry for each throw. ASSERT rather than EXPECT, because the lines below index into the
    // list.
    ASSERT_EQ(exceptions.size(), 2u);
    // The entry carries the error type with its message, the object's name in quotes and the name
    // of the hook.
    EXPECT_NE(exceptions[0].find("InvalidOperationError: boom"), std::string::npos);
    EXPECT_NE(exceptions[0].find("\"Bad\""), std::string::npos);
    EXPECT_NE(exceptions[0].find("Update"), std::string::npos);
}

TEST_F(Lifecycle, AddComponentToADestroyedObjectIsALoggedError) {
    SceneObject& a = SceneObject::Create("Gone");
    DestroyImmediate(a);
    // The memory of a destroyed object stays valid until the end of the frame.
    EXPECT_EQ(a.AddComponent<Quiet>(), nullptr);
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error,
        "Cannot add a (anonymous namespace)::Quiet to \"Gone\": the object has been destroyed"));
    EXPECT_EQ(Take(), Calls{});
}

// The set of behaviours visited in a frame doesn't grow during the walk, but each one's state is
// checked again before its call. Enabling takes effect in the next frame, and disabling takes
// effect at once.
TEST_F(Lifecycle, ABehaviourEnabledDuringTheUpdateWalkJoinsAfterItAndOneDisabledIsSkippedAtOnce) {
    struct Toggler : Behaviour {
        void Update() override {
            g_Calls.push_back("Toggler.Update");
            if (wake) wake->enabled(true);
            if (sleep) sleep->enabled(false);
        }
        Behaviour* wake = nullptr;
        Behaviour* sleep = nullptr;
    };
    struct Counted : Behaviour {
        void Update() override { g_Calls.push_back(name() + ".Update"); }
    };
    // Created first, and so visited before the other two. That order is what lets its Update
    // affect them in the same walk.
    Toggler* toggler = SceneObject::Create("T").AddComponent<Toggler>();
    Counted* late = SceneObject::Create("Late").AddComponent<Counted>();
    Counted* skipped = SceneObject::Create("Skipped").AddComponent<Counted>();
    // Gets the first frame out of the way, so that a missing Start can't be the reason for a
    // missing Update below.
    world.Step(); // all three started
    Take();
    late->enabled(false);
    toggler->wake = late;
    toggler->sleep = skipped;
    world.Step();
    // Late was enabled and Skipped disabled by Toggler's Update. Neither is called in this frame.
    EXPECT_EQ(Take(), (Calls{"Toggler.Update"}));
    // Clearing both pointers keeps Toggler from changing anything in the next frame, so that frame
    // shows the settled state.
    toggler->wake = nullptr;
    toggler->sleep = nullptr;
    world.Step();
    EXPECT_EQ(Take(), (Calls{"Toggler.Update", "Late.Update"}));
}

// An object has exactly one Transform. Adding a derived one swaps it in at component index 0 and
// takes over parent, children and local position, so a pointer or reference to the earlier
// Transform must be fetched again afterwards.
TEST_F(Lifecycle, AddingADerivedTransformReplacesTheTransformAndKeepsTheHierarchy) {
    struct PanelTransform : Transform {};
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& object = SceneObject::Create("Object", &parent.transform());
    SceneObject& child = SceneObject::Create("Child", &object.transform());
    object.transform().localPosition({1, 2, 3});
    PanelTransform* rect = object.AddComponent<PanelTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(&object.transform(), rect);
    EXPECT_EQ(&object.GetComponentAt(0), rect);
    EXPECT_EQ(rect->parent(), &parent.transform());
    // The links are stored on both sides: the parent's child list and the child's parent pointer
    // must each name the new Transform.
    EXPECT_EQ(&parent.transform().GetChild(0), rect);
    EXPECT_EQ(child.transform().parent(), rect);
    EXPECT_EQ(rect->localPosition(), (Vector3{1, 2, 3}));
    // A second replacement is turned down with nullptr and one logged error.
    EXPECT_EQ(object.AddComponent<PanelTransform>(), nullptr);
    EXPECT_EQ(world.log().Texts(LogLevel::Error).size(), 1u);
}

TEST_F(Lifecycle, DestroyingANestedSubtreeKeepsHookOrderAndTheSiblingsAround) {
    // A hook that moves an object of the dying tree out to the kept root: it still ends with the tree.
    struct Mover : Behaviour {
        void OnDestroy() override {
            g_Calls.push_back(name() + ".OnDestroy");
            // Runs while the tree is being destroyed, so it changes the hierarchy under the
            // engine's feet.
            if (moved) moved->transform().SetParent(target, false);
        }
        Ref<SceneObject> moved;
        Transform* target = nullptr;
    };
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& before = SceneObject::Create("Before", &root.transform());
    SceneObject& dying = SceneObject::Create("Dying", &root.transform());
    SceneObject& after = SceneObject::Create("After", &root.transform());
    // Filled parent first: C0, C00, C01, C1, C10 and so on, nine objects in the same order as the
    // hooks below.
    std::vector<Ref<SceneObject>> tree;
    for (int i = 0; i < 3; ++i) {
        SceneObject& child = SceneObject::Create("C" + std::to_string(i), &dying.transform());
        child.AddComponent<Quiet>();
        tree.emplace_back(&child);
        for (int j = 0; j < 2; ++j) {
            SceneObject& leaf = SceneObject::Create(child.name() + std::to_string(j), &child.transform());
            leaf.AddComponent<Quiet>();
            tree.emplace_back(&leaf);
        }
    }
    auto* mover = dying.AddComponent<Mover>();
    // A descendant two levels down, whose own OnDestroy has not run yet when Dying's hook moves
    // it.
    mover->moved = Ref<SceneObject>(tree[1].get()); // C00
    mover->target = &root.transform();
    Take();
    Destroy(dying);
    world.Step();
    // Each pass goes depth-first, and the nine OnDisable calls come before the first OnDestroy.
    // C00 keeps its place although it was moved out. Mover records no OnDisable, so Dying shows up
    // in the second pass only.
    EXPECT_EQ(Take(),
              (Calls{"C0.OnDisable", "C00.OnDisable", "C01.OnDisable", "C1.OnDisable", "C10.OnDisable",
                     "C11.OnDisable", "C2.OnDisable", "C20.OnDisable", "C21.OnDisable", "Dying.OnDestroy",
                     "C0.OnDestroy", "C00.OnDestroy", "C01.OnDestroy", "C1.OnDestroy", "C10.OnDestroy",
                     "C11.OnDestroy", "C2.OnDestroy", "C20.OnDestroy", "C21.OnDestroy"}));
    for (const Ref<SceneObject>& object : tree)
        EXPECT_FALSE(object) << "every object of the tree ended";
    // C00 was moved under this root during the destroy and must not be left in its child list; the
    // two kept siblings stay in order.
    ASSERT_EQ(root.transform().childCount(), 2);
    EXPECT_EQ(&root.transform().GetChild(0), &before.transform());
    EXPECT_EQ(&root.transform().GetChild(1), &after.transform());
    // The kept objects' lists hold no ended child: a new child joins after them.
    SceneObject& added = SceneObject::Create("Added", &root.transform());
    EXPECT_EQ(root.transform().GetChild(2).name(), added.name());
}
