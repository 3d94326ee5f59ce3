// The engine's step against a Bullet world set up by hand with the engine's settings: tumbling bodies
// stay in the world (no shape rebuilt, no re-add), and the scene gives Bullet's own contacts and poses.
#include "tests/support/PhysicsTestSupport.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/World.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace engine;
using namespace physics_test;

namespace {

constexpr float k_Step = 0.02f;
constexpr int k_Count = 60;

// Boxes and spheres on a grid, turned at the start so they land on edges and tumble.
struct Drop {
    Vector3 position;
    Quaternion rotation;
    bool sphere;
};

std::vector<Drop> Drops() {
    std::vector<Drop> drops;
    for (int i = 0; i < k_Count; ++i) {
        const float x = 1.3f * static_cast<float>(i % 5);
        const float y = 1.0f + 1.3f * static_cast<float>(i / 25);
        const float z = 1.3f * static_cast<float>((i / 5) % 5);
        drops.push_back({{x, y, z}, Quaternion::Euler(17.0f * i, 29.0f + 11.0f * i, 41.0f), i % 3 == 2});
    }
    return drops;
}

void BuildEngineScene() {
    BoxCollider& floor = Box("floor", {2.5f, -0.5f, 2.5f}, {40, 1, 40});
    (void)floor;
    for (const Drop& d : Drops()) {
        SceneObject& o = SceneObject::Create("body");
        o.transform().SetPositionAndRotation(d.position, d.rotation);
        if (d.sphere)
            o.AddComponent<SphereCollider>()->radius(0.5f);
        else
            o.AddComponent<BoxCollider>();
        o.AddComponent<Rigidbody>();
    }
}

// The same scene on a Bullet world built directly, with what the engine sets: friction 0.6, no
// restitution, the body's drags as damping, swept motion below its smallest half extent.
struct RawScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The engine's world class: Bullet's, with bounds recomputed each step for dynamic bodies only.
    detail::EngineDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape floorShape{btVector3(20, 0.5f, 20)};
    btCollisionObject floor;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    RawScene() {
        world.setGravity({0, -9.81f, 0});
        world.setForceUpdateAllAabbs(false);
        // The engine sets its boxes' margin itself (0.04, thinner for thin boxes): the same here.
        floorShape.setMargin(0.04f);
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), {2.5f, -0.5f, 2.5f}));
        floor.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        floor.setFriction(0.6f);
        world.addCollisionObject(&floor, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        for (const Drop& d : Drops()) {
            if (d.sphere)
                shapes.push_back(std::make_unique<btSphereShape>(0.5f));
            else {
                shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
                shapes.back()->setMargin(0.04f);
            }
            btCollisionShape& shape = *shapes.back();
            btVector3 inertia(0, 0, 0);
            shape.calculateLocalInertia(1.0f, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &shape, inertia);
            info.m_startWorldTransform = detail::ToBt(d.position, d.rotation);
            auto body = std::make_unique<btRigidBody>(info);
            body->setDamping(0.0f, 0.05f);
            body->setFriction(0.6f);
            body->setRestitution(0.0f);
            btVector3 min, max;
            shape.getAabb(btTransform::getIdentity(), min, max);
            const btVector3 half = (max - min) * 0.5f;
            const float smallest = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
            body->setCcdMotionThreshold(smallest);
            body->setCcdSweptSphereRadius(smallest * 0.8f);
            world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            bodies.push_back(std::move(body));
        }
    }
    ~RawScene() {
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
        world.removeCollisionObject(&floor);
    }
};

int TouchingManifolds(btCollisionDispatcher& dispatcher) {
    int touching = 0;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
        touching += dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0 ? 1 : 0;
    return touching;
}

std::vector<Rigidbody*> EngineBodies() {
    return detail::PhysicsWorld::Get().bodies;
}

TEST(PhysicsBulletParity, TumblingBodiesStayInTheWorld) {
    engine::testing::World world;
    Box("floor", {2.5f, -0.5f, 2.5f}, {40, 1, 40});
    // Under a turned parent every body's scale is read back through a matrix, with rounding.
    SceneObject& pile = SceneObject::Create("pile");
    pile.transform().rotation(Quaternion::Euler(0, 33, 0));
    std::vector<Rigidbody*> bodies;
    for (const Drop& d : Drops()) {
        SceneObject& o = SceneObject::Create("body", &pile.transform());
        o.transform().SetPositionAndRotation(d.position, d.rotation);
        o.AddComponent<BoxCollider>();
        bodies.push_back(o.AddComponent<Rigidbody>());
    }
    // A re-added body gets a new broadphase entry (new id); a rebuilt shape is a new shape object.
    std::vector<int> entries;
    std::vector<const btCollisionShape*> shapes;
    for (Rigidbody* b : bodies) {
        entries.push_back(detail::PhysicsWorld::NativeOf(*b).getBroadphaseHandle()->m_uniqueId);
        shapes.push_back(detail::PhysicsWorld::NativeOf(*b).getCollisionShape());
    }
    bool scaleDrifted = false;
    for (int step = 0; step < 150; ++step) {
        Physics::Simulate(k_Step);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const btRigidBody& native = detail::PhysicsWorld::NativeOf(*bodies[i]);
            ASSERT_EQ(native.getBroadphaseHandle()->m_uniqueId, entries[i]) << "step " << step;
            ASSERT_EQ(native.getCollisionShape(), shapes[i]) << "step " << step;
            scaleDrifted = scaleDrifted || !(bodies[i]->transform().lossyScale() == Vector3::one());
        }
    }
    EXPECT_TRUE(scaleDrifted) << "the scene exercises rounding in the turned transforms' scale";
    EXPECT_LT(bodies[0]->transform().position().y, 0.6f) << "the bodies fell";
}

TEST(PhysicsBulletParity, SceneGivesBulletsContactsAndPoses) {
    engine::testing::World world;
    BuildEngineScene();
    RawScene raw;
    const std::vector<Rigidbody*> bodies = EngineBodies();
    ASSERT_EQ(bodies.size(), raw.bodies.size());
    detail::PhysicsWorld& engineWorld = detail::PhysicsWorld::Get();
    int touchedAtAll = 0;
    for (int step = 0; step < 120; ++step) {
        Physics::Simulate(k_Step);
        raw.world.stepSimulation(k_Step, 0, k_Step);
        const int touching = TouchingManifolds(raw.dispatcher);
        ASSERT_EQ(TouchingManifolds(engineWorld.dispatcher), touching) << "step " << step;
        touchedAtAll = std::max(touchedAtAll, touching);
    }
    EXPECT_GT(touchedAtAll, k_Count / 2); // the bodies did land on the floor and on each other
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const btTransform& pose = raw.bodies[i]->getWorldTransform();
        SCOPED_TRACE(i);
        EXPECT_EQ(bodies[i]->transform().position(), detail::FromBt(pose.getOrigin()));
        EXPECT_EQ(bodies[i]->transform().rotation(), detail::FromBt(pose.getRotation()));
    }
}

} // namespace
