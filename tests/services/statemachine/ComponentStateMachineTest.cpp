/*
 * Checks a state machine built from components: states linked by events, the triggers that raise
 * those events, and the patrol and chase behaviours that steer a character. The transition tests
 * let a controller run the states and compare the order of enable and disable calls in one shared
 * trace. The patrol and chase tests call the behaviours directly, without a controller, and read
 * the velocity they ask of the character. Volumes, mesh paths and character movement run in the
 * simulated world, so those tests step it before they look at results.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/DataAsset.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Tags.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "levels/ForceBasedCharacterController.h"
#include "levels/PolyPath.h"
#include "levels/TriggerEvent.h"
#include "services/statemachine/behaviour/Chasing.h"
#include "services/statemachine/behaviour/Patrol.h"
#include "services/statemachine/behaviour/State.h"
#include "services/statemachine/behaviour/StateMachineController.h"
#include "services/statemachine/behaviour/TriggerVolumeEvents.h"
#include "services/statemachine/behaviour/WaitTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Corvane::StateMachineBehaviour;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Shared by all trace behaviours, so it shows the order across states and not just within one. The
// fixture clears it before each test.
std::vector<std::string> g_Trace;

// Enter and leave calls go to the shared trace by object name, while updates are counted per
// instance, so a test can tell which state is still running.
class TraceBehaviour : public StateBehaviour {
public:
    void UpdateBehaviour() override { ++updates; }
    void OnBehaviourEnable() override { g_Trace.push_back(sceneObject().name() + ".enable"); }
    void OnBehaviourDisable() override { g_Trace.push_back(sceneObject().name() + ".disable"); }
    int updates = 0;
};

class ComponentMachine : public ::testing::Test {
protected:
    void SetUp() override { g_Trace.clear(); }

    // A state on an inactive object, so its transitions can be listed before it wakes.
    State& MakeState(const std::string& name, SceneObject*& object) {
        object = &SceneObject::Create(name);
        object->SetActive(false);
        auto* state = object->AddComponent<State>();
        state->Behaviour(object->AddComponent<TraceBehaviour>());
        return *state;
    }
    // Call this before the object of the starting state is made active, since the list is meant to
    // be filled before that state wakes.
    void Link(State& from, StateEvent& event, State& to) {
        State::EventTriggerTransition transition;
        transition.Event = engine::Ref<StateEvent>(&event);
        transition.NewState = engine::Ref<State>(&to);
        from.TriggerTransitions().push_back(transition);
    }
    // The entry state is set before the world is next stepped. The tests then step once before
    // they raise an event, so that the controller is already in that state.
    StateMachineController& MakeController(State& entry) {
        auto* controller = SceneObject::Create("controller").AddComponent<StateMachineController>();
        controller->entryState(&entry);
        return *controller;
    }
    // The cast is unchecked. It holds only for states from MakeState, which gives each one a
    // TraceBehaviour.
    TraceBehaviour& Body(State& state) { return *static_cast<TraceBehaviour*>(state.Behaviour()); }

    engine::testing::World world;
};

TEST_F(ComponentMachine, AWaitLeadsToTheSecondStateAfterItsTime) {
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    State& first = MakeState("A", a);
    State& second = MakeState("B", b);
    auto* wait = SceneObject::Create("wait").AddComponent<WaitTrigger>();
    Link(first, *wait, second);
    a->SetActive(true);
    b->SetActive(true);
    StateMachineController& controller = MakeController(first);
    // The wait time is left at its default. The checks place it between 0.9 seconds, where the
    // first state still runs, and 1.1 seconds, where the second has taken over.
    world.StepSeconds(0.9);
    EXPECT_EQ(controller.currentState(), &first);
    EXPECT_GT(Body(first).updates, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(controller.currentState(), &second);
    // Taken after the change of state: the count must stay the same for the next half second,
    // which shows that a state that was left gets no more updates.
    const int before = Body(first).updates;
    world.StepSeconds(0.5);
    EXPECT_EQ(Body(first).updates, before);
    EXPECT_GT(Body(second).updates, 0);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"A.enable", "A.disable", "B.enable"}));
}

TEST_F(ComponentMachine, ATransitionToItselfLeavesAndEntersAgain) {
    SceneObject* a = nullptr;
    State& only = MakeState("A", a);
    auto* event = SceneObject::Create("event").AddComponent<StateEvent>();
    Link(only, *event, only);
    a->SetActive(true);
    StateMachineController& controller = MakeController(only);
    world.Step();
    // The transition happens inside this call; no step follows before the checks. The state is
    // left and entered again although it stays the current one.
    event->Trigger();
    EXPECT_EQ(controller.currentState(), &only);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"A.enable", "A.disable", "A.enable"}));
}

TEST_F(ComponentMachine, EventsOfAStateNotCurrentChangeNothing) {
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    SceneObject* c = nullptr;
    State& first = MakeState("A", a);
    State& second = MakeState("B", b);
    State& third = MakeState("C", c);
    auto* ab = SceneObject::Create("ab").AddComponent<StateEvent>();
    auto* bc = SceneObject::Create("bc").AddComponent<StateEvent>();
    Link(first, *ab, second);
    Link(second, *bc, third);
    a->SetActive(true);
    b->SetActive(true);
    c->SetActive(true);
    StateMachineController& controller = MakeController(first);
    world.Step();
    // The second state lists this event, but the first is current, so it is ignored. It is not
    // saved up either: the machine must later stop in B until the event is raised again.
    bc->Trigger();
    EXPECT_EQ(controller.currentState(), &first);
    // Two transitions in a row without a step between them: A to B, then B to C. The second works
    // only if B listens as soon as it is entered.
    ab->Trigger();
    bc->Trigger();
    EXPECT_EQ(controller.currentState(), &third);
    EXPECT_EQ(g_Trace,
              (std::vector<std::string>{"A.enable", "A.disable", "B.enable", "B.disable", "C.enable"}));
}

// An empty tagCompare accepts any object; otherwise the object's tag must be equal to it.
struct TagCase {
    const char* name;
    std::string tagCompare;
    std::string objectTag;
    bool fires;
};

class EnterTriggerTags : public ::testing::TestWithParam<TagCase> {
protected:
    engine::testing::World world;
};

TEST_P(EnterTriggerTags, FireUnderTheTagRule) {
    const TagCase& c = GetParam();
    SceneObject& volume = SceneObject::Create("volume");
    auto* box = volume.AddComponent<engine::BoxCollider>();
    // A cube of side 4 around the origin, so the visitor placed at the origin is inside it.
    box->size({4, 4, 4});
    box->isTrigger(true);
    auto* trigger = volume.AddComponent<TriggerEvent>();
    auto* enter = SceneObject::Create("enter").AddComponent<EnterTrigger>();
    enter->trigger(trigger);
    enter->tagCompare(c.tagCompare);
    int fired = 0;
    enter->Triggered.Add([&] { ++fired; });
    world.Step();

    SceneObject& visitor = SceneObject::Create("visitor");
    // The tag is made known before it is given to the object.
    engine::Tags::Add(c.objectTag);
    visitor.tag(c.objectTag);
    visitor.transform().position({0, 0, 0});
    visitor.AddComponent<engine::SphereCollider>();
    // A kinematic body is not moved by gravity or contacts, so the visitor stays where the test
    // puts it.
    visitor.AddComponent<engine::Rigidbody>()->isKinematic(true);
    world.StepSeconds(0.1);
    EXPECT_EQ(fired, c.fires ? 1 : 0);
    // The volume lists the visitor even when the tag does not match. The filter belongs to the
    // enter trigger, not to the volume it watches.
    EXPECT_EQ(trigger->GetEnteredObjects().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Tags, EnterTriggerTags,
                         ::testing::Values(TagCase{"EmptyCompareTakesAnyone", "", "Untagged", true},
                                           TagCase{"MatchingTag", "Player", "Player", true},
                                           TagCase{"OtherTagIgnored", "Player", "Enemy", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ExitTrigger, FiresWhenTheObjectLeavesTheVolume) {
    engine::testing::World world;
    SceneObject& volume = SceneObject::Create("volume");
    auto* box = volume.AddComponent<engine::BoxCollider>();
    box->size({4, 4, 4});
    box->isTrigger(true);
    auto* trigger = volume.AddComponent<TriggerEvent>();
    auto* exit = SceneObject::Create("exit").AddComponent<ExitTrigger>();
    exit->trigger(trigger);
    int fired = 0;
    exit->Triggered.Add([&] { ++fired; });
    SceneObject& visitor = SceneObject::Create("visitor");
    visitor.AddComponent<engine::SphereCollider>();
    visitor.AddComponent<engine::Rigidbody>()->isKinematic(true);
    world.StepSeconds(0.1);
    EXPECT_EQ(fired, 0) << "entering is not leaving";
    EXPECT_EQ(trigger->GetEnteredObjects().size(), 1u);
    // The volume reaches only 2 units from its centre, so at 20 the visitor is well outside.
    visitor.transform().position({20, 0, 0});
    world.StepSeconds(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(trigger->GetEnteredObjects().empty());
}

TEST(Patrol, WalksTheRoutePointAfterPoint) {
    engine::testing::World world;
    SceneObject& route = SceneObject::Create("route");
    auto* path = route.AddComponent<Corvane::PolyPath>();
    const std::vector<Vector3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    std::vector<Corvane::PolyPath::Point> points;
    for (const Vector3& p : square)
        points.push_back({p});
    path->points(points);

    SceneObject& walker = SceneObject::Create("walker");
    walker.transform().position(square[0]);
    auto* controller = walker.AddComponent<Corvane::ForceBasedCharacterController>();
    auto* patrol = walker.AddComponent<Patrol>();
    patrol->patrolRoute(path);
    patrol->characterController(controller);
    EXPECT_EQ(patrol->TargetPosition(), square[0]) << "starts where it stands";

    // Five passes over four points: the last one stands at the first corner again and expects the
    // second as its target, which shows that the route closes.
    for (std::size_t step = 0; step < 5; ++step) {
        const Vector3 at = square[step % 4];
        const Vector3 next = square[(step + 1) % 4];
        walker.transform().position(at);
        // Called by hand after the walker has been placed, so the result depends on position alone
        // and not on how the character moves.
        patrol->UpdateBehaviour();
        EXPECT_TRUE(patrol->reachTarget()) << step;
        EXPECT_EQ(patrol->TargetPosition(), next) << step;
        // The velocity is the unit direction times 0.2. From (0, 0, 0) to (10, 0, 0) that gives
        // (0.2, 0, 0), whatever the distance.
        const Vector3 expected = (next - at).normalized() * 0.2f;
        EXPECT_NEAR(Vector3::Distance(controller->targetXZVelocity(), expected), 0.0f, 1e-5f) << step;
        // Half way, as at (5, 0, 0) on the first side, the point is not reached and the target
        // must not move on.
        walker.transform().position(Vector3::Lerp(at, next, 0.5f));
        patrol->UpdateBehaviour();
        EXPECT_FALSE(patrol->reachTarget()) << step;
        EXPECT_EQ(patrol->TargetPosition(), next) << "kept until reached";
    }
}

class ChaseField : public ::testing::Test {
protected:
    // The floor spans -10 to 10 in x and z with its top at height 0. The wall covers x from -6 to
    // 10 at z around 0, so the only way past it is at x below -6. The chaser starts at z = -5, on
    // the near side.
    void SetUp() override {
        Box("floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("wall", {2, 1, 0}, {16, 2, 1});
        SceneObject::Create("surface").AddComponent<engine::NavMeshSurface>();
        // The surface gets its step after the floor and wall exist and before the agent is
        // created.
        world.Step();

        SceneObject& vision = SceneObject::Create("vision");
        auto* box = vision.AddComponent<engine::BoxCollider>();
        // Reaches 15 units each way, further than the floor's 10, so an enemy can be seen where no
        // path leads.
        box->size({30, 10, 30});
        box->isTrigger(true);
        trigger = vision.AddComponent<TriggerEvent>();

        SceneObject& chaser = SceneObject::Create("chaser");
        chaser.transform().position({0, 0, -5});
        agent = chaser.AddComponent<engine::NavMeshAgent>();
        controller = chaser.AddComponent<Corvane::ForceBasedCharacterController>();
        chasing = chaser.AddComponent<Chasing>();
        chasing->visionTrigger(trigger);
        // The game's build settings name the tag; here the test does.
        engine::Tags::Add("Enemy");
        chasing->enemyTag("Enemy");
        chasing->navMeshAgent(agent);
        chasing->characterController(controller);
        chasing->ChasingSpeed(2.0f);
        auto& blend = engine::CreateAsset<engine::AnimatorController>();
        blend.parameters = {{"MovingBlendKey", engine::AnimatorControllerParameterType::Float, 0.0f}};
        animator = chaser.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(&blend);
        chasing->animator(animator);
    }
    // The object's name and tag are the same text. Step the world afterwards, or the vision volume
    // has not yet noted the visitor.
    void Visitor(const char* tag, const Vector3& position) {
        SceneObject& object = SceneObject::Create(tag);
        object.tag(tag);
        object.transform().position(position);
        object.AddComponent<engine::SphereCollider>()->radius(0.3f);
        object.AddComponent<engine::Rigidbody>()->isKinematic(true);
    }
    static void Box(const char* name, const Vector3& position, const Vector3& size) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().position(position);
        object.AddComponent<engine::BoxCollider>()->size(size);
    }

    engine::testing::World world;
    TriggerEvent* trigger = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    Corvane::ForceBasedCharacterController* controller = nullptr;
    Chasing* chasing = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(ChaseField, ChasesTheEnemyRoundTheWall) {
    // Nearer to the chaser than the enemy is, 3 units against 10, so a choice by distance alone
    // would pick the wrong one.
    Visitor("Friend", {3, 0.5f, -5});
    Visitor("Enemy", {0, 0.5f, 5});
    world.StepSeconds(0.1);
    // The target is chosen here from what the volume has noted so far, so the step above has to
    // come first.
    chasing->OnBehaviourEnable();
    ASSERT_NE(chasing->target(), nullptr);
    EXPECT_EQ(chasing->target()->sceneObject().tag(), "Enemy");
    chasing->UpdateBehaviour();
    // The enemy is straight ahead at the same x, so a direct course would have no sideways part. A
    // clearly negative x shows that the path on the mesh is followed.
    EXPECT_LT(controller->targetXZVelocity().x, -0.1f) << "towards the wall's open end";
    EXPECT_NEAR(controller->targetXZVelocity().magnitude(), 2.0f, 0.05f);
    EXPECT_NEAR(animator->GetFloat("MovingBlendKey"), 2.0f, 0.05f);
}

TEST_F(ChaseField, AnEnemyWithoutAPathOnTheMeshMakesItStandStill) {
    Visitor("Enemy", {0, 0.5f, 14}); // seen, but four metres off the floor's edge
    world.StepSeconds(0.1);
    chasing->OnBehaviourEnable();
    ASSERT_NE(chasing->target(), nullptr);
    // Rules out the other cause: the chaser itself is on the mesh, so standing still is due to the
    // enemy's position.
    ASSERT_TRUE(agent->isOnNavMesh());
    // Direction and blend value start away from zero, so the zeros below prove that the update
    // stopped both.
    controller->SetMoveDirection({1, 0, 0});
    animator->SetFloat("MovingBlendKey", 5.0f);
    chasing->UpdateBehaviour();
    EXPECT_EQ(controller->targetXZVelocity(), Vector3::zero());
    EXPECT_EQ(animator->GetFloat("MovingBlendKey"), 0.0f);
}

TEST_F(ChaseField, WithoutATargetStandsStill) {
    Visitor("Friend", {3, 0.5f, -5});
    world.StepSeconds(0.1);
    chasing->OnBehaviourEnable();
    EXPECT_EQ(chasing->target(), nullptr);
    controller->SetMoveDirection({1, 0, 0});
    chasing->UpdateBehaviour();
    EXPECT_EQ(controller->targetXZVelocity(), Vector3::zero());
}

TEST(ForceBasedCharacterController, DropsTheVerticalPartAndMovesTheBody) {
    engine::testing::World world;
    SceneObject& floor = SceneObject::Create("floor");
    floor.transform().position({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()->size({40, 1, 40});
    SceneObject& walker = SceneObject::Create("walker");
    // Kept inactive until the body is assigned, so the controller does not wake without it.
    walker.SetActive(false);
    SceneObject& body = SceneObject::Create("body", &walker.transform());
    auto* ball = body.AddComponent<engine::SphereCollider>();
    // Raises the sphere above the body's origin, so the origin itself stays near height 0 while
    // the ball rests on the floor.
    ball->center({0, 0.5f, 0});
    auto* rigidbody = body.AddComponent<engine::Rigidbody>();
    auto* controller = walker.AddComponent<Corvane::ForceBasedCharacterController>();
    controller->rb(rigidbody);
    walker.SetActive(true);
    // The upward 5 is dropped, and what remains is not rescaled: (1, 5, 0) becomes (1, 0, 0).
    controller->SetMoveDirection({1, 5, 0});
    EXPECT_EQ(controller->targetXZVelocity(), (Vector3{1, 0, 0}));
    world.StepSeconds(1.0);
    // The direction is scaled by the controller's speed of 10 on the ground.
    EXPECT_NEAR(body.transform().position().x, 10.0f, 0.6f);
    EXPECT_NEAR(body.transform().position().y, 0.0f, 0.05f);
    // The body is a child of the walker, yet both end at the same x. The controller brings the
    // parent along without carrying the child the same distance again.
    EXPECT_NEAR(walker.transform().position().x, body.transform().position().x, 1e-4f) << "followed";
}

} // namespace
