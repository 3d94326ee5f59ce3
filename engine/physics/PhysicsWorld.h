#pragma once
// Engine-internal: the Bullet world behind engine::Physics. Only engine sources include it.
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Behaviour;
} // namespace engine

namespace engine::detail {

enum class OwnerKind : int { None = 0, Collider = 1, Body = 2 };

// The behaviours with contact hooks on a collider's object and its body's object, kept until a
// component is added to or removed from either.
struct ContactListeners {
    int ownId = 0; // instance ids of the two objects; 0: none yet
    int bodyObjectId = 0;
    std::uint32_t ownVersion = 0;
    std::uint32_t bodyVersion = 0;
    std::vector<Behaviour*> behaviours;
};

struct ColliderNative {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // static colliders and triggers have their own
    Rigidbody* body = nullptr;                 // the attached body, when there is one
    std::size_t index = 0;                     // in PhysicsWorld::colliders, while listed
    bool listed = false;
    bool inWorld = false;
    bool pending = false; // its own object waits in PhysicsWorld::pending to enter the Bullet world
    bool shapeDirty = true;
    Transform* parent = nullptr; // the parent when it was attached
    Vector3 position;            // object pose it was last placed at
    Quaternion rotation;
    Vector3 scale;
    Vector3 relPosition;    // solids on another object than their body: pose
    Quaternion relRotation; // relative to the body's object
    ColliderShape world;
    ContactListeners listeners;
    // What the last sync saw: while the transform's pose version, the body and the trigger flag stay
    // the same (and the shape is not dirty), a sync has nothing to read.
    std::uint64_t syncedVersion = 0;
    Rigidbody* syncedBody = nullptr;
    bool syncedTrigger = false;
};

struct BodyNative {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> solids;   // the body's shape, child index order
    std::vector<Collider*> triggers; // triggers riding on it
    std::size_t index = 0;           // in PhysicsWorld::bodies, while listed
    bool listed = false;
    bool inWorld = false;
    bool shapeDirty = false; // a collider went away without hooks: rebuilt at the next sync
    bool written = false;    // pose below is what the last step wrote to the transform
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    std::uint64_t writtenVersion = 0; // the transform's pose version when the pose above was written
    float smallestExtent = 1e30f;     // smallest half extent of its colliders
    btTransform before;               // pose at the start of the current step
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
    PairKey key;
    Ref<Collider> a;
    Ref<Collider> b;
    Vector3 velocityA;
    Vector3 velocityB;
    const ContactPoint* contacts = nullptr; // as seen by a, in the table's contact list
    std::size_t firstContact = 0;
    int contactCount = 0;
};

// The touching pairs of one step, sorted by key, and their contact points. Kept and cleared rather
// than rebuilt, so a warm step allocates nothing.
struct PairTable {
    std::vector<PairRecord> pairs;
    std::vector<ContactPoint> contacts;
    void Clear() {
        pairs.clear();
        contacts.clear();
    }
};

// One contact point (or, for triggers and sweeps, just the touch) found in a step, before sorting.
struct FoundContact {
    PairKey key;
    int order = 0; // when it was found, so points of a pair keep Bullet's order
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool hasPoint = false;
    ContactPoint point; // as seen by a
};

// A collider an overlap found, with its distance from the query's centre.
struct QueryFound {
    Collider* collider = nullptr;
    float distance = 0.0f;
};

// The answer to one recent query, kept with the question (every input bit for bit, its layer mask
// among them) and the state of the world it was asked of: while nothing on its layers has changed,
// the same question gets the same answer without asking Bullet again.
struct RememberedQuery {
    static constexpr std::size_t k_Words = 14;
    std::array<std::uint32_t, k_Words> question{};
    bool used = false;
    int mask = 0;
    std::uint64_t placements = 0;  // PhysicsWorld::placements when it was asked
    std::uint64_t layers = 0;      // LayersVersion() then
    std::vector<RaycastHit> hits;  // casts
    std::vector<QueryFound> found; // overlaps
};

class FilteringDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

// Bullet's world, except that a step recomputes the bounds of dynamic bodies only. Static objects
// and kinematic bodies move only when the engine places them, which updates their bounds there
// (Bullet recomputes every awake object's bounds each step, and statics never sleep).
class EngineDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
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
    void FlushPending();

    // Joints: in the simulation while both their bodies are.
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    static bool Simulated(const Rigidbody& body) { return body.m_Native->inWorld; }
    static btRigidBody& NativeOf(Rigidbody& body) { return *body.m_Native->body; }

