/*
 * Delivers one enter, stay or exit event of a collider pair to the behaviours on both sides. Send
 * filters the pair and runs SendTo once per side, which takes the listener list cached on the
 * collider, builds that side's view of the contact and reaches each hook through Call. Hooks may
 * destroy, deactivate or add things, so colliders and listeners are held by reference and tested
 * again before each call.
 */
#include "engine/physics/ContactDispatch.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collision.h"

#include <optional>
#include <vector>

namespace engine::detail {
namespace {

const char* HookName(ContactPhase phase, bool trigger) {
    // Rows follow the trigger flag and columns the order of ContactPhase, so the enum and this
    // table must change together: a trigger's Stay reads k_Names[1][1], "OnTriggerStay".
    static const char* const k_Names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                              {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    return k_Names[trigger ? 1 : 0][static_cast<int>(phase)];
}

} // namespace

bool ContactAccess::Joined(const Collider& c) {
    return c.IsAlive() && (c.m_Native->inWorld || c.m_Native->pending || c.m_Native->body != nullptr);
}

void ContactAccess::Send(ContactPhase phase, bool trigger, const PairRecord& pair) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    // A destroyed collider cannot be handed to anyone, so its pairs end without an exit.
    if (a == nullptr || b == nullptr) return;
    // An exit still goes out when a living collider is no longer joined, so a listener can close
    // what an enter opened. Enter and stay need both sides joined.
    if (phase != ContactPhase::Exit && (!Joined(*a) || !Joined(*b))) return;
    SendTo(phase, trigger, pair, true);
    SendTo(phase, trigger, pair, false);
}

// The cache key is the ids and component versions of the collider's object and its body's object.
// The returned list lives in the collider's native state and is refilled in place, so copy it
// before running code that could change components.
const std::vector<Behaviour*>& ContactAccess::Listeners(Collider& self) {
    ContactListeners& cache = self.m_Native->listeners;
    const SceneObject* own = &self.sceneObject();
    const SceneObject* bodyObject = nullptr;
    // A body on the collider's own object is left out, or each behaviour there would be listed and
    // called twice.
    if (Rigidbody* body = self.m_Native->body; body != nullptr && &body->sceneObject() != own)
        bodyObject = &body->sceneObject();
    const std::uint32_t ownVersion = own->componentsVersion();
    const std::uint32_t bodyVersion = bodyObject ? bodyObject->componentsVersion() : 0;
    // Instance ids, never reused, so an object made where an ended one was is not taken for it.
    const int ownId = own->GetInstanceID();
    // Zero stands for "no separate body object", so gaining or losing one changes the key.
    const int bodyObjectId = bodyObject ? bodyObject->GetInstanceID() : 0;
    if (cache.ownId == ownId && cache.bodyObjectId == bodyObjectId && cache.ownVersion == ownVersion &&
        cache.bodyVersion == bodyVersion) {
        return cache.behaviours;
    }
    cache.ownId = ownId;
    cache.bodyObjectId = bodyObjectId;
    cache.ownVersion = ownVersion;
    cache.bodyVersion = bodyVersion;
    cache.behaviours.clear();
    // Only behaviours whose class has a contact hook are told; most components have none.
    for (const SceneObject* object : {own, bodyObject}) {
        if (object == nullptr) continue;
        for (int i = 0; i < object->componentCount(); ++i) {
            if (auto* b = ComponentCast<Behaviour>(&object->GetComponentAt(i));
                b != nullptr && b->m_ContactHooks)
                cache.behaviours.push_back(b);
        }
    }
    return cache.behaviours;
}

void ContactAccess::SendTo(ContactPhase phase, bool trigger, const PairRecord& pair, bool firstSide) {
    Collider* self = (firstSide ? pair.a : pair.b).get();
    Collider* other = (firstSide ? pair.b : pair.a).get();
    // Tested again because the first side's hooks have already run when the second side's turn
    // comes.
    if (self == nullptr || other == nullptr) return;
    const std::vector<Behaviour*>& cached = Listeners(*self);
    if (cached.empty()) return;
    // Hooks may add or remove components (which refreshes the cache): they run over a copy.
    std::vector<Ref<Behaviour>> listeners;
    listeners.reserve(cached.size());
    for (Behaviour* b : cached) {
        if (b->IsAlive() && b->sceneObject().activeInHierarchy()) listeners.emplace_back(b);
    }
    if (listeners.empty()) return;
    std::optional<Collision> collision;
    if (!trigger) {
        std::vector<ContactPoint> contacts(pair.contacts, pair.contacts + pair.contactCount);
        // The stored normal is as side a sees it, so b gets it reversed: (0, 1, 0) becomes (0, -1,
        // 0). The relative velocity flips too: with a at 3 and b at 1 along an axis, a reads 2 and
        // b reads -2.
        if (!firstSide) {
            for (ContactPoint& c : contacts)
                c.normal = -c.normal;
        }
        const Vector3 mine = firstSide ? pair.velocityA : pair.velocityB;
        const Vector3 theirs = firstSide ? pair.velocityB : pair.velocityA;
        collision.emplace(*self, *other, mine - theirs, std::move(contacts));
    }
    const Ref<Collider> selfRef(self);
    const Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& ref : listeners) {
        if (!selfRef || !otherRef) return; // destroyed by an earlier callback
        Behaviour* b = ref.get();
        // Skips a behaviour that an earlier hook destroyed or whose object it deactivated, and one
        // that has not awoken yet. The rest of the list still gets the event.
        if (b == nullptr || !b->m_Awoken || !b->sceneObject().activeInHierarchy()) continue;
        // The collision pointer is null exactly for triggers, the branch of Call that does not
        // read it.
        Call(*b, phase, trigger, *other, collision ? &*collision : nullptr);
    }
}

void ContactAccess::Call(Behaviour& b, ContactPhase phase, bool trigger, Collider& other,
                         const Collision* collision) {
    // A hook's exception is caught and reported under that hook's name, so it does not keep the
    // event from the remaining listeners or the other side.
    try {
        if (trigger) {
            if (phase == ContactPhase::Enter)
                b.OnTriggerEnter(other);
            else if (phase == ContactPhase::Stay)
                b.OnTriggerStay(other);
            else
                b.OnTriggerExit(other);
        } else {
            if (phase == ContactPhase::Enter)
                b.OnCollisionEnter(*collision);
            else if (phase == ContactPhase::Stay)
                b.OnCollisionStay(*collision);
            else
                b.OnCollisionExit(*collision);
        }
    } catch (...) {
        LifecycleAccess::ReportException(b, HookName(phase, trigger), std::current_exception());
    }
}

} // namespace engine::detail
