/*
 * Checks which trigger and collision hooks run, in what order and in which physics step. A
 * recording behaviour writes each hook it receives as a line of text into one global list, and the
 * tests step the world by fixed steps and compare the list with the lines they expect. The list
 * outlives each world, so it must be emptied before a test or table case begins. Further tests
 * cover layer filters, changes that must be noticed in the next step, and objects destroyed,
 * disabled or throwing in the middle of the hooks.
 */
#include "tests/support/PhysicsTestSupport.h"

#include "engine/object/Destroy.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace physics_test;

namespace {

// One list for all recorders, so it also shows the order in which different receivers are told.
std::vector<std::string> g_Events;

// Records every contact hook as "<receiver> <hook> <other>".
class Recorder : public Behaviour {
public:
    // Optional actions that a test runs inside the hook. An empty one is skipped.
    std::function<void(Collider&)> onTriggerEnter;
    std::function<void(const Collision&)> onCollisionEnter;
    // A copy taken on entering, so a test can look at the contact after the hook has returned.
    Collision lastCollision;

protected:
    void OnTriggerEnter(Collider& other) override {
        // Recorded before the action runs, because the action may throw or destroy this very
        // behaviour, and the name has to be read while both objects exist.
        Add("TriggerEnter", other.name());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", other.name()); }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", other.name()); }
    void OnCollisionEnter(const Collision& c) override {
        Add("CollisionEnter", c.collider()->name());
        lastCollision = c;
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c.collider()->name()); }
    void OnCollisionExit(const Collision& c) override {
        // An exit may come without a collider, so the pointer is tested before its name is read.
        Add("CollisionExit", c.collider() ? c.collider()->name() : "?");
    }

private:
    void Add(const char* hook, const std::string& other) {
        g_Events.push_back(name() + " " + hook + " " + other);
    }
};

class ContactTest : public ::testing::Test {
protected:
    void SetUp() override { g_Events.clear(); }

    // Steps one physics step at a time (the world's fixed step is 0.02 s).
    void FixedSteps(int n) {
        // Separate calls and not one call for n steps: each call advances the world by one frame
        // of 0.02 s, which matches one physics step.
        for (int i = 0; i < n; ++i)
            world.Step(1, 0.02);
    }
    // Hands over the events since the last call and starts afresh. The clear is needed because a
    // vector that was moved from is valid but has no promised content.
    static std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(g_Events);
        g_Events.clear();
        return out;
    }

    engine::testing::World world;
};

// A kinematic trigger ball moved through a static box step by step.
TEST_F(ContactTest, TriggerEntersStaysAndExitsOverSteps) {
    // The box reaches 0.5 from the origin and the ball's radius is 0.25, so they overlap while |x|
    // is below 0.75: at -0.6, 0 and 0.6, but not at 2 or 3.
    BoxCollider& box = Box("box", {0, 0, 0}, {1, 1, 1});
    box.sceneObject().AddComponent<Recorder>();
    SphereCollider& ball = Ball("ball", {-3, 0, 0}, 0.25f, 0, true);
    // The body is what makes events possible here: the box has none, and two colliders without
    // bodies make no contacts.
    Body(ball, true);
    ball.sceneObject().AddComponent<Recorder>();

    struct StepCase {
        float x;
        // Written with the ball's line first. The loop below swaps the two when the box has the
        // lower id.
        std::vector<std::string> expected;
    };
    const std::vector<StepCase> steps = {
        {-2.0f, {}},
        {-0.6f, {"ball TriggerEnter box", "box TriggerEnter ball"}},
        {0.0f, {"ball TriggerStay box", "box TriggerStay ball"}},
        {0.6f, {"ball TriggerStay box", "box TriggerStay ball"}},
        {2.0f, {"ball TriggerExit box", "box TriggerExit ball"}},
        {3.0f, {}},
    };
    // The ball's instance id is the higher one, so the box's pair side is first... unless ids say
    // otherwise: order the expectation by id.
    const bool boxFirst = box.GetInstanceID() < ball.GetInstanceID();
    // The cases share one scene and build on each other: a stay is expected only because the step
    // before it entered, so they can't be reordered or run alone.
    for (const StepCase& s : steps) {
        SCOPED_TRACE(s.x);
        ball.transform().position({s.x, 0, 0});
        FixedSteps(1);
        std::vector<std::string> expected = s.expected;
        // Steps without events have nothing to swap, hence the check for two lines.
        if (boxFirst && expected.size() == 2) std::swap(expected[0], expected[1]);
        EXPECT_EQ(Take(), expected);
    }
}

