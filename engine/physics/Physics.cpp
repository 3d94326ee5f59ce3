/*
 * Answers rays, sphere casts and overlaps from the Bullet world, and passes settings and stepping
 * on to the shared PhysicsWorld. A query flushes pending changes, looks for a remembered answer to
 * the same question, and only on a miss runs the search, sorts by distance and stores a copy. The
 * public overloads fill a shared static buffer and hand out the nearest hit, a copy of the list,
 * or as many entries as fit the caller's span. Because those buffers and the remembered answers
 * are shared, queries must not run concurrently.
 */
#include "engine/physics/Physics.h"

#include "engine/log/Log.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeFactory.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Time.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Hits of one query before sorting; the buffers are kept between queries so the forms into a
// caller's buffer allocate nothing once warm.
std::vector<RaycastHit>& HitScratch() {
    // Each call hands out the same vector, emptied, so results must be copied out before the next
    // query asks for it.
    static std::vector<RaycastHit> scratch;
    scratch.clear();
    return scratch;
}

using Found = detail::QueryFound;

// Kept apart from the hit buffer because a sphere cast uses both at once: its starting overlaps
// land here while its hits gather in the other.
std::vector<Found>& FoundScratch() {
    static std::vector<Found> scratch;
    scratch.clear();
    return scratch;
}

void SortHits(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // The instance id breaks ties, so equal distances come out in the same order however
        // Bullet visited the objects; std::sort alone promises no order for equals. Each entry
        // must hold a collider, since it is dereferenced here.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

void SortFound(std::vector<Found>& found) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Colliders that contain the query's centre all have distance 0, so among them the id
        // alone decides.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

// ---- remembered answers ------------------------------------------------------------------------
// A runner standing still asks the same questions of an unchanged world every step; the last few
// answers are kept and handed back while the question and the world's state are what they were.

enum class QueryKind : std::uint32_t { Ray = 1, Sphere, OverlapSphere, OverlapBox };

// Packs a query's inputs into a fixed row of words, so two questions are compared word by word.
// Floats go in by bit pattern: 0.0 and -0.0 count as different, which costs a fresh query but
// cannot return a wrong answer. Unused words stay zero.
class Question {
public:
    Question(QueryKind kind, int mask, bool triggers) : m_Mask(mask) {
        // The kind comes first, so queries of different kinds never match, even if their numbers
        // agree.
        Add(static_cast<std::uint32_t>(kind));
        Add(static_cast<std::uint32_t>(mask));
        Add(triggers ? 1u : 0u);
    }
    Question& operator<<(float value) { return Add(std::bit_cast<std::uint32_t>(value)); }
    Question& operator<<(const Vector3& v) { return *this << v.x << v.y << v.z; }
    Question& operator<<(const Quaternion& q) { return *this << q.x << q.y << q.z << q.w; }
    const std::array<std::uint32_t, detail::RememberedQuery::k_Words>& words() const { return m_Words; }
    int mask() const { return m_Mask; }

private:
    Question& Add(std::uint32_t word) {
        // The checked access throws if a question outgrows k_Words. The longest one here is the
        // box overlap: 3 words from the constructor, 3 for the centre, 3 for the half extents and
        // 4 for the rotation, 13 in all.
        m_Words.at(m_Count++) = word;
        return *this;
    }
    std::array<std::uint32_t, detail::RememberedQuery::k_Words> m_Words{};
    std::size_t m_Count = 0;
    int m_Mask = 0;
};

// Whether nothing on the layers of `r`'s mask has changed since it was asked.
bool StillHolds(const PhysicsWorld& w, const detail::RememberedQuery& r) {
    // A changed layers version voids the answer whatever its mask is.
    if (r.layers != detail::LayersVersion()) return false;
    // Each round handles the lowest set bit and then clears it: mask 18 (binary 10010) visits
    // layers 1 and 4. Work is unsigned, so mask -1 visits all 32 layers. A layer with a placement
    // later than the answer makes it stale.
    for (std::uint32_t mask = static_cast<std::uint32_t>(r.mask); mask != 0; mask &= mask - 1) {
        if (w.layerPlaced[static_cast<std::size_t>(std::countr_zero(mask))] > r.placements) return false;
    }
    return true;
}

// The kept answer to `question`, if it still holds; call after FlushPending.
const detail::RememberedQuery* Recall(PhysicsWorld& w, const Question& question) {
    for (const detail::RememberedQuery& r : w.remembered) {
        // A match that no longer holds is passed over and left in its slot, where Remember finds
        // and overwrites it.
        if (r.used && r.question == question.words() && StillHolds(w, r)) {
            ++w.recalled;
            // The pointer leads into the world's slots, which a later Remember may overwrite, so
            // callers copy the answer at once.
            return &r;
        }
    }
    return nullptr;
}

// Where to keep a fresh answer: the slot of the same question if there is one, else the oldest.
detail::RememberedQuery& Remember(PhysicsWorld& w, const Question& question) {
    detail::RememberedQuery* slot = nullptr;
    for (detail::RememberedQuery& r : w.remembered) {
        if (r.used && r.question == question.words()) slot = &r;
    }
    // Reusing the question's own slot keeps one question from filling several. Otherwise slots are
    // taken in a ring: with four slots, index 3 is followed by 0.
    if (slot == nullptr) {
        slot = &w.remembered[w.nextRemembered];
        w.nextRemembered = (w.nextRemembered + 1) % w.remembered.size();
    }
    slot->used = true;
    slot->question = question.words();
    slot->mask = question.mask();
    slot->placements = w.placements;
    slot->layers = detail::LayersVersion();
    // The caller fills either the hits or the found list. The other may still hold an older
    // query's entries, which nobody reads because the kind is part of the question.
    return *slot;
}

// How far a query along `direction` must reach to leave every collider's box behind.
float ReachOf(PhysicsWorld& w, const Vector3& origin, float maxDistance) {
    // An infinite distance cannot give a finite end point for the cast, so it is replaced by the
    // distance to the farthest corner of the broadphase's box, plus 1. From the origin, with a box
    // from (-3, -4, 0) to (3, 4, 0), that is 5 + 1 = 6.
    if (std::isfinite(maxDistance)) return maxDistance;
    btVector3 min, max;
    w.broadphase.getBroadphaseAabb(min, max);
    float reach = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter choose max or min per axis: corner 5 (binary 101) takes
        // max x, min y and max z.
        const btVector3 c((corner & 1) ? max.x() : min.x(), (corner & 2) ? max.y() : min.y(),
                          (corner & 4) ? max.z() : min.z());
        reach = std::max(reach, (c - ToBt(origin)).length());
    }
    return reach + 1.0f;
}

