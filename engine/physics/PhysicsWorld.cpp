/*
 * Mirrors the engine's colliders and rigid bodies into a Bullet world, steps it, and turns the
 * touching pairs into enter, stay and exit messages. A solid collider becomes part of its nearest
 * body's shape, while a trigger or a collider with no body gets a Bullet object of its own, which
 * waits in a queue before it joins. A step pushes moved transforms in, simulates, writes poses
 * back, gathers pairs and compares them with the previous step's table. Placing or moving things
 * raises a running count, which lets SyncTransforms skip its work when nothing changed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/object/HierarchyHooks.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/ContactDispatch.h"
#include "engine/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float k_CollisionSlop = 0.01f; // a solid contact counts while the gap is at most this

// The destructor destroys the world and then raises g_WorldGone, so code that runs later during
// static destruction gets null from Current() instead of reaching into a dead holder.
struct WorldHolder {
    std::unique_ptr<PhysicsWorld> world;
    ~WorldHolder();
};

// Constant initialised and with nothing to destroy, so it can still be read after the holder is
// gone.
constinit bool g_WorldGone = false;

WorldHolder::~WorldHolder() {
    world.reset();
    g_WorldGone = true;
}

WorldHolder& Holder() {
    static WorldHolder holder;
    return holder;
}

bool IsDynamic(const Rigidbody* body) {
    return body != nullptr && !body->isKinematic();
}

// Wraps the layer to 0..31 and shifts an unsigned one, so layer 31 reaches the top bit without a
// signed overflow; 33 would act as layer 1.
int LayerBit(int layer) {
    return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
}

// A turned transform reports its scale with rounding in the last bits; only a change beyond that is a
// new size (comparing exactly rebuilt the shape of every tumbling body every step).
bool Near(float a, float b) {
    // The tolerance is absolute up to size 1 and relative above it: at scale 50 a difference of
    // 0.005 still counts as the same.
    return std::fabs(a - b) <= 1e-4f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}
bool Near(const Vector3& a, const Vector3& b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}
bool Near(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. For unit
    // quaternions the limit lets through a turn of about 0.16 degrees.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(dot) >= 1.0f - 1e-6f;
}

} // namespace

// Static and kinematic objects are skipped, so code that moves one must update its box itself, as
// PlaceMoved and SyncBody do with updateSingleAabb.
void EngineDynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (object->isStaticOrKinematicObject()) continue;
        if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
    }
}

// Bullet's own test comes first, then the engine's layer and trigger rules, so a refused pair gets
// no contacts computed. Without a current world, as during its destruction, no pair is accepted.
bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->MayTouch(a, b);
}

PhysicsWorld::PhysicsWorld() {
    world.setGravity(ToBt(gravity));
    // With this off, updateAabbs can pass over sleeping bodies, whose boxes do not change.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Each loop walks a copy, because forgetting a collider or body takes it out of the live list.
    // Joints go first, as their constraints refer to the bodies.
    for (CharacterJoint* j : std::vector<CharacterJoint*>(joints))
        j->Detach();
    // Components outlive a reset world only in the destructor paths, which forget themselves first.
    for (Collider* c : std::vector<Collider*>(colliders))
        ForgetCollider(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies))
        ForgetBody(*b);
}

// Returns null before the first Get(), after Reset() and once the holder is destroyed, and creates
// nothing, so callers must test the result.
PhysicsWorld* PhysicsWorld::Current() {
    if (g_WorldGone) return nullptr;
    return Holder().world.get();
}

PhysicsWorld& PhysicsWorld::Get() {
    WorldHolder& holder = Holder();
    if (!holder.world) holder.world = std::make_unique<PhysicsWorld>();
    return *holder.world;
}

// The world's destructor cuts the links of the components still listed; the next Get() builds a
// new world.
void PhysicsWorld::Reset() {
    if (!g_WorldGone) Holder().world.reset();
}

// ---- owners and filters ---------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    // The user index tells which type the user pointer holds, so it is checked before the cast.
    // For a body, Bullet reports the child's index in the compound, and children are added in the
    // order of solids, so it leads straight to the collider. A shape without children reports a
    // negative index, read as 0.
    const auto kind = static_cast<OwnerKind>(object->getUserIndex());
    if (kind == OwnerKind::Collider) return static_cast<Collider*>(object->getUserPointer());
    if (kind == OwnerKind::Body) {
        const auto& solids = static_cast<Rigidbody*>(object->getUserPointer())->m_Native->solids;
        const std::size_t index = childIndex < 0 ? 0 : static_cast<std::size_t>(childIndex);
        return index < solids.size() ? solids[index] : nullptr;
    }
    return nullptr;
}

// A collider's own object answers with the body it rides on, which may be null, so a trigger
// carried by a body counts as part of that body.
Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    const auto kind = static_cast<OwnerKind>(object->getUserIndex());
    if (kind == OwnerKind::Body) return static_cast<Rigidbody*>(object->getUserPointer());
    if (kind == OwnerKind::Collider) return static_cast<Collider*>(object->getUserPointer())->m_Native->body;
    return nullptr;
}

// Both layers must be in 0..31. For layers 3 and 5 to touch, bit 5 of ignored[3], bit 5 of
// excludeA and bit 3 of excludeB must all be clear. Only the row of layerA is read, so the matrix
// has to be symmetric.
bool PhysicsWorld::LayersMayTouch(int layerA, int excludeA, int layerB, int excludeB) const {
    if ((ignored[static_cast<std::size_t>(layerA)] >> layerB) & 1u) return false;
    return (excludeA & LayerBit(layerB)) == 0 && (excludeB & LayerBit(layerA)) == 0;
}

// A body's object carries its solids as one shape, so it takes the body's layer and the union of
// all exclusions: one solid that excludes a layer makes the whole body pass through it. A
// collider's own object adds the exclusions of the body it rides on.
void PhysicsWorld::LayerAndExclude(const btCollisionObject* object, int& layer, int& exclude) {
    const auto kind = static_cast<OwnerKind>(object->getUserIndex());
    if (kind == OwnerKind::Collider) {
        const auto* c = static_cast<const Collider*>(object->getUserPointer());
        layer = c->sceneObject().layer();
        exclude = c->excludeLayers();
        if (const Rigidbody* b = PhysicsWorld::BodyOf(object)) exclude |= b->excludeLayers();
    } else {
        const auto* b = static_cast<const Rigidbody*>(object->getUserPointer());
        layer = b->sceneObject().layer();
        exclude = b->excludeLayers();
        for (const Collider* c : b->m_Native->solids)
            exclude |= c->excludeLayers();
    }
}

// Caches the result in the object's spare user indices, so MayTouch reads integers for each pair
// instead of walking components. After a layer change the copy is stale until SyncTransforms
// stores it again.
void PhysicsWorld::StoreFilter(btCollisionObject& object) {
    int layer = 0, exclude = 0;
    LayerAndExclude(&object, layer, exclude);
    object.setUserIndex2(layer);
    object.setUserIndex3(exclude);
}

bool PhysicsWorld::MayTouch(const btCollisionObject* a, const btCollisionObject* b) const {
    Rigidbody* bodyA = BodyOf(a);
    Rigidbody* bodyB = BodyOf(b);
    // Two colliders without bodies do not touch, even if one is a trigger.
    if (bodyA == nullptr && bodyB == nullptr) return false;
    if (bodyA == bodyB) return false;
    // Triggers are the objects without contact response; a body's own object carries only solids.
    const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
    // A solid pair needs a dynamic side, but a trigger pair needs just a body, so a kinematic body
    // can set off a trigger.
    if (!trigger && !IsDynamic(bodyA) && !IsDynamic(bodyB)) return false;
    return LayersMayTouch(a->getUserIndex2(), a->getUserIndex3(), b->getUserIndex2(), b->getUserIndex3());
}

// The count only grows, so comparing a layer's entry with a remembered number tells whether
// something on that layer was placed since.
void PhysicsWorld::Moved(const Collider& collider) noexcept {
    layerPlaced[static_cast<std::size_t>(collider.sceneObject().layer() & 31)] = ++placements;
}

void PhysicsWorld::MovedEverywhere() noexcept {
    layerPlaced.fill(++placements);
}

// Marks the layers of the solids only; a trigger riding the body marks its own layer when
// PlaceMoved moves its object.
void PhysicsWorld::Moved(const Rigidbody& body) noexcept {
    for (const Collider* c : body.m_Native->solids)
        Moved(*c);
}

bool PhysicsWorld::AcceptsForQuery(const Collider& collider, int layerMask,
                                   QueryTriggerInteraction triggers) const {
    // A solid on a body has no object in the world, so having a body stands in for that. A
    // collider without one is refused until FlushPending has added it.
    if (!collider.m_Native->inWorld && collider.m_Native->body == nullptr) return false;
    if ((layerMask & LayerBit(collider.sceneObject().layer())) == 0) return false;
    return !collider.isTrigger() || HitsTriggers(triggers);
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

// ---- membership -----------------------------------------------------------------------------

Rigidbody* PhysicsWorld::NearestBody(const Collider& collider) const {
    // Starts at the collider's own object, so a body there wins over one on a parent. Bodies that
    // are disabled or not in the world yet are passed over; AddBody claims their colliders when
    // they join.
    for (Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        SceneObject& object = t->sceneObject();
        for (int i = 0; i < object.componentCount(); ++i) {
            if (auto* body = ComponentCast<Rigidbody>(&object.GetComponentAt(i))) {
                if (body->isActiveAndEnabled() && body->m_Native->inWorld) return body;
            }
        }
    }
    return nullptr;
}

// The collider remembers its place in the list, which lets UnlistCollider remove it without a
// search.
void PhysicsWorld::ListCollider(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    if (n.listed) return;
    n.listed = true;
    n.index = colliders.size();
    colliders.push_back(&collider);
}

void PhysicsWorld::UnlistCollider(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    if (!n.listed) return;
    // The last collider fills the gap, so removal takes constant time but does not keep the order.
    // From [A, B, C], removing A leaves [C, B] with C at index 0; the last entry just overwrites
    // itself.
    Collider* last = colliders.back();
    colliders[n.index] = last;
    last->m_Native->index = n.index;
    colliders.pop_back();
    n.listed = false;
}

// Parent, pose, scale and body are stored first, because PlaceCollider builds from these stored
// values and not from the transform.
void PhysicsWorld::AddCollider(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    ListCollider(collider);
    n.parent = collider.transform().parent();
    n.position = collider.transform().position();
    n.rotation = collider.transform().rotation();
    n.scale = collider.transform().lossyScale();
    n.body = NearestBody(collider);
    PlaceCollider(collider);
}

// Expects the stored pose, scale and body to be set, and the collider to be out of the world, the
// queue and its body's lists, or it would be entered twice. A solid with a body only adds its
// shape there; anything else gets its own object.
void PhysicsWorld::PlaceCollider(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    Moved(collider);
    n.world = collider.ShapeAt(n.position, n.rotation, n.scale);
    n.shape = MakeShape(n.world);
    n.shapeDirty = false;
    if (n.body != nullptr && !collider.isTrigger()) {
        n.body->m_Native->solids.push_back(&collider);
        RebuildBodyShape(*n.body);
        return;
    }
    if (n.body != nullptr) {
        n.body->m_Native->triggers.push_back(&collider);
        btVector3 min, max;
        // Adding a trigger does not rebuild the body's shape, so the smallest half extent, which
        // GatherSweptTriggers uses as its threshold, is lowered here. It can rise again only when
        // ApplyBodySettings works it out afresh.
        n.shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        float& smallest = n.body->m_Native->smallestExtent;
        smallest = std::min({smallest, half.x(), half.y(), half.z()});
    }
    // An object from an earlier placing is reused, so all its properties are set again below.
    if (!n.object) n.object = std::make_unique<btCollisionObject>();
    n.object->setUserPointer(&collider);
    n.object->setUserIndex(static_cast<int>(OwnerKind::Collider));
    n.object->setCollisionShape(n.shape.get());
    n.object->setWorldTransform(ToBt(n.world.center, n.world.rotation));
    // The flags are replaced as a whole, so a former trigger loses its mark. MayTouch takes a
    // missing contact response as the sign of a trigger.
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    n.object->setCollisionFlags(flags);
    n.object->setFriction(0.6f);
    StoreFilter(*n.object);
    // The object joins Bullet later, in FlushPending. Until then a body that joins can claim the
    // collider without a removal from the broadphase.
    n.pending = true;
    pending.push_back(&collider);
}

void PhysicsWorld::FlushPending() {
    for (Collider* c : pending) {
        ColliderNative& n = *c->m_Native;
        Moved(*c);
        // A queued collider with a body is a trigger, and it has to meet static colliders too, so
        // it pairs with everything. One without a body leaves other statics out of its mask, since
        // MayTouch would refuse them anyway.
        const bool riding = n.body != nullptr;
        const int group = riding ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
        const int mask = riding ? btBroadphaseProxy::AllFilter
                                : (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        world.addCollisionObject(n.object.get(), group, mask);
        n.inWorld = true;
        n.pending = false;
    }
    pending.clear();
}

// Covers an object in the world, one still queued, and a solid that has neither. The body link and
// the body's lists are left for the caller to clear.
void PhysicsWorld::TakeOut(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    if (n.inWorld && n.object) world.removeCollisionObject(n.object.get());
    n.inWorld = false;
    if (n.pending) {
        // The queue is short (it empties whenever a body joins or the world is used).
        pending.erase(std::find(pending.begin(), pending.end(), &collider));
        n.pending = false;
    }
}

void PhysicsWorld::UnplaceCollider(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    Moved(collider);
    TakeOut(collider);
    if (Rigidbody* body = n.body) {
        auto& solids = body->m_Native->solids;
        auto& triggers = body->m_Native->triggers;
        // Both lists are searched instead of asking isTrigger(), which may have changed since the
        // collider was placed. Only a solid is part of the body's shape, so only then is a rebuild
        // needed, once the list no longer holds it.
        const bool wasSolid = std::find(solids.begin(), solids.end(), &collider) != solids.end();
        solids.erase(std::remove(solids.begin(), solids.end(), &collider), solids.end());
        triggers.erase(std::remove(triggers.begin(), triggers.end(), &collider), triggers.end());
        n.body = nullptr;
        if (wasSolid) RebuildBodyShape(*body);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    UnplaceCollider(collider);
    UnlistCollider(collider);
}

// Unlike RemoveCollider, this does not rebuild the body's shape on the spot, since that reads
// transforms and colliders. A body that loses a solid keeps its empty shape until SyncBody finds
// shapeDirty.
void PhysicsWorld::ForgetCollider(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    MovedEverywhere(); // its object may be gone already: its layer is not read
    TakeOut(collider);
    if (Rigidbody* body = n.body) {
        BodyNative& b = *body->m_Native;
        const auto solid = std::find(b.solids.begin(), b.solids.end(), &collider);
        if (solid != b.solids.end()) {
            b.solids.erase(solid);
            // The shape may point at this collider's: drop it now, rebuild from the others later.
            if (b.inWorld) world.removeRigidBody(b.body.get());
            // Bullet holds a plain pointer, so the body is moved to its empty shape before the
            // compound is destroyed.
            b.body->setCollisionShape(b.empty.get());
            b.compound.reset();
            b.shapeDirty = true;
            if (b.inWorld) AddBodyToWorld(*body);
        }
        b.triggers.erase(std::remove(b.triggers.begin(), b.triggers.end(), &collider), b.triggers.end());
        n.body = nullptr;
    }
    UnlistCollider(collider);
}

// Solid and trigger are held in different ways, so the collider is taken out and placed anew.
// UnplaceCollider clears the body, which is why it is looked up again in between.
void PhysicsWorld::ColliderTriggerChanged(Collider& collider) {
    if (!collider.m_Native->listed) return;
    UnplaceCollider(collider);
    collider.m_Native->body = NearestBody(collider);
    PlaceCollider(collider);
}

// An unlisted collider needs nothing here, as AddCollider reads its current state when it joins.
void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (!collider.m_Native->listed) return;
    SyncCollider(collider);
}

// Walks the subtree depth first. An object below that holds another simulated body ends its
// branch, while the starting object is exempt because it holds this body itself. Bodies are looked
// for before any collider is taken, so the order of components on an object does not matter.
void PhysicsWorld::CollectRiders(Transform& at, const Rigidbody& body, std::vector<Collider*>& out) const {
    SceneObject& object = at.sceneObject();
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (&at != &body.transform()) {
            // Below another simulated body the colliders are that body's.
            if (auto* other = ComponentCast<Rigidbody>(&component);
                other != nullptr && other->isActiveAndEnabled() && other->m_Native->inWorld) {
                return;
            }
        }
    }
    for (int i = 0; i < object.componentCount(); ++i) {
        // A collider that has not woken yet has no native part and is not listed.
        auto* c = ComponentCast<Collider>(&object.GetComponentAt(i));
        if (c != nullptr && c->m_Native != nullptr && c->m_Native->listed) out.push_back(c);
    }
    for (Transform* child : at.children())
        CollectRiders(*child, body, out);
}

// Also works for a body already in the world, which is taken out and added again. inWorld stays
// false until the end, so the rebuilds that PlaceCollider triggers do not add the body once per
// rider.
void PhysicsWorld::AddBody(Rigidbody& body) {
    BodyNative& n = *body.m_Native;
    Moved(body);
    if (!n.listed) {
        n.listed = true;
        n.index = bodies.size();
        bodies.push_back(&body);
    }
    if (n.inWorld) world.removeRigidBody(n.body.get());
    n.inWorld = false;
    Transform& t = body.transform();
    n.body->setWorldTransform(ToBt(t.position(), t.rotation()));
    // Bullet derives a kinematic body's velocity from the difference between these two poses, so a
    // body that joins must not keep an old one.
    n.body->setInterpolationWorldTransform(n.body->getWorldTransform());
    // The written pose and version let SyncBody tell a transform that was moved from one the body
    // already matches.
    n.writtenPosition = t.position();
    n.writtenRotation = t.rotation();
    n.writtenVersion = t.poseVersion();
    n.written = true;
    // Colliders at and below the body that had another (or no) body now ride on this one. Only the
    // body's own subtree is walked, and the body joins the world once with its whole shape, so
    // building a scene stays linear and its bodies enter Bullet in the order they were made.
    std::vector<Collider*> riders;
    CollectRiders(t, body, riders);
    for (Collider* c : riders) {
        // Already in this body's lists; placing it again would enter it twice.
        if (c->m_Native->body == &body) continue;
        UnplaceCollider(*c);
        c->m_Native->body = &body;
        PlaceCollider(*c);
    }
    RebuildBodyShape(body);
    AddBodyToWorld(body);
    n.inWorld = true;
}

// The true stops the two joined bodies from colliding with each other.
void PhysicsWorld::AddJoint(CharacterJoint& joint) {
    world.addConstraint(joint.m_Constraint.get(), true);
    joints.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(CharacterJoint& joint) {
    const auto at = std::find(joints.begin(), joints.end(), &joint);
    if (at == joints.end()) return;
    joints.erase(at);
    world.removeConstraint(joint.m_Constraint.get());
}

// Walks a copy, so the list may shrink while joints detach.
void PhysicsWorld::DetachJointsOf(const Rigidbody& body) {
    for (CharacterJoint* joint : std::vector<CharacterJoint*>(joints)) {
        if (joint->m_Body == &body || joint->m_Connected == &body) joint->Detach();
    }
}

// The colliders stay in use, so each is placed again, on the next body above or on its own.
// inWorld has to be false by then, or NearestBody could hand them straight back to this body.
void PhysicsWorld::RemoveBody(Rigidbody& body) {
    Moved(body);
    DetachJointsOf(body);
    BodyNative& n = *body.m_Native;
    if (n.inWorld) world.removeRigidBody(n.body.get());
    n.inWorld = false;
    UnlistBody(body);
    std::vector<Collider*> riders = n.solids;
    riders.insert(riders.end(), n.triggers.begin(), n.triggers.end());
    n.solids.clear();
    n.triggers.clear();
    // With no solids left this gives the body its empty shape, so it no longer points at the
    // riders' shapes when PlaceCollider replaces them.
    RebuildBodyShape(body);
    for (Collider* c : riders) {
        ColliderNative& cn = *c->m_Native;
        // The body's lists are already empty, so only a trigger's own object is left to remove.
        TakeOut(*c);
        cn.body = NearestBody(*c);
        PlaceCollider(*c);
    }
}

// Unlike RemoveBody, this looks for no other body and places no collider again; it cuts the links
// on both sides and returns the native body to its empty shape.
void PhysicsWorld::ForgetBody(Rigidbody& body) {
    MovedEverywhere();
    DetachJointsOf(body);
    BodyNative& n = *body.m_Native;
    if (n.inWorld) world.removeRigidBody(n.body.get());
    n.inWorld = false;
    UnlistBody(body);
    for (Collider* c : n.solids)
        c->m_Native->body = nullptr;
    for (Collider* c : n.triggers)
        c->m_Native->body = nullptr;
    n.solids.clear();
    n.triggers.clear();
    n.body->setCollisionShape(n.empty.get());
    n.compound.reset();
}

// Settings are applied again after the shape changes, because inertia and sweep limits are worked
// out from it. A body in the world is taken out for the change and added back, so its broadphase
// group and mask fit the new shape.
void PhysicsWorld::RebuildBodyShape(Rigidbody& body) {
    BodyNative& n = *body.m_Native;
    Moved(body);
    const bool wasIn = n.inWorld;
    if (wasIn) world.removeRigidBody(n.body.get());
    n.compound.reset();
    btCollisionShape* shape = n.empty.get();
    const Transform& bt = body.transform();
    const btTransform bodyPose = ToBt(bt.position(), bt.rotation());
    // A collider's shape can be used directly only when it needs no offset from the body; an
    // offset can be held only by a child of a compound.
    if (n.solids.size() == 1 && &n.solids[0]->sceneObject() == &body.sceneObject() &&
        n.solids[0]->center() == Vector3::zero()) {
        // The common case: one collider on the body's own object, used as it is.
        shape = n.solids[0]->m_Native->shape.get();
    } else if (!n.solids.empty()) {
        // The false leaves out Bullet's box tree over the children, and the size reserves room.
        // Children follow the order of solids, which ColliderOf and PoseOf rely on.
        n.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(n.solids.size()));
        for (Collider* c : n.solids) {
            // Placed from the transforms as they are now (a collider whose pose relative to the body
            // did not change skips its own syncs), so every child sits right relative to the body.
            ColliderNative& cn = *c->m_Native;
            cn.position = c->transform().position();
            cn.rotation = c->transform().rotation();
            cn.world = c->ShapeAt(cn.position, cn.rotation, cn.scale);
            // A child's place is relative to the body: with no rotation, a body at x = 10 and a
            // collider centred at x = 12 give a child at x = 2.
            n.compound->addChildShape(bodyPose.inverse() * ToBt(cn.world.center, cn.world.rotation),
                                      cn.shape.get());
        }
        shape = n.compound.get();
    }
    n.body->setCollisionShape(shape);
    ApplyBodySettings(body);
    if (wasIn) AddBodyToWorld(body);
}

// The collision shape has to be set before this. Both callers keep the body out of the world
// meanwhile, since Bullet sorts bodies by their flags when they join.
void PhysicsWorld::ApplyBodySettings(Rigidbody& body) {
    btRigidBody& rb = *body.m_Native->body;
    const bool hasShape = !body.m_Native->solids.empty();
    if (body.isKinematic()) {
        rb.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        // Bullet stops following the pose of a sleeping kinematic body, so it must not fall
        // asleep.
        rb.setActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setCollisionFlags(0);
        btVector3 inertia(0, 0, 0);
        // Without solids the inertia stays zero, which Bullet takes as no response to torque: the
        // body falls but is not turned.
        if (hasShape) rb.getCollisionShape()->calculateLocalInertia(body.mass(), inertia);
        rb.setMassProps(body.mass(), inertia);
        // A plain change of state does not leave DISABLE_DEACTIVATION, so a body that was
        // kinematic has to be forced out of it, or it would never sleep again.
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
    rb.updateInertiaTensor();
    // Without this flag Bullet would give the body the world's gravity when it joins, whatever
    // useGravity() says.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(body.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    // Bullet's damping is a fraction from 0 to 1, so a drag of 5 acts as 1.
    rb.setDamping(std::clamp(body.drag(), 0.0f, 1.0f), std::clamp(body.angularDrag(), 0.0f, 1.0f));
    rb.setFriction(0.6f);
    rb.setRestitution(0.0f);
    // Swept motion for fast bodies: a body that moves more than half its smallest extent in a step is
    // stopped where its sweep first touches.
    if (hasShape && !body.isKinematic()) {
        btVector3 min, max;
        rb.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        // Half extents of 0.5, 0.1 and 0.5 give a threshold of 0.1 and a swept sphere of 0.08. The
        // lower limit keeps a flat shape from reaching 0, which would turn the sweep off.
        const float smallest = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
        rb.setCcdMotionThreshold(smallest);
        rb.setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        rb.setCcdMotionThreshold(0.0f);
    }
    // The smallest half extent of any of its colliders, for the swept trigger test.
    float smallestExtent = 1e30f;
    // Triggers count too, as GatherSweptTriggers sweeps both kinds. Without colliders the value
    // stays at 1e30, so such a body is not swept.
    auto consider = [&](Collider* c) {
        btVector3 min, max;
        c->m_Native->shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        smallestExtent = std::min({smallestExtent, half.x(), half.y(), half.z()});
    };
    for (Collider* c : body.m_Native->solids)
        consider(c);
    for (Collider* c : body.m_Native->triggers)
        consider(c);
    body.m_Native->smallestExtent = smallestExtent;
}

// Fills the gap with the last body, as UnlistCollider does, so the order of bodies can change.
void PhysicsWorld::UnlistBody(Rigidbody& body) {
    BodyNative& n = *body.m_Native;
    if (!n.listed) return;
    Rigidbody* last = bodies.back();
    bodies[n.index] = last;
    last->m_Native->index = n.index;
    bodies.pop_back();
    n.listed = false;
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& body) {
    btRigidBody& rb = *body.m_Native->body;
    const bool hasShape = !body.m_Native->solids.empty();
    // A body without solids still moves, but with group and mask 0 it pairs with nothing, and
    // SweepCollector skips it by that mask.
    const int group = hasShape ? btBroadphaseProxy::DefaultFilter : 0;
    const int mask = hasShape ? btBroadphaseProxy::AllFilter : 0;
    Moved(body);
    StoreFilter(rb);
    FlushPending(); // what was placed before the body enters before it, as it was placed
    world.addRigidBody(&rb, group, mask);
    rb.setGravity(body.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
}

// A body outside the world is left alone, since AddBody applies all settings when it joins.
void PhysicsWorld::BodySettingsChanged(Rigidbody& body) {
    if (!body.m_Native->inWorld) return;
    world.removeRigidBody(body.m_Native->body.get());
    ApplyBodySettings(body);
    AddBodyToWorld(body);
}

// ---- transforms -----------------------------------------------------------------------------

void PhysicsWorld::SyncCollider(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    const std::uint64_t version = collider.transform().poseVersion();
    if (version == n.syncedVersion && n.body == n.syncedBody && !n.shapeDirty &&
        collider.isTrigger() == n.syncedTrigger)
        return; // nothing it is placed by has changed
    PlaceMoved(collider);
    n.syncedVersion = version;
    // Read after PlaceMoved, which may have given the collider another body.
    n.syncedBody = n.body;
    n.syncedTrigger = collider.isTrigger();
}

// There are three ways through: a collider whose new parent puts it under another body is placed
// from scratch, a solid is compared relative to its body, and one with its own object is moved
// directly.
void PhysicsWorld::PlaceMoved(Collider& collider) {
    ColliderNative& n = *collider.m_Native;
    const Transform& t = collider.transform();
    if (t.parent() != n.parent) {
        n.parent = t.parent();
        Rigidbody* nearest = NearestBody(collider);
        // If the nearest body is the same, the new parent matters only through the pose, which the
        // tests below cover.
        if (nearest != n.body) {
            UnplaceCollider(collider);
            n.body = nearest;
            n.position = t.position();
            n.rotation = t.rotation();
            n.scale = t.lossyScale();
            PlaceCollider(collider);
            return;
        }
    }
    const bool solid = n.body != nullptr && !collider.isTrigger();
    const Vector3 scale = t.lossyScale();
    if (solid) {
        // Part of its body's shape: only a change of size or of place relative to the body matters.
        Vector3 relPosition;
        Quaternion relRotation = Quaternion::identity();
        const Transform& bodyTransform = n.body->transform();
        // On the body's own object the relative pose keeps its defaults, with no rounding from a
        // calculation.
        if (&bodyTransform != &t) {
            const Quaternion inverse = Quaternion::Inverse(bodyTransform.rotation());
            relPosition = inverse * (t.position() - bodyTransform.position());
            relRotation = inverse * t.rotation();
        }
        const bool rebuild = n.shapeDirty || !Near(scale, n.scale);
        // The usual way out while a body moves: if it goes from x = 0 to 3 and its child from 1 to
        // 4, the relative position stays 1 and nothing is rebuilt.
        if (!rebuild && Near(relPosition, n.relPosition) && Near(relRotation, n.relRotation)) return;
        n.relPosition = relPosition;
        n.relRotation = relRotation;
        n.position = t.position();
        n.rotation = t.rotation();
        // A scale change within the tolerance is not stored, so slow drift is measured against the
        // size the shape was built with and shows once it adds up.
        if (rebuild) n.scale = scale;
        n.world = collider.ShapeAt(n.position, n.rotation, n.scale);
        if (rebuild) n.shape = MakeShape(n.world);
        n.shapeDirty = false;
        RebuildBodyShape(*n.body);
        return;
    }
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const bool rebuild = n.shapeDirty || !Near(scale, n.scale);
    // Poses are compared exactly here, unlike for solids: a move costs one transform and one box
    // update, not the rebuild of a body.
    if (!rebuild && position == n.position && rotation == n.rotation) return;
    Moved(collider);
    n.position = position;
    n.rotation = rotation;
    if (rebuild) n.scale = scale;
    n.world = collider.ShapeAt(position, rotation, n.scale);
    if (rebuild) {
        n.shape = MakeShape(n.world);
        n.object->setCollisionShape(n.shape.get());
        n.shapeDirty = false;
    }
    n.object->setWorldTransform(ToBt(n.world.center, n.world.rotation));
    // updateAabbs skips static objects, so the box is updated by hand. A queued object has no
    // broadphase entry yet.
    if (n.inWorld) world.updateSingleAabb(n.object.get());
}

// Asks Bullet first, because the stored shape of a solid dates from its last placing and not from
// the last step. A solid is found through its child in the compound, or is the body's pose itself
// when its shape is used directly.
btTransform PhysicsWorld::PoseOf(const Collider& collider) {
    const ColliderNative& n = *collider.m_Native;
    if (n.object && n.inWorld) return n.object->getWorldTransform();
    if (n.body != nullptr) {
        const BodyNative& b = *n.body->m_Native;
        const btTransform& pose = b.body->getWorldTransform();
        if (b.compound) {
            const auto at = std::find(b.solids.begin(), b.solids.end(), &collider);
            if (at != b.solids.end())
                return pose * b.compound->getChildTransform(static_cast<int>(at - b.solids.begin()));
        }
        return pose;
    }
    return ToBt(n.world.center, n.world.rotation);
}

// Keeps the stored size and takes centre and rotation from the current pose.
ColliderShape PhysicsWorld::PlacedShape(const Collider& collider) {
    ColliderShape shape = collider.m_Native->world;
    const btTransform pose = PoseOf(collider);
    shape.center = FromBt(pose.getOrigin());
    shape.rotation = FromBt(pose.getRotation());
    return shape;
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
    BodyNative& n = *body.m_Native;
    // Set when ForgetCollider dropped the shape; it is now built from the solids that remain.
    if (n.shapeDirty) {
        n.shapeDirty = false;
        RebuildBodyShape(body);
    }
    const Transform& t = body.transform();
    const std::uint64_t version = t.poseVersion();
    if (n.written && version == n.writtenVersion) return; // not moved since written
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    // The version can be newer while the pose is equal. Only the version is stored then, so the
    // next call stops at the first test and the body is not woken.
    if (n.written && position == n.writtenPosition && rotation == n.writtenRotation) {
        n.writtenVersion = version;
        return;
    }
    Moved(body);
    btRigidBody& rb = *n.body;
    rb.setWorldTransform(ToBt(position, rotation));
    // A kinematic body keeps its old interpolation pose, as Bullet gets its velocity from the
    // difference to the new one. A dynamic body is moved at once and woken, with no velocity read
    // from the jump.
    if (!body.isKinematic()) {
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        rb.activate(true);
    }
    if (n.inWorld) world.updateSingleAabb(&rb);
    n.writtenPosition = position;
    n.writtenRotation = rotation;
    n.writtenVersion = version;
    n.written = true;
}

void PhysicsWorld::SyncTransforms() {
    // Runs before the test below, since queued objects must join the world even if no transform
    // changed.
    FlushPending();
    // No transform anywhere changed, nothing was placed or taken out and no layer or layer exclusion
    // changed since the last sync: every body and collider would be found as it was left.
    if (const SyncState now{Transform::latestVersion(), placements, LayersVersion()}; now == synced) return;
    // Syncing never lists or unlists, so the lists are walked in place (no copy per step).
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SyncBody(*bodies[i]);
        // Stored for all bodies, as the test above does not tell which one changed.
        StoreFilter(*bodies[i]->m_Native->body);
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider& collider = *colliders[i];
        SyncCollider(collider);
        if (ColliderNative& n = *collider.m_Native; n.object && n.inWorld) StoreFilter(*n.object);
    }
    // Read afresh, because the syncs above raise the placement count themselves; keeping the
    // earlier values would make the next call walk the lists again.
    synced = {Transform::latestVersion(), placements, LayersVersion()};
}

void PhysicsWorld::WriteBack(Rigidbody& body) {
    BodyNative& n = *body.m_Native;
    // A kinematic body follows its transform and not the other way round, and a sleeping body has
    // not moved.
    if (body.isKinematic() || !n.inWorld || !n.body->isActive()) return;
    const btTransform& pose = n.body->getWorldTransform();
    Transform& t = body.transform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Read back from the transform instead of copied from Bullet, as setting a pose may round it,
    // and SyncBody compares exactly with what the transform returns.
    n.writtenPosition = t.position();
    n.writtenRotation = t.rotation();
    n.writtenVersion = t.poseVersion();
    n.written = true;
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // A nested call during the simulation returns at once. The flag is cleared before Deliver, so
    // a contact hook may step the world itself.
    if (stepping || dt <= 0.0f) return;
    stepping = true;
    SyncTransforms();
    for (Rigidbody* body : bodies) {
        // Kept for after the step: GatherSweptTriggers starts its sweeps from this pose, and
        // BuildTable reports this velocity, because the solver has changed the current one by
        // then.
        body->m_Native->before = body->m_Native->body->getWorldTransform();
        body->m_Native->velocityBefore = body->m_Native->body->getLinearVelocity();
    }
    // With 0 substeps Bullet takes dt as one step of that length and keeps no leftover time.
    world.stepSimulation(dt, 0, dt);
    // Bullet moves dynamic bodies (or, asleep, leaves them; telling the two apart is not worth it).
    for (const Rigidbody* body : bodies) {
        if (body->m_Native->inWorld && !body->isKinematic()) Moved(*body);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i)
        WriteBack(*bodies[i]);
    // The pairs are copied into a table before any hook runs, because a hook may change colliders
    // and with them Bullet's contact data.
    found.clear();
    GatherContacts();
    GatherSweptTriggers();
    BuildTable(fresh);
    stepping = false;
    Deliver();
}

// Puts the lower instance id first, so a pair gets the same key whichever way round it is found.
// For ids 7 and 3, a becomes 3 and b becomes 7, and a normal of (0, 1, 0) turns into (0, -1, 0).
void PhysicsWorld::Found(Collider& a, Collider& b, bool trigger, const ContactPoint* point) {
    FoundContact entry;
    entry.a = &a;
    entry.b = &b;
    if (b.GetInstanceID() < a.GetInstanceID()) std::swap(entry.a, entry.b);
    entry.key = PairKey{entry.a->GetInstanceID(), entry.b->GetInstanceID(), trigger};
    entry.order = static_cast<int>(found.size());
    if (point != nullptr) {
        entry.hasPoint = true;
        entry.point = *point;
        if (entry.a != &a) entry.point.normal = -entry.point.normal; // as seen by the lower id
    }
    found.push_back(entry);
}

// Sorting puts the entries of a pair side by side, so one pass makes one record for each; order
// breaks ties because std::sort is not stable. Entries P, Q, P with a point each give P two
// contacts from index 0 and Q one from index 2. Deliver depends on the sorted keys.
void PhysicsWorld::BuildTable(PairTable& out) {
    out.Clear();
    std::sort(found.begin(), found.end(), [](const FoundContact& x, const FoundContact& y) {
        if (x.key != y.key) return x.key < y.key;
        return x.order < y.order;
    });
    for (std::size_t i = 0; i < found.size();) {
        const FoundContact& head = found[i];
        PairRecord& record = out.pairs.emplace_back();
        record.key = head.key;
        record.a = Ref<Collider>(head.a);
        record.b = Ref<Collider>(head.b);
        const Rigidbody* ba = head.a->m_Native->body;
        const Rigidbody* bb = head.b->m_Native->body;
        record.velocityA = ba ? FromBt(ba->m_Native->velocityBefore) : Vector3::zero();
        record.velocityB = bb ? FromBt(bb->m_Native->velocityBefore) : Vector3::zero();
        record.firstContact = out.contacts.size();
        for (; i < found.size() && found[i].key == head.key; ++i) {
            if (found[i].hasPoint) out.contacts.push_back(found[i].point);
        }
        record.contactCount = static_cast<int>(out.contacts.size() - record.firstContact);
    }
    // Pointers only once the contact list has stopped growing.
    for (PairRecord& record : out.pairs)
        record.contacts = out.contacts.data() + record.firstContact;
}

void PhysicsWorld::GatherContacts() {
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        // A manifold lasts while the boxes of its pair overlap, so it can outlive a change of
        // layers; the filter is asked again.
        if (!MayTouch(objectA, objectB)) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* a = ColliderOf(objectA, point.m_index0);
            Collider* b = ColliderOf(objectB, point.m_index1);
            if (a == nullptr || b == nullptr) continue;
            const bool trigger = a->isTrigger() || b->isTrigger();
            // A positive distance is a gap. At 0.005 a solid pair still counts as touching, while
            // a trigger pair has to reach 0.
            if (point.getDistance() > (trigger ? 0.0f : k_CollisionSlop)) continue;
            if (!trigger && !IsDynamic(a->m_Native->body) && !IsDynamic(b->m_Native->body)) continue;
            if (trigger) {
                // Several points may report the same pair; BuildTable merges them into one record
                // without contacts.
                Found(*a, *b, true, nullptr);
                continue;
            }
            ContactPoint contact;
            contact.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = FromBt(point.m_normalWorldOnB); // from B towards A: as seen by A
            contact.separation = point.getDistance();
            Found(*a, *b, false, &contact);
        }
    }
}

namespace {

// Every collider a convex sweep passes through, for triggers that fast bodies would skip over.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<std::pair<const btCollisionObject*, int>> hits;

    // Replaces Bullet's group and mask test, so the sweep meets everything but itself and bodies
    // without solids. MayTouch applies the layer rules afterwards.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self && proxy->m_collisionFilterMask != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // For a compound this field carries the child's index; -1 stands for a single shape, as
        // ColliderOf expects.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hits.emplace_back(result.m_hitCollisionObject, child);
        // Returning the unchanged fraction keeps Bullet from cutting the sweep short at a hit, so
        // things farther along are found too.
        return m_closestHitFraction;
    }
};

} // namespace

void PhysicsWorld::GatherSweptTriggers() {
    for (Rigidbody* body : bodies) {
        BodyNative& n = *body->m_Native;
        if (body->isKinematic() || !n.inWorld) continue;
        const btTransform& after = n.body->getWorldTransform();
        const float moved = (after.getOrigin() - n.before.getOrigin()).length();
        if (moved <= n.smallestExtent) continue; // the discrete test sees everything it passes
        auto sweep = [&](Collider& c, const btTransform& from, const btTransform& to,
                         const btCollisionObject* self) {
            // Bullet can sweep only convex shapes, so other kinds are left out.
            auto* convex = dynamic_cast<btConvexShape*>(c.m_Native->shape.get());
            if (convex == nullptr) return;
            // The body passed its test by its smallest collider; larger ones on it may still have
            // moved too little to need a sweep.
            btVector3 min, max;
            convex->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 half = (max - min) * 0.5f;
            if (moved <= std::min({half.x(), half.y(), half.z()})) return; // the discrete test sees it
            SweepCollector collector;
            collector.self = self;
            world.convexSweepTest(convex, from, to, collector, 0.0f);
            for (const auto& [object, child] : collector.hits) {
                Collider* other = ColliderOf(object, child);
                if (other == nullptr || other == &c || BodyOf(object) == body) continue;
                if (!c.isTrigger() && !other->isTrigger()) continue;
                // The filter is stored on the object that stands for the collider: its own for a
                // trigger, the body's for a solid.
                const btCollisionObject* mine = c.isTrigger() ? c.m_Native->object.get() : n.body.get();
                if (!MayTouch(mine, object)) continue;
                // GatherContacts may have found the same pair; the equal key makes BuildTable
                // merge them.
                Found(c, *other, true, nullptr);
            }
        };
        for (Collider* c : n.solids) {
            // A solid keeps its offset from the body during the step, so the offset taken at the
            // end also gives the start.
            const btTransform local = after.inverse() * PoseOf(*c);
            sweep(*c, n.before * local, after * local, n.body.get());
        }
        for (Collider* c : n.triggers) {
            // Bullet does not move a trigger's object along with the body, so its pose is still
            // the one from before the step and serves as the start; the end applies the same
            // offset to the new body pose.
            const btTransform start = c->m_Native->object->getWorldTransform();
            const btTransform local = n.before.inverse() * start;
            sweep(*c, start, after * local, c->m_Native->object.get());
        }
    }
}

// Walks two tables sorted by key side by side. With P and Q before and Q and R now, it sends Exit
// for P, Stay for Q and Enter for R.
void PhysicsWorld::Deliver() {
    // The tables are moved out while hooks run (moves keep their storage), so a hook that steps again
    // works on tables of its own; they are reused from the next step on.
    PairTable before = std::move(pairs);
    PairTable now = std::move(fresh);
    auto old = before.pairs.begin();
    auto next = now.pairs.begin();
    while (old != before.pairs.end() || next != now.pairs.end()) {
        if (next == now.pairs.end() || (old != before.pairs.end() && old->key < next->key)) {
            // The pair is absent from this step, so the hooks get the record of the earlier one.
            ContactAccess::Send(ContactPhase::Exit, old->key.trigger, *old);
            ++old;
        } else if (old == before.pairs.end() || next->key < old->key) {
            ContactAccess::Send(ContactPhase::Enter, next->key.trigger, *next);
            ++next;
        } else {
            ContactAccess::Send(ContactPhase::Stay, next->key.trigger, *next);
            ++old;
            ++next;
        }
    }
    pairs = std::move(now);
    before.Clear();
    fresh = std::move(before);
}

} // namespace engine::detail
