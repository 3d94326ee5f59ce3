/*
 * Makes and ends the copies behind ComponentObjectPool for each kind of template it accepts. A
 * direct copy goes from InstantiatePoolItem through SourceObject to PoolItemOfCopy, which turns a
 * copied object into the item the pool hands out. The asynchronous path only starts the copies;
 * once they are done, the pool itself passes each result of CopiesOf to PoolItemOfCopy. No state
 * is kept here between calls.
 */
#include "services/pools/ComponentObjectPool.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Error.h"
#include "engine/object/Destroy.h"

namespace Corvane::PoolManagement::detail {

namespace {

// A component template stands for the object it sits on, so that whole object is what gets copied.
// Both callers handle an ObjectTemplate first; any other kind ends in the ArgumentError.
const engine::SceneObject& SourceObject(const engine::Object& prefab) {
    if (const auto* object = dynamic_cast<const engine::SceneObject*>(&prefab)) {
        return *object;
    }
    if (const auto* component = dynamic_cast<const engine::Component*>(&prefab)) {
        return component->sceneObject();
    }
    throw engine::ArgumentError(
        "A pool template must be a scene object, a component or an object template: " + prefab.ToString());
}

} // namespace

engine::Ref<engine::Object> InstantiatePoolItem(const engine::Object& prefab, engine::Transform* anchor) {
    if (const auto* objectTemplate = dynamic_cast<const engine::ObjectTemplate*>(&prefab)) {
        return engine::Ref<engine::Object>(&engine::Instantiate(*objectTemplate, anchor));
    }
    const engine::SceneObject& source = SourceObject(prefab);
    engine::SceneObject& copy = engine::Instantiate(source, anchor);
    return PoolItemOfCopy(prefab, copy);
}

engine::Ref<engine::Object> PoolItemOfCopy(const engine::Object& prefab, engine::SceneObject& copy) {
    if (const auto* component = dynamic_cast<const engine::Component*>(&prefab)) {
        return engine::Ref<engine::Object>(
            &engine::detail::MatchingComponent(component->sceneObject(), *component, copy));
    }
    return engine::Ref<engine::Object>(&copy);
}

void DestroyPoolItem(engine::Object& item) {
    // A component item came with the whole object it was copied with; ending only the component would
    // leave that object behind under the anchor.
    if (auto* component = dynamic_cast<engine::Component*>(&item)) {
        engine::Destroy(component->sceneObject());
        return;
    }
    engine::Destroy(item);
}

// A component item gives nullptr here; the pool's base hook then asks that item itself.
IPoolEventListener* FirstListenerComponent(engine::Object& item) {
    if (auto* object = dynamic_cast<engine::SceneObject*>(&item)) {
        return object->GetComponent<IPoolEventListener>();
    }
    return nullptr;
}

std::shared_ptr<engine::AsyncOperation> InstantiatePoolItemsAsync(const engine::Object& prefab, int count,
                                                                  engine::Transform* anchor) {
    if (const auto* objectTemplate = dynamic_cast<const engine::ObjectTemplate*>(&prefab)) {
        return engine::InstantiateAsync(*objectTemplate, count, anchor);
    }
    return engine::InstantiateAsync(SourceObject(prefab), count, anchor);
}

// The cast is unchecked, so done must come from InstantiatePoolItemsAsync. The result of
// CompletedOperation is a plain AsyncOperation and must not be passed.
const std::vector<engine::Ref<engine::SceneObject>>& CopiesOf(engine::AsyncOperation& done) {
    return static_cast<engine::InstantiateOperation&>(done).Result();
}

// Answers InitializePoolAsync on a pool that was initialised synchronously and so has no operation
// of its own to return.
std::shared_ptr<engine::AsyncOperation> CompletedOperation() {
    auto operation = std::make_shared<engine::AsyncOperation>();
    operation->Complete();
    return operation;
}

} // namespace Corvane::PoolManagement::detail
