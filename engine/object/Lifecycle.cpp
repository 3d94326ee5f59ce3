/*
 * Drives behaviours from Awake to OnDestroy. Activating a tree wakes and enables its behaviours;
 * an enabled one waits in a pending list until its Start has run, and then enters one list per
 * frame hook it uses, which the frame phases walk. Destroys are queued with a due time and carried
 * out in their own phase, or at once through DestroyImmediate. Hooks may enable, disable or
 * destroy anything while these walks run, so the code sets its flags before calling a hook, walks
 * snapshots and checks liveness again. Ended objects move to ObjectStore's graveyard, which keeps
 * raw pointers in those snapshots readable.
 */
#include "engine/object/Lifecycle.h"

#include "engine/base/Error.h"
#include "engine/base/TypeName.h"
#include "engine/log/Log.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/object/ObjectStore.h"
#include "engine/object/Ref.h"
#include "engine/object/RoutineScheduler.h"
#include "engine/runtime/SceneRegistry.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <string>

namespace engine::detail {
namespace {

// Slack in seconds for due times: at time 2.0, a destroy due at 2.0000005 already counts as due.
constexpr double k_Epsilon = 1e-6;

// Behaviours visited for one hook. While the list is being walked its storage never moves: new
// registrations wait in `added` and join after the walk; removals leave holes that are compacted then.
struct HookList {
    std::vector<Behaviour*> items;
    std::vector<Behaviour*> added;
    // Number of null entries in `items`; it must match them, since Compact skips its work at 0 and
    // visitedCount subtracts it.
    std::size_t holes = 0;
    bool iterating = false;
};

// A behaviour's slot for a hook is -1 when unregistered, this value while it waits in `added`, and
// otherwise its index in `items`.
constexpr std::int32_t k_AddedSlot = -2;

// The Ref turns false if the object ends before `due`, so a stale entry is dropped instead of
// ending something twice.
struct PendingDestroy {
    Ref<Object> object;
    double due;
};

struct LifecycleState {
    HookList lists[k_FrameHookCount];
    std::vector<Ref<Behaviour>> pendingStarts;
    std::vector<PendingDestroy> destroyQueue;
};

LifecycleState& State() {
    static LifecycleState state;
    return state;
}

// Walks a copy of the component pointers, since fn may add or remove components. One that ended
// during the walk is skipped; one added during it is not visited.
template <class F> void ForEachBehaviour(SceneObject& object, F&& fn) {
    std::vector<Component*> snapshot;
    snapshot.reserve(static_cast<size_t>(object.componentCount()));
    for (int i = 0; i < object.componentCount(); ++i) {
        snapshot.push_back(&object.GetComponentAt(i));
    }
    for (Component* component : snapshot) {
        if (component->IsAlive()) {
            if (auto* behaviour = ComponentCast<Behaviour>(component)) {
                fn(*behaviour);
            }
        }
    }
}

// Appends parents before their children. With activeOnly an inactive child is left out with its
// whole subtree, but the root itself is not tested, so callers must check it.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& out, bool activeOnly) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) {
        SceneObject& object = child->sceneObject();
        if (!activeOnly || object.activeSelf()) {
            CollectTree(object, out, activeOnly);
        }
    }
}

// Bit n of the mask selects hook n. Only slots at -1 are filled, so a second call for the same
// behaviour adds no duplicate.
void Register(Behaviour& b, std::uint8_t mask, std::int32_t* slots) {
    LifecycleState& state = State();
    for (int hook = 0; hook < k_FrameHookCount; ++hook) {
        if ((mask & (1u << hook)) != 0 && slots[hook] == -1) {
            HookList& list = state.lists[hook];
            if (list.iterating) {
                slots[hook] = k_AddedSlot;
                list.added.push_back(&b);
            } else {
                slots[hook] = static_cast<std::int32_t>(list.items.size());
                list.items.push_back(&b);
            }
        }
    }
}