class NoContactHooks : public Behaviour {
protected:
    // Overrides a hook that has nothing to do with contacts, so that overriding just any hook is
    // shown not to count.
    void Update() override {}
};

class OneContactHook : public Behaviour {
protected:
    // Exit alone, to show that a single contact hook is enough, even without an enter.
    void OnCollisionExit(const Collision&) override {}
};

TEST(ContactHooks, OnlyClassesWithAContactHookAreTold) {
    // The answer depends on the class alone, so no world or instance is needed.
    EXPECT_FALSE(detail::HookDetector::HasContactHooks<NoContactHooks>());
    EXPECT_FALSE(detail::HookDetector::HasContactHooks<BoxCollider>());
    EXPECT_FALSE(detail::HookDetector::HasContactHooks<Rigidbody>());
    EXPECT_TRUE(detail::HookDetector::HasContactHooks<OneContactHook>());
    EXPECT_TRUE(detail::HookDetector::HasContactHooks<Recorder>());
}

TEST_F(ContactTest, StaticCollidersAloneMakeNoContacts) {
    // The boxes overlap from x = 0 to 0.5 and b is a trigger, so the missing bodies are the only
    // reason for the silence.
    Box("a", {0, 0, 0}, {1, 1, 1}).sceneObject().AddComponent<Recorder>();
    Box("b", {0.5f, 0, 0}, {1, 1, 1}, 0, true).sceneObject().AddComponent<Recorder>();
    FixedSteps(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, DynamicBodyLandsWithCollisionEnterThenStays) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10}).sceneObject().AddComponent<Recorder>();
    // The ground's top is at y = 0 and the ball's lowest point at 0.1, so it starts clear of the
    // ground and has to fall before the enter.
    SphereCollider& ball = Ball("ball", {0, 0.6f, 0}, 0.5f);
    Body(ball);
    auto* recorder = ball.sceneObject().AddComponent<Recorder>();
    int enters = 0;
    int firstEnter = -1;
    // 60 steps are 1.2 s, while falling 0.1 takes about 0.14 s. The rest of the time would reveal
    // a second enter if the resting contact were lost and found again.
    for (int step = 0; step < 60; ++step) {
        FixedSteps(1);
        for (const std::string& e : Take()) {
            if (e == "ball CollisionEnter ground") {
                ++enters;
                if (firstEnter < 0) firstEnter = step;
            }
        }
    }
    EXPECT_EQ(enters, 1) << "one enter, then stays";
    EXPECT_GE(firstEnter, 0);
    // The loop has emptied the list, so this holds the events of one step with the ball at rest.
    FixedSteps(1);
    const auto last = Take();
    EXPECT_NE(std::find(last.begin(), last.end(), "ball CollisionStay ground"), last.end());
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "rests on the ground";
    const Collision& c = recorder->lastCollision;
    // Asserted and not just expected, since the next line reads contact 0.
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_GT(c.GetContact(0).normal.y, 0.9f) << "normal points from the ground to the ball";
    // The collision was stored at the enter, so this is the speed of landing and not that of the
    // resting ball.
    EXPECT_LT(c.relativeVelocity().y, 0.0f) << "the ball was falling onto the ground";
    EXPECT_EQ(c.thisCollider(), &ball);
}

TEST(PhysicsContacts, LayerMatrixAndExcludeLayersPreventContacts) {
    struct Case {
        const char* name;
        bool ignoreMatrix;
        // Both exclusions are bit masks with one bit for each layer: 1 << 9 stands for the ball's
        // layer and 1 << 8 for the ground's.
        int groundExclude;
        int ballExclude;
        bool contact;
    };
    const std::vector<Case> cases = {
        {"nothing excluded", false, 0, 0, true},
        {"layer matrix", true, 0, 0, false},
        {"ground excludes the ball's layer", false, 1 << 9, 0, false},
        {"ball excludes the ground's layer", false, 0, 1 << 8, false},
        {"unrelated layer excluded", false, 1 << 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so settings and objects of one don't reach the next. The
        // event list is global and is cleared by hand, as there is no fixture here.
        engine::testing::World local;
        g_Events.clear();
        Physics::IgnoreLayerCollision(8, 9, c.ignoreMatrix);
        BoxCollider& ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10}, 8);
        ground.excludeLayers(c.groundExclude);
        SphereCollider& ball = Ball("ball", {0, 0.55f, 0}, 0.5f, 9);
        ball.excludeLayers(c.ballExclude);
        Body(ball);
        ball.sceneObject().AddComponent<Recorder>();
        // Long enough to tell the outcomes apart: a free fall of 0.5 s covers about 1.2, which
        // takes the ball from 0.55 to well below 0, while a ball that touches rests near 0.5.
        local.StepSeconds(0.5);
        const bool touched =
            std::find(g_Events.begin(), g_Events.end(), "ball CollisionEnter ground") != g_Events.end();
        EXPECT_EQ(touched, c.contact);
        EXPECT_EQ(ball.transform().position().y > 0.4f, c.contact) << "falls through when it cannot touch";
    }
}