    // Owners of Bullet objects.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* object);
    // Whether Bullet collides the pair at all: a trigger pair needs a body on one side, a solid pair a
    // dynamic body (the others make no events and no response), and the layers must collide.
    bool MayTouch(const btCollisionObject* a, const btCollisionObject* b) const;
    bool LayersMayTouch(int layerA, int excludeA, int layerB, int excludeB) const;
    bool AcceptsForQuery(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) const;
    // Whether a query of `triggers` reports trigger colliders (UseGlobal: `queriesHitTriggers`).
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    // Every live collider behind a broadphase entry.
    template <class F> static void ForEachCollider(const btCollisionObject* object, F&& fn);

    // Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, all written at
    // construction: 4 MiB resident before the first body. A thousand of each covers a scene of a
    // thousand resting bodies; past that Bullet takes further ones from the heap.
    static constexpr int k_PooledManifolds = 1024;
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = k_PooledManifolds;
        info.m_defaultMaxCollisionAlgorithmPoolSize = k_PooledManifolds;
        return info;
    }

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    FilteringDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    EngineDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<CharacterJoint*> joints;
    // Static colliders and triggers placed since the world was last used, in the order they were
    // placed. They enter the Bullet world before the next body does, and before a step or a query: a
    // collider a body takes over at once (a collider added just before its body) never enters it as a
    // static object, which would cost a scan of every touching pair to take out again.
    std::vector<Collider*> pending;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    SimulationMode mode = SimulationMode::FixedUpdate;
    std::array<std::uint32_t, 32> ignored{}; // bit j of row i: layers i and j do not collide
    PairTable pairs;                         // touching after the last step
    PairTable fresh;                         // filled by the step running now
    std::vector<FoundContact> found;
    bool stepping = false;

    // Every change a query can see (a collider or body placed, moved, reshaped, taken in or out, a
    // dynamic body stepped) takes the next number and marks the layers of the colliders it touched
    // with it: an answer kept at number N holds while no layer of its mask has a larger one. A stack
    // carried on a layer the runner's probes leave out moves without dropping their answers. Objects
    // changing layer move the layers' own version; a changed trigger flag re-places the collider.
    std::uint64_t placements = 0;
    std::array<std::uint64_t, 32> layerPlaced{};
    void Moved(const Collider& collider) noexcept;
    void Moved(const Rigidbody& body) noexcept; // its solids
    void MovedEverywhere() noexcept;            // destructor paths, which read no object
    static constexpr std::size_t k_RememberedQueries = 8;
    std::array<RememberedQuery, k_RememberedQueries> remembered;
    std::size_t nextRemembered = 0;
    std::uint64_t recalled = 0; // answers handed back from `remembered` (for tests)
    // What the last sync saw: the latest transform version, `placements` and the layers' version.
    struct SyncState {
        std::uint64_t transforms = 0;
        std::uint64_t placements = 0;
        std::uint64_t layers = 0;
        bool operator==(const SyncState&) const = default;
    };
    SyncState synced;

    // Where the collider is in the world now (for solids: where their body is).
    static btTransform PoseOf(const Collider& collider);
    static ColliderShape PlacedShape(const Collider& collider);
    static const btCollisionShape* ShapeOf(const Collider& collider) {
        return collider.m_Native->shape.get();
    }
    static void LayerAndExclude(const btCollisionObject* object, int& layer, int& exclude);
    // The filter of a broadphase entry, read once per step (layer in user index 2, the layers it
    // excludes in user index 3) so the per-pair test reads two numbers.
    static void StoreFilter(btCollisionObject& object);

private:
    void PlaceCollider(Collider& collider);
    void UnplaceCollider(Collider& collider);
    void RebuildBodyShape(Rigidbody& body);
    void ApplyBodySettings(Rigidbody& body);
    void AddBodyToWorld(Rigidbody& body);
    Rigidbody* NearestBody(const Collider& collider) const;
    void SyncCollider(Collider& collider);
    void PlaceMoved(Collider& collider); // SyncCollider's work once something may have moved
    void SyncBody(Rigidbody& body);
    void WriteBack(Rigidbody& body);
    void DetachJointsOf(const Rigidbody& body);
    void ListCollider(Collider& collider);
    void UnlistCollider(Collider& collider);
    void UnlistBody(Rigidbody& body);
    void TakeOut(Collider& collider); // its own object out of the Bullet world, or out of the queue
    void CollectRiders(Transform& at, const Rigidbody& body, std::vector<Collider*>& out) const;
    void GatherContacts();
    void GatherSweptTriggers();
    void Found(Collider& a, Collider& b, bool trigger, const ContactPoint* point);
    void BuildTable(PairTable& out);
    void Deliver();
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