void Unregister(Behaviour& b, std::int32_t* slots) {
    LifecycleState& state = State();
    for (int hook = 0; hook < k_FrameHookCount; ++hook) {
        if (slots[hook] == k_AddedSlot) {
            auto& added = state.lists[hook].added;
            added.erase(std::remove(added.begin(), added.end(), &b), added.end());
            slots[hook] = -1;
        } else if (slots[hook] >= 0) {
            HookList& list = state.lists[hook];
            // Nulling the entry instead of erasing it keeps the other behaviours' slots valid and
            // lets a running Dispatch step over it.
            list.items[static_cast<size_t>(slots[hook])] = nullptr;
            ++list.holes;
            slots[hook] = -1;
        }
    }
}

} // namespace

// ---- hooks ------------------------------------------------------------------------------------

void LifecycleAccess::ReportException(const Object& where, const char* hook,
                                      const std::exception_ptr& error) {
    std::string text;
    try {
        // Rethrowing is the way to reach the exception's type and message. A hook "Start" on a
        // Player named "Hero" gives the context Player.Start of "Hero".
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = ErrorKind(e) + ": " + e.what();
    } catch (...) {
        text = "Unknown exception";
    }
    const std::string context = where.TypeName() + "." + hook + " of \"" + where.name() + "\"";
    Log::Write(LogLevel::Exception, text + " (in " + context + ")", "at " + context);
}

// Stops exceptions here, so a throwing hook cannot cut short the enable, disable or destroy
// sequence around it.
void LifecycleAccess::CallHook(Behaviour& b, const char* hook, void (Behaviour::*method)()) {
    try {
        (b.*method)();
    } catch (...) {
        ReportException(b, hook, std::current_exception());
    }
}

void LifecycleAccess::CallAwake(Behaviour& b) {
    // Set before the hook runs, so Awake is not called again if it leads back here. It stays set
    // when Awake throws, and OnDestroy will still run later.
    b.m_Awoken = true;
    CallHook(b, "Awake", &Behaviour::Awake);
}

void LifecycleAccess::Enable(Behaviour& b) {
    if (b.m_Live) {
        return;
    }
    // The flag and the registration come before OnEnable, so a behaviour that disables itself in
    // that hook is taken off the lists again by Disable.
    b.m_Live = true;
    // What was read from the tree (which behaviours are live) may no longer hold.
    SceneContentChanged();
    if (b.m_Started) {
        Register(b, b.m_FrameHooks, b.m_Slots);
    } else {
        // Enabling, disabling and enabling again before Start leaves two entries here;
        // RunPendingStarts skips the second because m_Started is set by then.
        State().pendingStarts.emplace_back(&b);
    }
    CallHook(b, "OnEnable", &Behaviour::OnEnable);
}

void LifecycleAccess::Disable(Behaviour& b) {
    if (!b.m_Live) {
        return;
    }
    // Cleared before OnDisable, so a nested Disable from that hook returns early.
    b.m_Live = false;
    SceneContentChanged();
    Unregister(b, b.m_Slots);
    CallHook(b, "OnDisable", &Behaviour::OnDisable);
}

namespace {

bool CanLive(const Behaviour& b) {
    const SceneObject& object = b.sceneObject();
    return b.IsAlive() && b.enabled() && !object.isBeingDestroyed() && object.activeInHierarchy();
}

} // namespace

void LifecycleAccess::WakeAndEnable(Behaviour& b) {
    if (!b.IsAlive()) {
        return;
    }
    if (!b.m_Awoken) {
        CallAwake(b);
    }
    // Tested after Awake, which may have disabled or destroyed the behaviour or deactivated its
    // object.
    if (CanLive(b)) {
        Enable(b);
    }
}

void LifecycleAccess::Activate(SceneObject& root) {
    if (root.m_InBatch || root.isBeingDestroyed() || !root.activeInHierarchy()) {
        return;
    }
    std::vector<SceneObject*> order;
    CollectTree(root, order, true);
    for (SceneObject* object : order) {
        // Hooks of objects earlier in the order may have ended or deactivated this one, so the
        // conditions are tested again here and once more before each behaviour.
        if (!object->IsAlive() || object->m_InBatch || object->isBeingDestroyed() ||
            !object->activeInHierarchy()) {
            continue;
        }
        ForEachBehaviour(*object, [object](Behaviour& b) {
            if (object->activeInHierarchy() && !object->isBeingDestroyed()) {
                WakeAndEnable(b);
            }
        });
    }
}