// Whether a broadphase entry holds a collider the query takes: checked before the narrowphase, so the
// colliders off the query's layers (a carried stack on "Ignore Raycast") cost no ray or sweep test.
bool AnyAccepted(const PhysicsWorld& w, const btBroadphaseProxy* proxy, int mask,
                 QueryTriggerInteraction triggers) {
    // One entry may hold several colliders, so a single accepted one lets it through; the
    // collectors test the collider actually hit once more.
    bool any = false;
    PhysicsWorld::ForEachCollider(
        static_cast<const btCollisionObject*>(proxy->m_clientObject),
        [&](const Collider& c) { any = any || w.AcceptsForQuery(c, mask, triggers); });
    return any;
}

// Gathers every accepted hit along a ray instead of the nearest alone.
struct RayCollector : btCollisionWorld::RayResultCallback {
    PhysicsWorld* world = nullptr;
    std::vector<RaycastHit>* out = nullptr;
    int mask = 0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    btVector3 from, to;
    float length = 0.0f;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return RayResultCallback::needsCollision(proxy) && AnyAccepted(*world, proxy, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in this field; -1 stands for no
        // child information.
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        if (c != nullptr && world->AcceptsForQuery(*c, mask, triggers)) {
            // Bullet says through the flag whether the normal is already in world space; if not,
            // the object's rotation is applied.
            const btVector3 normal =
                normalInWorldSpace ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            RaycastHit hit;
            hit.collider = c;
            // The hit fraction runs from 0 to 1 along the ray, so 0.25 of a length of 8 is a
            // distance of 2.
            hit.distance = r.m_hitFraction * length;
            hit.point = FromBt(from.lerp(to, r.m_hitFraction));
            hit.normal = FromBt(normal.normalized());
            out->push_back(hit);
        }
        return m_closestHitFraction; // keep every hit: ties are broken by instance id afterwards
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    PhysicsWorld* world = nullptr;
    std::vector<RaycastHit>* out = nullptr;
    int mask = 0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    float length = 0.0f;
    std::size_t initial = 0; // hits [0, initial) are the overlaps at the start

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ConvexResultCallback::needsCollision(proxy) && AnyAccepted(*world, proxy, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
        if (c == nullptr || !world->AcceptsForQuery(*c, mask, triggers)) return m_closestHitFraction;
        // Colliders the sphere started in are already listed at distance 0, so the sweep's own
        // report of them is dropped to keep one hit each.
        for (std::size_t i = 0; i < initial; ++i) {
            if ((*out)[i].collider == c) return m_closestHitFraction;
        }
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = c;
        hit.distance = r.m_hitFraction * length;
        // Despite its name, Bullet fills this field with a world-space point, so unlike the normal
        // it needs no conversion.
        hit.point = FromBt(r.m_hitPointLocal);
        hit.normal = FromBt(normal.normalized());
        out->push_back(hit);
        // Leaving the closest fraction unchanged keeps the sweep at full length, so colliders
        // behind this one are reported too.
        return m_closestHitFraction;
    }
};

struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        // Entries with an empty collision filter mask are left out of the candidates.
        if (proxy->m_collisionFilterMask != 0)
            out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

std::vector<const btCollisionObject*>& CandidateScratch() {
    static std::vector<const btCollisionObject*> scratch;
    scratch.clear();
    return scratch;
}

// Works in two stages: the broadphase collects objects whose boxes meet `box`, then `test` decides
// on the exact shape of each accepted collider. `box` must therefore enclose the whole query
// volume, or touching colliders are missed. Results are appended, so `found` should come in empty.
template <class Test>
void Overlap(PhysicsWorld& w, const Bounds& box, const Vector3& center, int mask,
             QueryTriggerInteraction triggers, Test&& test, std::vector<Found>& found) {
    w.FlushPending();
    std::vector<const btCollisionObject*>& candidates = CandidateScratch();
    AabbCollector collector;
    collector.out = &candidates;
    w.broadphase.aabbTest(ToBt(box.min()), ToBt(box.max()), collector);
    for (const btCollisionObject* object : candidates) {
        PhysicsWorld::ForEachCollider(object, [&](Collider& c) {
            if (!w.AcceptsForQuery(c, mask, triggers)) return;
            const ColliderShape shape = PhysicsWorld::PlacedShape(c);
            if (!test(c, shape)) return;
            // The sort key is the distance from the query's centre to the shape's nearest point,
            // which is 0 when the centre lies inside.
            found.push_back({&c, Vector3::Distance(center, shape.ClosestPoint(center))});
        });
    }
    SortFound(found);
}

int CopyFound(const std::vector<Found>& found, std::span<Collider*> results) {
    // The list is sorted, so a short span gets the nearest ones: 5 found and room for 3 copies the
    // first three and returns 3.
    const std::size_t n = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < n; ++i)
        results[i] = found[i].collider;
    return static_cast<int>(n);
}

void Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
             QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.FlushPending();
    const Vector3 dir = direction.normalized();
    // A zero direction or a distance that is not positive finds nothing. The negated comparison
    // also turns away NaN, for which `maxDistance > 0` is false.
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return;
    const float length = ReachOf(w, origin, maxDistance);
    // The trigger setting goes in already resolved to yes or no, so a change of the global default
    // leads to a different question and not to an outdated answer.
    Question question(QueryKind::Ray, mask, w.HitsTriggers(triggers));
    // The direction is normalised and the length finite by now, so directions (0, 0, 1) and (0, 0,
    // 2) with the same distance share one answer.
    question << origin << dir << length;
    if (const detail::RememberedQuery* kept = Recall(w, question)) {
        hits = kept->hits;
        return;
    }
    RayCollector collector;
    collector.world = &w;
    collector.out = &hits;
    collector.mask = mask;
    collector.triggers = triggers;
    collector.from = ToBt(origin);
    collector.to = ToBt(origin + dir * length);
    collector.length = length;
    w.world.rayTest(collector.from, collector.to, collector);
    SortHits(hits);
    Remember(w, question).hits = hits;
}

void SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int mask,
                QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.FlushPending();
    const Vector3 dir = direction.normalized();
    // Unlike the overlap query, a cast needs a radius above zero.
    if (dir == Vector3::zero() || !(maxDistance > 0.0f) || !(radius > 0.0f)) return;
    const float length = ReachOf(w, origin, maxDistance);
    Question question(QueryKind::Sphere, mask, w.HitsTriggers(triggers));
    question << origin << radius << dir << length;
    if (const detail::RememberedQuery* kept = Recall(w, question)) {
        hits = kept->hits;
        return;
    }
    // Colliders the sphere starts in are hit at once.
    std::vector<Found>& start = FoundScratch();
    // The box takes a full size, hence twice the radius: radius 0.5 gives a box 1 wide. The test
    // then narrows the candidates to shapes within the radius.
    Overlap(
        w, Bounds(origin, Vector3::one() * (2.0f * radius)), origin, mask, triggers,
        [&](Collider&, const ColliderShape& shape) {
            return Vector3::Distance(shape.ClosestPoint(origin), origin) <= radius;
        },
        start);
    for (const Found& f : start) {
        RaycastHit hit;
        hit.collider = f.collider;
        // A starting overlap has no surface hit, so the shape's point nearest to the origin stands
        // in, with the normal set against the cast. If the origin is inside the shape, that point
        // is the origin itself.
        hit.point = PhysicsWorld::PlacedShape(*f.collider).ClosestPoint(origin);
        hit.normal = -dir;
        hit.distance = 0.0f;
        hits.push_back(hit);
    }
    btSphereShape sphere(radius);
    SweepCollector collector;
    collector.world = &w;
    collector.out = &hits;
    collector.mask = mask;
    collector.triggers = triggers;
    collector.length = length;
    // Must be read after the starting overlaps are added and before the sweep, since it marks
    // which entries the collector compares against.
    collector.initial = hits.size();
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    w.world.convexSweepTest(&sphere, from, to, collector, 0.0f);
    SortHits(hits);
    Remember(w, question).hits = hits;
}

