#pragma once
// Engine-internal: the Bullet world behind engine::Physics. Only engine sources include it.
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine::detail {

enum class OwnerKind : int { None = 0, Collider = 1, Body = 2 };

struct ColliderNative {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // static colliders and triggers have their own
    Rigidbody* body = nullptr;                 // the attached body, when there is one
    bool inWorld = false;
    bool shapeDirty = true;
    Transform* parent = nullptr; // the parent when it was attached
    Vector3 position;            // object pose it was last placed at
    Quaternion rotation;
    Vector3 scale;
    Vector3 relPosition;    // solids on another object than their body: pose
    Quaternion relRotation; // relative to the body's object
    ColliderShape world;
};

struct BodyNative {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> solids;   // the body's shape, child index order
    std::vector<Collider*> triggers; // triggers riding on it
    bool inWorld = false;
    bool shapeDirty = false; // a collider went away without hooks: rebuilt at the next sync
    bool written = false;    // pose below is what the last step wrote to the transform
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    float smallestExtent = 1e30f; // smallest half extent of its colliders
    btTransform before;           // pose at the start of the current step
    btVector3 velocityBefore;
};

// A touching pair, lower instance id first.
struct PairKey {
    int a = 0;
    int b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

struct PairRecord {
    Ref<Collider> a;
    Ref<Collider> b;
    Vector3 velocityA;
    Vector3 velocityB;
    std::vector<ContactPoint> contacts; // as seen by a
};

class FilteringDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

struct PhysicsWorld {
    PhysicsWorld();
    ~PhysicsWorld();

    // The world of the running engine (made on first use), or null once the process shuts down.
    static PhysicsWorld* Current();
    static PhysicsWorld& Get();
    static void Reset();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Destructor paths: take the Bullet objects out without looking at the hierarchy.
    void ForgetCollider(Collider& collider);
    void ForgetBody(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    void ColliderTriggerChanged(Collider& collider);
    void RefreshCollider(Collider& collider);

    void SyncTransforms();
    void Step(float dt);

    // Joints: in the simulation while both their bodies are.
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    static bool Simulated(const Rigidbody& body) { return body.m_Native->inWorld; }
    static btRigidBody& NativeOf(Rigidbody& body) { return *body.m_Native->body; }

    // Owners of Bullet objects.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* object);
    bool MayTouch(const btCollisionObject* a, const btCollisionObject* b) const;
    bool LayersMayTouch(int layerA, int excludeA, int layerB, int excludeB) const;
    bool AcceptsForQuery(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) const;
    // Every live collider behind a broadphase entry.
    template <class F> static void ForEachCollider(const btCollisionObject* object, F&& fn);

    btDefaultCollisionConfiguration configuration;
    FilteringDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<CharacterJoint*> joints;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    SimulationMode mode = SimulationMode::FixedUpdate;
    std::array<std::uint32_t, 32> ignored{}; // bit j of row i: layers i and j do not collide
    std::map<PairKey, PairRecord> pairs;     // touching after the last step
    bool stepping = false;

    // Where the collider is in the world now (for solids: where their body is).
    static btTransform PoseOf(const Collider& collider);
    static ColliderShape PlacedShape(const Collider& collider);
    static const btCollisionShape* ShapeOf(const Collider& collider) {
        return collider.m_Native->shape.get();
    }
    static void LayerAndExclude(const btCollisionObject* object, int& layer, int& exclude);

private:
    void PlaceCollider(Collider& collider);
    void UnplaceCollider(Collider& collider);
    void RebuildBodyShape(Rigidbody& body);
    void ApplyBodySettings(Rigidbody& body);
    void AddBodyToWorld(Rigidbody& body);
    Rigidbody* NearestBody(const Collider& collider) const;
    void SyncCollider(Collider& collider);
    void SyncBody(Rigidbody& body);
    void WriteBack(Rigidbody& body);
    void DetachJointsOf(const Rigidbody& body);
    void GatherContacts(std::map<PairKey, PairRecord>& out);
    void GatherSweptTriggers(std::map<PairKey, PairRecord>& out);
    PairRecord& AddPair(std::map<PairKey, PairRecord>& out, Collider& a, Collider& b, bool trigger);
    void Deliver(std::map<PairKey, PairRecord>& now);
};

// Conversions between the engine's math and Bullet's.
inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

template <class F> void PhysicsWorld::ForEachCollider(const btCollisionObject* object, F&& fn) {
    const auto kind = static_cast<OwnerKind>(object->getUserIndex());
    if (kind == OwnerKind::Collider) {
        fn(*static_cast<Collider*>(object->getUserPointer()));
    } else if (kind == OwnerKind::Body) {
        auto* body = static_cast<Rigidbody*>(object->getUserPointer());
        for (Collider* c : body->m_Native->solids)
            fn(*c);
    }
}

} // namespace engine::detail