void LifecycleAccess::Deactivate(SceneObject& root) {
    std::vector<SceneObject*> order;
    // Collects inactive children too, because the objects to switch off are the ones no longer
    // active. Those still active in the hierarchy are skipped below.
    CollectTree(root, order, false);
    for (SceneObject* object : order) {
        if (!object->IsAlive() || object->activeInHierarchy()) {
            continue;
        }
        ForEachBehaviour(*object, [](Behaviour& b) {
            RoutineScheduler::StopAll(b);
            Disable(b);
        });
    }
}

void LifecycleAccess::ComponentAttached(Component& component) {
    SceneObject& object = component.sceneObject();
    if (object.m_InBatch || !object.activeInHierarchy()) {
        return;
    }
    if (auto* behaviour = ComponentCast<Behaviour>(&component)) {
        WakeAndEnable(*behaviour);
    }
}

void LifecycleAccess::EnabledChanged(Behaviour& b) {
    // Before Awake nothing needs doing: WakeAndEnable reads the enabled flag later through
    // CanLive. An ending behaviour must not be enabled again.
    if (!b.m_Awoken || b.m_Ending || b.sceneObject().m_InBatch) {
        return;
    }
    HierarchyChanged(b.transform());
    if (b.enabled()) {
        if (CanLive(b)) {
            Enable(b);
        }
    } else {
        Disable(b);
    }
}

// ---- destroy ----------------------------------------------------------------------------------

void LifecycleAccess::Destroy(Object& object, float delaySeconds) {
    if (!object.IsAlive()) {
        return;
    }
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        Log::Error("Cannot destroy the Transform of \"" + object.name() + "\"; destroy the object instead");
        return;
    }
    // A zero, negative or NaN delay fails the comparison and becomes 0, so the object is due at
    // the next RunDueDestroys.
    const double delay = delaySeconds > 0.0f ? static_cast<double>(delaySeconds) : 0.0;
    State().destroyQueue.push_back({Ref<Object>(&object), Time::timeAsDouble() + delay});
}

void LifecycleAccess::EndObject(SceneObject& root) {
    if (!root.IsAlive() || root.isBeingDestroyed()) {
        return;
    }
    std::vector<SceneObject*> tree;
    CollectTree(root, tree, false);
    if (Transform* parent = root.transform().parent()) HierarchyChanged(*parent);
    // The whole tree is marked before any hook runs. From then on CanLive refuses these objects,
    // and a nested EndObject on one of them returns early.
    for (SceneObject* object : tree) {
        object->m_Dying = true;
    }
    // A separate pass, so every OnDisable in the tree has run before the first OnDestroy.
    for (SceneObject* object : tree) {
        ForEachBehaviour(*object, [](Behaviour& b) {
            b.m_Ending = true;
            LifecycleAccess::Disable(b);
        });
    }
    for (SceneObject* object : tree) {
        ForEachBehaviour(*object, [](Behaviour& b) {
            RoutineScheduler::StopAll(b);
            // A behaviour that was never awoken gets no OnDestroy.
            if (b.m_Awoken) {
                LifecycleAccess::CallHook(b, "OnDestroy", &Behaviour::OnDestroy);
            }
        });
    }
    // Free children first; an object moved out of the tree by a hook still ends with it. Each object
    // only lets go of its parent here; the parents' child lists are compacted once afterwards, so
    // ending a parent of many children stays linear.
    std::vector<Transform*> leftParents;
    // The reverse of parents-first order: root, A, A1, B is ended as B, A1, A, root.
    for (auto at = tree.rbegin(); at != tree.rend(); ++at) {
        SceneObject& object = **at;
        Transform& transform = object.transform();
        if (Transform* parent = transform.m_Parent) {
            transform.m_Parent = nullptr;
            transform.Changed(); // its pose no longer goes through the parent
            if (leftParents.empty() || leftParents.back() != parent) leftParents.push_back(parent);
        } else {
            SceneRegistry::RemoveRoot(object);
        }
        for (int i = 0; i < object.componentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            ObjectAccess::EndLife(component);
        }
        ObjectAccess::EndLife(object);
        ObjectStore::Retire(object);
    }
    // A list compacted once holds none of the ended children, so a repeated parent costs nothing more.
    for (Transform* parent : leftParents) {
        // The lambda reads m_Parent of children that have already ended. That works because Retire
        // only moved them to the graveyard; freeing them earlier would leave dangling pointers
        // here.
        std::erase_if(parent->m_Children,
                      [parent](const Transform* child) { return child->m_Parent != parent; });
    }
}