int CopyHits(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool SphereTouches(const ColliderShape& shape, const Vector3& center, float radius) {
    // Touching counts as overlapping, and a centre inside the shape has distance 0, so a radius of
    // 0 works as a point test.
    return Vector3::Distance(shape.ClosestPoint(center), center) <= radius;
}

// Exact convex test between the query box and a collider's shape.
bool BoxTouches(const ColliderShape& query, const Collider& collider, const ColliderShape& shape) {
    if (shape.kind == ColliderShape::Kind::Sphere) {
        // For a sphere it is enough to compare the distance from its centre to the box with its
        // radius, which avoids building a Bullet shape.
        return Vector3::Distance(query.ClosestPoint(shape.center), shape.center) <= shape.radius;
    }
    const std::unique_ptr<btCollisionShape> box = detail::MakeShape(query);
    const auto* a = static_cast<const btConvexShape*>(box.get());
    const auto* b = dynamic_cast<const btConvexShape*>(PhysicsWorld::ShapeOf(collider));
    // A collider without a convex shape never counts as touched by the box.
    if (b == nullptr) return false;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    // The simplex solver measures the gap between separated shapes and the penetration solver
    // handles overlapping ones, for which the distance is negative.
    btGjkPairDetector gjk(a, b, &simplex, &epa);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ToBt(query.center, query.rotation);
    input.m_transformB = ToBt(shape.center, shape.rotation);
    btPointCollector out;
    gjk.getClosestPoints(input, out, nullptr);
    // The small tolerance lets shapes that just touch count despite rounding: -0.2 and 0.000005
    // pass, 0.00002 does not.
    return out.m_hasResult && out.m_distance <= 1e-5f;
}

} // namespace

// ---- settings -------------------------------------------------------------------------------

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}

void Physics::gravity(const Vector3& value) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.gravity = value;
    w.world.setGravity(ToBt(value));
    // Bullet stores gravity on each body and its world setter passes over sleeping ones, so each
    // body is told separately.
    for (Rigidbody* body : w.bodies)
        w.BodySettingsChanged(*body);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::queriesHitTriggers(bool value) {
    PhysicsWorld::Get().queriesHitTriggers = value;
}
SimulationMode Physics::simulationMode() {
    return PhysicsWorld::Get().mode;
}
void Physics::simulationMode(SimulationMode mode) {
    PhysicsWorld::Get().mode = mode;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before anything is written, because they serve as a row index and a
    // shift count into 32-bit rows. An invalid pair is logged and changes nothing.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    auto& rows = PhysicsWorld::Get().ignored;
    // Each pair is stored in both directions so that a lookup can read either row: ignoring layers
    // 2 and 5 sets bit 5 in row 2 and bit 2 in row 5.
    const auto set = [&](int row, int column) {
        if (ignore)
            rows[static_cast<std::size_t>(row)] |= 1u << column;
        else
            rows[static_cast<std::size_t>(row)] &= ~(1u << column);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (PhysicsWorld::Get().ignored[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

void Physics::Simulate(float step) {
    // Steps at once whatever the simulation mode is, so in FixedUpdate mode this comes on top of
    // the automatic steps.
    PhysicsWorld::Get().Step(step);
}
void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

// ---- rays -----------------------------------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    // The qualified name reaches the free function above; a plain `Raycast` here would look among
    // this class's own overloads.
    engine::Raycast(origin, direction, maxDistance, layerMask, triggers, hits);
    if (hits.empty()) return false;
    // Hits are sorted, so the first is the nearest. On a miss the caller's `hit` is left
    // untouched.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    engine::Raycast(origin, direction, maxDistance, layerMask, triggers, hits);
    // `hits` is a reference to the shared buffer, so this returns a copy that later queries cannot
    // change.
    return hits;
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    engine::Raycast(origin, direction, maxDistance, layerMask, triggers, hits);
    return CopyHits(hits, results);
}

// ---- sphere casts ---------------------------------------------------------------------------

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    engine::SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hits);
    if (hits.empty()) return false;
    // A collider the sphere starts in has distance 0 and therefore comes before those met along
    // the way.
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    engine::SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hits);
    return hits;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    engine::SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hits);
    return CopyHits(hits, results);
}