// Bullet collides no pair that cannot make an event or a response (a solid pair without a dynamic
// body) and recomputes no static collider's bounds in a step: each change must still make its contact
// in the next step. A ball at the origin (dynamic without gravity, or kinematic) and a box that the
// change brings into touch.
TEST(PhysicsContacts, EachChangeMakesItsContactInTheNextStep) {
    // The ball reaches x = 0.5. A box centred at 5 begins at 4.5 and is clear of it, and one
    // centred at 0.9 begins at 0.4 and overlaps it by 0.1.
    static constexpr Vector3 k_Far{5, 0, 0};
    static constexpr Vector3 k_Near{0.9f, 0, 0};
    struct Case {
        const char* name;
        bool kinematicBall;
        Vector3 start; // of the box
        // Sets up the state before the first step, or is null if the plain box will do. The change
        // comes after the world has settled in that state.
        void (*prepare)(BoxCollider& box);
        void (*change)(BoxCollider& box, Rigidbody& ball);
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"static collider moved by code", false, k_Far, nullptr,
         [](BoxCollider& b, Rigidbody&) { b.transform().position(k_Near); }, "ball CollisionEnter box"},
        {"kinematic body moved", false, k_Far, [](BoxCollider& b) { Body(b, true); },
         [](BoxCollider& b, Rigidbody&) { b.transform().position(k_Near); }, "ball CollisionEnter box"},
        {"collider enabled", false, k_Near, [](BoxCollider& b) { b.enabled(false); },
         [](BoxCollider& b, Rigidbody&) { b.enabled(true); }, "ball CollisionEnter box"},
        {"layer changed to one that collides", false, k_Near,
         [](BoxCollider& b) {
             // The pair of layers 0 and 9 stays ignored for the whole case: the contact must come
             // from the box going back to layer 0, not from a change to the matrix.
             Physics::IgnoreLayerCollision(0, 9, true);
             b.sceneObject().layer(9);
         },
         [](BoxCollider& b, Rigidbody&) { b.sceneObject().layer(0); }, "ball CollisionEnter box"},
        {"made a trigger beside a kinematic ball", true, k_Near, nullptr,
         [](BoxCollider& b, Rigidbody&) { b.isTrigger(true); }, "ball TriggerEnter box"},
        {"kinematic ball made dynamic", true, k_Near, nullptr,
         [](BoxCollider&, Rigidbody& ball) { ball.isKinematic(false); }, "ball CollisionEnter box"},
        // Nothing moves in these two: a sync that skips an unchanged world must still read the filters.
        {"trigger's exclusion lifted beside a kinematic ball", true, k_Near,
         [](BoxCollider& b) {
             b.isTrigger(true);
             b.excludeLayers(1 << 0);
         },
         [](BoxCollider& b, Rigidbody&) { b.excludeLayers(0); }, "ball TriggerEnter box"},
        {"kinematic ball's exclusion lifted beside a trigger", true, k_Near,
         [](BoxCollider& b) {
             b.isTrigger(true);
             // The function gets only the box, so it finds the ball by name. The ball and its body
             // must therefore exist before prepare is called.
             SceneObject::Find("ball")->GetComponent<Rigidbody>()->excludeLayers(1 << 0);
         },
         [](BoxCollider&, Rigidbody& ball) { ball.excludeLayers(0); }, "ball TriggerEnter box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World local;
        g_Events.clear();
        SphereCollider& ballCollider = Ball("ball", {0, 0, 0}, 0.5f);
        // Without gravity a dynamic ball stays at the origin, so nothing but the change can start
        // the contact.
        Rigidbody& ball = Body(ballCollider, c.kinematicBall, false);
        ballCollider.sceneObject().AddComponent<Recorder>();
        BoxCollider& box = Box("box", c.start, {1, 1, 1});
        if (c.prepare != nullptr) c.prepare(box);
        local.Step(3, 0.02); // the box enters the Bullet world where it starts
        // Also shows that the starting state is silent by itself, for instance a kinematic ball
        // that already overlaps a solid box without a body.
        EXPECT_TRUE(g_Events.empty()) << "no contact before the change: " << g_Events.size();
        c.change(box, ball);
        local.Step(1, 0.02);
        // Exactly one line after exactly one step: only the ball has a recorder, and a contact
        // that came a step late would leave the list empty.
        EXPECT_EQ(g_Events, (std::vector<std::string>{c.expected}));
    }
}

