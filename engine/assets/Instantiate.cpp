/*
 * Copies templates, scene object trees and data assets, either at once or on a later frame through
 * a queue. A scene tree is copied in two passes: CopyNode makes the objects and components and
 * maps each original to its copy, then CopyTree copies component fields with that map complete, so
 * a field may refer to an object anywhere in the tree. Build wraps both kinds of scene copy, so
 * creation hooks wait until the tree is filled and placed. Queued requests call the same immediate
 * functions once RunPending finds them due.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/ObjectTreePlan.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

#include <functional>

namespace engine {

namespace {

// A component copy that still waits for its fields; type is the registered type of the original
// and serves both sides.
struct ComponentPair {
    const TypeInfo* type;
    const Component* original;
    Component* copy;
};

// The type must be a component type that can create objects, which CopyNode checks first. Returns
// null when the target does not take the component, and the caller then neither maps it nor copies
// its fields.
Component* AddCopy(SceneObject& target, const Component& original, const TypeInfo& type) {
    std::unique_ptr<Object> made = type.CreateObject();
    auto* added = target.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    if (added != nullptr) {
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&original)) {
            static_cast<Behaviour*>(added)->enabled(behaviour->enabled());
        }
    }
    return added;
}

SceneObject& CopyNode(const SceneObject& original, Transform* parent, CopyContext& ctx,
                      std::vector<ComponentPair>& pairs) {
    // Counted before the copy exists: a copy made under its own original joins the original's children
    // (last), and must not be copied into itself.
    const int childCount = original.transform().childCount();
    SceneObject& copy = SceneObject::Create(original.name(), parent);
    ctx.Map(&original, &copy);
    if (original.tag() != copy.tag()) {
        copy.tag(original.tag());
    }
    if (original.layer() != 0) {
        copy.layer(original.layer());
    }
    const int count = original.componentCount();
    for (int i = 0; i < count; ++i) {
        const Component& component = original.GetComponentAt(i);
        if (!component.IsAlive()) {
            continue;
        }
        const TypeInfo* type = detail::RegisteredTypeOf(component);
        // Index 0 is the transform, and the new object already has one. A plain or unregistered
        // transform is therefore only mapped, and its placement is carried over after the loop; a
        // registered derived type is added like other components.
        const bool isTransform = i == 0;
        if (isTransform && (type == nullptr || typeid(component) == typeid(Transform))) {
            ctx.Map(&component, &copy.transform());
            continue;
        }
        if (type == nullptr || !type->canCreateObject()) {
            Log::Error("Instantiate: the component " + component.ToString() +
                       " is of a type the registry cannot "
                       "create; the copy has no such component");
            continue;
        }
        if (Component* added = AddCopy(copy, component, *type)) {
            ctx.Map(&component, added);
            pairs.push_back({type, &component, added});
        }
    }
    const Transform& from = original.transform();
    if (from.localPosition() != Vector3::zero() || from.localRotation() != Quaternion::identity()) {
        copy.transform().SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
    }
    if (from.localScale() != Vector3::one()) {
        copy.transform().localScale(from.localScale());
    }
    // With two children, an original copied under itself gains the copy as child 2, but the loop
    // still visits only 0 and 1.
    for (int i = 0; i < childCount; ++i) {
        CopyNode(from.GetChild(i).sceneObject(), &copy.transform(), ctx, pairs);
    }
    // Copies the object's own flag, so a child that is inactive only through its parent keeps its
    // own flag set.
    if (!original.activeSelf()) {
        copy.SetActive(false);
    }
    return copy;
}

// Builds a copy inside a creation batch, places its root and runs the creation hooks.
SceneObject& Build(const std::function<SceneObject&()>& make,
                   const std::function<void(SceneObject&)>& place) {
    // Placement comes before Commit, so the creation hooks already see the root where it will
    // stand. If making or placing throws, the batch is discarded and the caller gets the exception
    // instead of a partly built tree.
    detail::CreationBatch batch;
    SceneObject* root = nullptr;
    try {
        root = &make();
        place(*root);
    } catch (...) {
        batch.Discard();
        throw;
    }
    batch.Commit();
    return *root;
}

SceneObject& CopyTree(const SceneObject& original, Transform* parent) {
    CopyContext ctx;
    ctx.Reserve(256);
    std::vector<ComponentPair> pairs;
    pairs.reserve(64);
    SceneObject& root = CopyNode(original, parent, ctx, pairs);
    // Must follow the whole CopyNode walk: a field in the first object may refer to a component of
    // the last one, whose copy has to be in the map by then. Plain transforms are not in pairs,
    // since CopyNode has already set their values.
    for (const ComponentPair& pair : pairs) {
        ctx.owner(pair.copy);
        // Both are exactly of the registered type (it was found from the original's dynamic type).
        Serializer::CopyFields(*pair.type, pair.type->FromExactObject(const_cast<Component*>(pair.original)),
                               pair.type->FromExactObject(pair.copy), ctx);
    }
    // Only the root is renamed: "Crate" becomes "Crate(Clone)", while its children keep their
    // names.
    root.name(original.name() + "(Clone)");
    return root;
}

SceneObject& BuildTemplate(const ObjectTemplate& original, Transform* parent) {
    SceneObject& root = *original.plan().Build(parent).roots.front();
    root.name(original.rootName() + "(Clone)");
    return root;
}

void PlaceInWorld(SceneObject& root, const Vector3& position, const Quaternion& rotation) {
    root.transform().SetPositionAndRotation(position, rotation);
}

// A root built at the top of the scene with its world placement, moved under `parent` the way
// SetParent(parent, true) moves an object: world position, rotation and scale all stay.
void KeepWorldUnder(SceneObject& root, Transform& parent, const Vector3& position, const Quaternion& rotation,
                    const Vector3& scale) {
    // The root has no parent yet, so these local values are also its world values; SetParent must
    // come last to convert them. Under an unrotated, unscaled parent at x = 10, a root at x = 3
    // stays at world x = 3 and gets local x = -7.
    Transform& transform = root.transform();
    transform.SetLocalPositionAndRotation(position, rotation);
    transform.localScale(scale);
    transform.SetParent(&parent, true);
}

} // namespace

SceneObject& Instantiate(const ObjectTemplate& original, Transform* parent, bool worldPositionStays) {
    // A template has no place in a scene, so the stored values of its first node count as the
    // world placement to keep.
    const auto& node = original.plan().nodes().front();
    const bool keepWorld = parent != nullptr && worldPositionStays;
    return Build([&]() -> SceneObject& { return BuildTemplate(original, keepWorld ? nullptr : parent); },
                 [&](SceneObject& root) {
                     if (keepWorld) {
                         KeepWorldUnder(root, *parent, node.position, node.rotation, node.scale);
                     }
                 });
}

SceneObject& Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    // Position and rotation are world values even under a parent; the scale stays the template's
    // local one.
    return Build([&]() -> SceneObject& { return BuildTemplate(original, parent); },
                 [&](SceneObject& root) { PlaceInWorld(root, position, rotation); });
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    // Read before the copy is built, and used only when there is a parent to keep the world
    // placement under. Without a parent the copy keeps the original's local values: an original at
    // local x = 2 under a parent at x = 10 gives a copy at world x = 2.
    const Vector3 position = original.transform().position();
    const Quaternion rotation = original.transform().rotation();
    const Vector3 scale = original.transform().lossyScale();
    const bool keepWorld = parent != nullptr && worldPositionStays;
    return Build([&]() -> SceneObject& { return CopyTree(original, keepWorld ? nullptr : parent); },
                 [&](SceneObject& root) {
                     if (keepWorld) {
                         KeepWorldUnder(root, *parent, position, rotation, scale);
                     }
                 });
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    // CopyTree first gives the root the original's local placement, then PlaceInWorld replaces its
    // position and rotation but leaves the scale.
    return Build([&]() -> SceneObject& { return CopyTree(original, parent); },
                 [&](SceneObject& root) { PlaceInWorld(root, position, rotation); });
}

DataAsset& InstantiateAsset(const DataAsset& original) {
    const TypeInfo* type = detail::RegisteredTypeOf(original);
    std::unique_ptr<DataAsset> made = type ? detail::NewAsset(*type) : nullptr;
    if (!made) {
        throw ArgumentError("Instantiate: " + original.ToString() +
                            " is of a type the registry cannot create");
    }
    made->name(original.name() + "(Clone)");
    CopyContext ctx;
    // Mapped before the fields are copied, so the context already knows the copy if a field refers
    // to the original itself.
    ctx.Map(&original, made.get());
    ctx.owner(made.get());
    Serializer::CopyFields(*type, type->FromObjectPtr(const_cast<DataAsset*>(&original)),
                           type->FromObjectPtr(made.get()), ctx);
    // Stored and enabled only once its fields are filled, so OnEnable sees the copied data; if
    // copying throws, the unique_ptr frees the copy and the store is unchanged. The copy gets an
    // empty asset path.
    DataAsset& added = detail::AssetStore::Add(std::move(made));
    detail::AssetStore::Enable(added);
    return added;
}

namespace detail {

// The component must belong to the original. For components Transform, A, B, A and the second A,
// the count is 1: the first A in the copy lowers it to 0 and the second is returned. The type test
// comes first in the condition, so other types leave the count alone. Throws when the copy has too
// few of that type, as when CopyNode skipped one.
Component& MatchingComponent(const SceneObject& original, const Component& component, SceneObject& copy) {
    // Count the components of the same dynamic type before it: the copy has them in the same order.
    int sameTypeBefore = 0;
    for (int i = 0; i < original.componentCount(); ++i) {
        const Component& at = original.GetComponentAt(i);
        if (&at == &component) {
            break;
        }
        sameTypeBefore += typeid(at) == typeid(component) ? 1 : 0;
    }
    for (int i = 0; i < copy.componentCount(); ++i) {
        Component& at = copy.GetComponentAt(i);
        if (typeid(at) == typeid(component) && sameTypeBefore-- == 0) {
            return at;
        }
    }
    throw InvalidOperationError("Instantiate: the copy of " + original.ToString() + " has no matching " +
                                component.ToString());
}

} // namespace detail

namespace {

// The operation is shared with the caller, so its results outlive this entry.
struct QueuedCopy {
    std::shared_ptr<InstantiateOperation> operation;
    std::function<SceneObject&()> make;
    int count;
    int requestedFrame;
};

std::vector<QueuedCopy>& Queue() {
    static std::vector<QueuedCopy> queue;
    return queue;
}

std::shared_ptr<InstantiateOperation> Enqueue(std::function<SceneObject&()> make, int count) {
    auto operation = std::make_shared<InstantiateOperation>();
    // A negative count is stored as 0: the request still completes on a later frame, with no
    // copies.
    Queue().push_back({operation, std::move(make), count < 0 ? 0 : count, Time::frameCount()});
    return operation;
}

} // namespace

std::shared_ptr<InstantiateOperation> InstantiateAsync(const ObjectTemplate& original, int count,
                                                       Transform* parent) {
    // The request runs later, when either object may be gone, so it holds Refs and tests them
    // before each copy. An empty parent Ref alone could mean no parent was asked for or that it
    // was destroyed; hasParent tells the two apart.
    Ref<ObjectTemplate> source(const_cast<ObjectTemplate*>(&original));
    Ref<Transform> under(parent);
    const bool hasParent = parent != nullptr;
    return Enqueue(
        [source, under, hasParent]() -> SceneObject& {
            if (!source || (hasParent && !under)) {
                throw MissingReferenceError("InstantiateAsync: the original or the parent was destroyed");
            }
            return Instantiate(*source.get(), under.get());
        },
        count);
}

std::shared_ptr<InstantiateOperation> InstantiateAsync(const SceneObject& original, int count,
                                                       Transform* parent) {
    // The tree is read when the request runs, so changes made to the original after the call show
    // up in the copies.
    Ref<SceneObject> source(const_cast<SceneObject*>(&original));
    Ref<Transform> under(parent);
    const bool hasParent = parent != nullptr;
    return Enqueue(
        [source, under, hasParent]() -> SceneObject& {
            if (!source || (hasParent && !under)) {
                throw MissingReferenceError("InstantiateAsync: the original or the parent was destroyed");
            }
            return Instantiate(*source.get(), under.get());
        },
        count);
}

void InstantiateQueue::RunPending() {
    // Only requests of earlier frames: a request always completes on a later frame than its own.
    const int frame = Time::frameCount();
    auto& queue = Queue();
    // Due jobs leave the queue before any of them runs, because creation hooks may queue more
    // copies and grow the vector. A request made in frame 7 stays queued while the count is 7 and
    // runs once it is 8.
    std::vector<QueuedCopy> due;
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->requestedFrame < frame) {
            due.push_back(std::move(*it));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    for (QueuedCopy& job : due) {
        // A standard exception ends only its own job. If the third of five copies throws, the
        // first two stay in the result, the operation still completes and the next job runs.
        try {
            for (int i = 0; i < job.count; ++i) {
                job.operation->m_Result.emplace_back(&job.make());
            }
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
        job.operation->Complete();
    }
}

// Requests dropped here are neither run nor completed.
void InstantiateQueue::Clear() {
    Queue().clear();
}

} // namespace engine