// ---- overlaps -------------------------------------------------------------------------------

namespace {

void OverlapSphereInto(const Vector3& center, float radius, int mask, QueryTriggerInteraction triggers,
                       std::vector<Found>& found) {
    // Turns away negative and NaN radii, while zero stays valid as a point query.
    if (!(radius >= 0.0f)) return;
    PhysicsWorld& w = PhysicsWorld::Get();
    w.FlushPending();
    Question question(QueryKind::OverlapSphere, mask, w.HitsTriggers(triggers));
    question << center << radius;
    if (const detail::RememberedQuery* kept = Recall(w, question)) {
        found = kept->found;
        return;
    }
    Overlap(
        w, Bounds(center, Vector3::one() * (2.0f * radius)), center, mask, triggers,
        [&](Collider&, const ColliderShape& shape) { return SphereTouches(shape, center, radius); }, found);
    Remember(w, question).found = found;
}

void OverlapBoxInto(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                    int mask, QueryTriggerInteraction triggers, std::vector<Found>& found) {
    ColliderShape query;
    query.kind = ColliderShape::Kind::Box;
    query.center = center;
    query.rotation = orientation;
    // Signs are dropped, so half extents (-1, 2, 3) describe the same box as (1, 2, 3) and share
    // its remembered answer.
    query.halfExtents = Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    PhysicsWorld& w = PhysicsWorld::Get();
    w.FlushPending();
    Question question(QueryKind::OverlapBox, mask, w.HitsTriggers(triggers));
    question << center << query.halfExtents << orientation;
    if (const detail::RememberedQuery* kept = Recall(w, question)) {
        found = kept->found;
        return;
    }
    Overlap(
        w, query.bounds(), center, mask, triggers,
        [&](Collider& c, const ColliderShape& shape) { return BoxTouches(query, c, shape); }, found);
    Remember(w, question).found = found;
}

} // namespace

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Found>& found = FoundScratch();
    OverlapSphereInto(center, radius, layerMask, triggers, found);
    // Sized to the full result first, because CopyFound copies no more than its target holds.
    std::vector<Collider*> out(found.size());
    CopyFound(found, out);
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    std::vector<Found>& found = FoundScratch();
    OverlapSphereInto(center, radius, layerMask, triggers, found);
    return CopyFound(found, results);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Found>& found = FoundScratch();
    OverlapBoxInto(center, halfExtents, orientation, layerMask, triggers, found);
    std::vector<Collider*> out(found.size());
    CopyFound(found, out);
    return out;
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation, int layerMask,
                                QueryTriggerInteraction triggers) {
    std::vector<Found>& found = FoundScratch();
    OverlapBoxInto(center, halfExtents, orientation, layerMask, triggers, found);
    return CopyFound(found, results);
}

// ---- the frame ------------------------------------------------------------------------------

void EnsurePhysicsSystem() {
    // The static initialiser runs once, so repeated calls register neither a second step callback,
    // which would advance the world twice per step, nor a second reset handler.
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::PhysicsStep, "Physics", [] {
            PhysicsWorld* w = PhysicsWorld::Current();
            // Without a current world, or in another simulation mode, the callback does nothing
            // and stepping is left to Simulate.
            if (w != nullptr && w->mode == SimulationMode::FixedUpdate) w->Step(Time::fixedDeltaTime());
        });
        OnEngineReset([] { PhysicsWorld::Reset(); });
        return true;
    }();
    (void)installed;
}

} // namespace engine