TEST(PhysicsContacts, DestroyingInsideACallbackIsSafe) {
    struct Case {
        const char* name;
        bool zoneActs;    // the zone's behaviour destroys (it is told first), else the ball's
        bool destroyZone; // what is destroyed
        bool immediate;
        // A deferred destroy leaves the target alive for the rest of the hooks, so both are told.
        // An immediate one by the zone, which is told first, cancels the ball's call, while one by
        // the ball comes too late to take back the zone's.
        std::vector<std::string> expected;
    };
    const std::vector<std::string> both = {"zone TriggerEnter ball", "ball TriggerEnter zone"};
    const std::vector<Case> cases = {
        {"ball destroys itself, deferred", false, false, false, both},
        {"ball destroys itself at once", false, false, true, both},
        {"ball destroys the zone at once", false, true, true, both},
        {"zone destroys the ball at once: the ball is not told",
         true,
         false,
         true,
         {"zone TriggerEnter ball"}},
        {"zone destroys itself at once: the ball is not told", true, true, true, {"zone TriggerEnter ball"}},
        {"zone destroys the ball, deferred", true, false, false, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        g_Events.clear();
        BoxCollider& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
        auto* zoneRecorder = zone.sceneObject().AddComponent<Recorder>();
        SphereCollider& ball = Ball("ball", {0, 0, 0}, 0.25f);
        Body(ball, true);
        auto* ballRecorder = ball.sceneObject().AddComponent<Recorder>();
        // A Ref can still be asked after its object is gone, which the check at the end relies on.
        // A plain reference would dangle by then.
        const Ref<SceneObject> target(c.destroyZone ? &zone.sceneObject() : &ball.sceneObject());
        (c.zoneActs ? zoneRecorder : ballRecorder)->onTriggerEnter = [target,
                                                                      immediate = c.immediate](Collider&) {
            if (immediate)
                DestroyImmediate(*target);
            else
                Destroy(*target);
        };
        // The first step brings the enter and the destruction. The others give a leftover pair the
        // chance to send a stay or an exit, which would then stand in the list.
        world.Step(4, 0.02);
        EXPECT_EQ(g_Events, c.expected) << "no stay or exit reaches or names a destroyed collider";
        EXPECT_FALSE(target) << "destroyed";
        // Zone and ball both cover the origin, so a count of 1 means that the target has left the
        // physics world and the other has not.
        EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).size() == 1u)
            << "the survivor is still in the world";
    }
}

TEST_F(ContactTest, DisablingTheOtherSendsAnExitNextStep) {
    BoxCollider& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    zone.sceneObject().AddComponent<Recorder>();
    // The ball has no recorder, so only what the zone is told appears in the list.
    SphereCollider& ball = Ball("ball", {0, 0, 0}, 0.25f);
    Body(ball, true);
    FixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone TriggerEnter ball"}));
    // Done between steps, so the exit has to come from the next step finding the pair gone.
    ball.sceneObject().SetActive(false);
    FixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone TriggerExit ball"}));
    // The exit is sent once. After it the pair is forgotten, and a further step adds nothing.
    FixedSteps(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, ExceptionInAContactHookIsLoggedAndTheStepGoesOn) {
    BoxCollider& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    auto* first = zone.sceneObject().AddComponent<Recorder>();
    // The recorder adds its line before it calls this, so the hook that throws still shows up in
    // the list.
    first->onTriggerEnter = [](Collider&) { throw std::runtime_error("boom"); };
    // A second recorder on the same object: its call for the same contact must still come after
    // the first has thrown.
    zone.sceneObject().AddComponent<Recorder>();
    SphereCollider& ball = Ball("ball", {0, 0, 0}, 0.25f);
    Body(ball, true);
    FixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone TriggerEnter ball", "zone TriggerEnter ball"}));
    const auto reports = world.log().Texts(LogLevel::Exception);
    // One throw gives one report, and that report must carry both the exception's text and the
    // name of the hook it came from.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("boom"), std::string::npos);
    EXPECT_NE(reports[0].find("OnTriggerEnter"), std::string::npos);
}

} // namespace