void LifecycleAccess::EndComponent(Component& component) {
    if (!component.IsAlive() || component.m_Ending) {
        return;
    }
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Log::Error("Cannot destroy the Transform of \"" + component.name() +
                   "\"; destroy the object instead");
        return;
    }
    // Set before the hooks, so a hook that destroys this same component again returns at the check
    // above.
    component.m_Ending = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        LifecycleAccess::Disable(*b);
        RoutineScheduler::StopAll(*b);
        if (b->m_Awoken) {
            LifecycleAccess::CallHook(*b, "OnDestroy", &Behaviour::OnDestroy);
        }
    }
    SceneObject& owner = component.sceneObject();
    auto& components = owner.m_Components;
    for (auto at = components.begin(); at != components.end(); ++at) {
        if (at->get() == &component) {
            // Ownership is taken out before the erase; otherwise erasing the entry would delete
            // the component while its own hook may still be on the call stack.
            std::unique_ptr<Component> owned = std::move(*at);
            components.erase(at);
            ++owner.m_ComponentsVersion;
            HierarchyChanged(owner.transform());
            ObjectAccess::EndLife(*owned);
            ObjectStore::Retire(std::move(owned));
            break;
        }
    }
}

// Other kinds of object are offered to DestroyOtherObject first. If it declines one that is
// neither scene object nor component, only its life token is dropped.
void LifecycleAccess::DestroyImmediate(Object& object) {
    if (DestroyOtherObject(object)) {
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        EndObject(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        EndComponent(*component);
    } else {
        ObjectAccess::EndLife(object);
    }
}

void LifecycleAccess::RunDueDestroys() {
    LifecycleState& state = State();
    // Hooks of destroyed objects may destroy more; those due now end in this same phase.
    for (int round = 0; round < 64 && !state.destroyQueue.empty(); ++round) {
        const double now = Time::timeAsDouble() + k_Epsilon;
        std::vector<PendingDestroy> due;
        auto& queue = state.destroyQueue;
        std::size_t kept = 0;
        // Splits the queue in place and keeps its order. With A due, B later and C due, A and C
        // move to `due` and B moves to index 0. An entry already in position is not moved onto
        // itself.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (!queue[i].object) {
                continue; // already ended some other way
            }
            if (queue[i].due <= now) {
                due.push_back(std::move(queue[i]));
            } else if (kept != i) {
                queue[kept++] = std::move(queue[i]);
            } else {
                ++kept;
            }
        }
        queue.resize(kept);
        if (due.empty()) {
            break;
        }
        // The queue is no longer being walked here, so hooks may push to it. An earlier destroy in
        // this batch may have ended a later entry, hence the get().
        for (PendingDestroy& pending : due) {
            if (Object* object = pending.object.get()) {
                DestroyImmediate(*object);
            }
        }
    }
}

// ---- frame phases -----------------------------------------------------------------------------

namespace {

// Closes holes in order, then appends the newcomers, rewriting slots as it goes. Items [A, null,
// C] with D added become [A, C, D], with C at slot 1 and D at slot 2.
void Compact(HookList& list, FrameHook hook) {
    if (list.iterating) {
        return;
    }
    if (list.holes != 0) {
        std::size_t out = 0;
        for (Behaviour* b : list.items) {
            if (b != nullptr) {
                list.items[out] = b;
                LifecycleAccess::SetSlot(*b, hook, static_cast<std::int32_t>(out));
                ++out;
            }
        }
        list.items.resize(out);
        list.holes = 0;
    }
    for (Behaviour* b : list.added) {
        LifecycleAccess::SetSlot(*b, hook, static_cast<std::int32_t>(list.items.size()));
        list.items.push_back(b);
    }
    list.added.clear();
}

template <void (Behaviour::*Method)()> void Dispatch(FrameHook hook, const char* name) {
    HookList& list = State().lists[hook];
    list.iterating = true;
    Behaviour* const* const items = list.items.data();
    // Behaviours registered during the walk are not in this count and are first called on the next
    // dispatch.
    const std::size_t count = list.items.size();
    std::size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                if (Behaviour* b = items[i]) {
                    (b->*Method)();
                }
            }
        } catch (...) {
            // `i` still points at the behaviour that threw. Its entry is null if it was disabled
            // or destroyed before throwing, so there is nothing left to name. The walk resumes at
            // the next one.
            if (Behaviour* b = items[i]) {
                LifecycleAccess::ReportException(*b, name, std::current_exception());
            } else {
                Log::Write(LogLevel::Exception,
                           std::string("Exception in ") + name + " of a destroyed behaviour");
            }
            ++i;
        }
    }
    list.iterating = false;
    Compact(list, hook);
}

} // namespace

void LifecycleAccess::RunPendingStarts() {
    LifecycleState& state = State();
    // Takes the batch first, so behaviours enabled by a Start hook wait for the next call.
    std::vector<Ref<Behaviour>> pending = std::move(state.pendingStarts);
    state.pendingStarts.clear();
    for (const Ref<Behaviour>& ref : pending) {
        Behaviour* b = ref.get();
        // One that is disabled now is simply dropped; its next Enable queues it again because
        // m_Started is still false.
        if (b == nullptr || b->m_Started || !b->m_Live) {
            continue;
        }
        b->m_Started = true;
        CallHook(*b, "Start", &Behaviour::Start);
        // Start may have disabled or destroyed it. If Start disabled and enabled it again, Enable
        // has already registered it and this call changes nothing.
        if (b->IsAlive() && b->m_Live) {
            Register(*b, b->m_FrameHooks, b->m_Slots);
        }
    }
}

void LifecycleAccess::RunFixedUpdate() {
    Dispatch<&Behaviour::FixedUpdate>(k_FixedUpdateHook, "FixedUpdate");
}
void LifecycleAccess::RunUpdate() {
    Dispatch<&Behaviour::Update>(k_UpdateHook, "Update");
}
void LifecycleAccess::RunLateUpdate() {
    Dispatch<&Behaviour::LateUpdate>(k_LateUpdateHook, "LateUpdate");
}

// With 5 items, 2 of them holes, and 1 waiting in `added`, the result is 4.
int LifecycleAccess::visitedCount(FrameHook hook) noexcept {
    const HookList& list = State().lists[hook];
    return static_cast<int>(list.items.size() - list.holes + list.added.size());
}

// ---- whole-engine operations ------------------------------------------------------------------

void LifecycleAccess::CollectLiveBehaviours(std::vector<Behaviour*>& out) {
    std::vector<int> scenes;
    SceneRegistry::CollectLoadedHandles(scenes);
    std::vector<SceneObject*> tree;
    for (int handle : scenes) {
        const std::vector<SceneObject*>* roots = SceneRegistry::Roots(handle);
        if (roots == nullptr) {
            continue;
        }
        for (SceneObject* root : *roots) {
            tree.clear();
            CollectTree(*root, tree, true);
            for (SceneObject* object : tree) {
                for (int i = 0; i < object->componentCount(); ++i) {
                    if (auto* b = ComponentCast<Behaviour>(&object->GetComponentAt(i));
                        b != nullptr && b->m_Live) {
                        out.push_back(b);
                    }
                }
            }
        }
    }
}

void LifecycleAccess::DestroyAll(bool runHooks) {
    if (!runHooks) {
        // The lists go first, so they hold no raw behaviour pointers when Clear frees the objects.
        Reset();
        ObjectStore::Clear();
        return;
    }
    std::vector<int> scenes;
    SceneRegistry::CollectLoadedHandles(scenes);
    for (int handle : scenes) {
        const std::vector<SceneObject*>* roots = SceneRegistry::Roots(handle);
        if (roots == nullptr) {
            continue;
        }
        // EndObject takes roots off the live list and hooks may end others, so the walk uses a
        // copy of Refs; a root that has already ended reads as null.
        std::vector<Ref<SceneObject>> snapshot(roots->begin(), roots->end());
        for (const Ref<SceneObject>& root : snapshot) {
            if (SceneObject* object = root.get()) {
                EndObject(*object);
            }
        }
    }
}

void LifecycleAccess::Reset() {
    State() = LifecycleState{};
}

} // namespace engine::detail
