#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/AsyncOperation.h"
#include "services/pools/ObjectPool.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Corvane::PoolManagement {

namespace detail {
// A copy of the template (a scene object, a component or an object template) under the anchor; a
// template of a component gives the matching component of the copied object.
engine::Ref<engine::Object> InstantiatePoolItem(const engine::Object& prefab, engine::Transform* anchor);
// Ends a pooled item: a scene object, or the whole object a pooled component was copied with.
void DestroyPoolItem(engine::Object& item);
// The first IPoolEventListener among the components of a scene-object item.
IPoolEventListener* FirstListenerComponent(engine::Object& item);
// Starts copying the template asynchronously; CopiesOf gives the copies once it is done.
std::shared_ptr<engine::AsyncOperation> InstantiatePoolItemsAsync(const engine::Object& prefab, int count,
                                                                  engine::Transform* anchor);
// The item a copy stands for: the copy itself, or its component matching a component template.
engine::Ref<engine::Object> PoolItemOfCopy(const engine::Object& prefab, engine::SceneObject& copy);
const std::vector<engine::Ref<engine::SceneObject>>& CopiesOf(engine::AsyncOperation& done);
// An operation that is already complete.
std::shared_ptr<engine::AsyncOperation> CompletedOperation();
} // namespace detail

// A pool whose items are copies of one template engine object (a scene object or a component),
// made under an anchor transform. It counts as initialised only while its anchor lives.
template <class T> class ComponentObjectPool : public ObjectPool<T> {
    using Base = ObjectPool<T>;

public:
    using typename Base::Callbacks;
    using typename Base::Item;
    using typename Base::Underlying;

    ComponentObjectPool()
        : Base(Base::k_DefaultCollectionCheck, Base::k_DefaultInitialCapacity, Base::k_DefaultMaxCapacity) {}
    explicit ComponentObjectPool(const engine::Ref<T>& objectPrefab,
                                 bool collectionCheck = Base::k_DefaultCollectionCheck,
                                 int initialCapacity = Base::k_DefaultInitialCapacity,
                                 int maxCapacity = Base::k_DefaultMaxCapacity,
                                 const Callbacks& callbacks = {})
        : Base(collectionCheck, initialCapacity, maxCapacity), m_ObjectPrefab(objectPrefab) {
        this->SubscribeEvents(callbacks);
    }

    const engine::Ref<T>& objectPrefab() const noexcept { return m_ObjectPrefab; }
    const engine::Ref<engine::Transform>& anchoredTransform() const noexcept { return m_AnchoredTransform; }

    bool isInitialized() const override { return m_AnchoredTransform && this->m_ObjectPool != nullptr; }

    Item Instantiate() override {
        const engine::Ref<engine::Object> copy =
            detail::InstantiatePoolItem(*m_ObjectPrefab, m_AnchoredTransform.get());
        return copy.template As<T>();
    }
    void Destroy(const Item& item) override {
        if (T* object = item.get()) {
            detail::DestroyPoolItem(*object);
        }
    }

    void InitializePool(engine::Transform* anchoredTransform, const Callbacks& callbacks = {}) override {
        if (isInitialized()) {
            return;
        }
        m_AnchoredTransform = engine::Ref<engine::Transform>(anchoredTransform);
        this->m_ObjectPool = this->CreatePool(callbacks, this->m_CollectionCheck, this->m_InitialCapacity,
                                              this->m_MaxCapacity);
    }

    // Usable at once with no pre-warm; the initialCapacity copies are made by the engine on a later
    // frame and join the free list then, in order, each announced as created, then as returned.
    std::shared_ptr<engine::AsyncOperation> InitializePoolAsync(engine::Transform* anchoredTransform,
                                                                const Callbacks& callbacks = {}) {
        if (isInitialized()) {
            return m_InitAsyncOperation ? m_InitAsyncOperation : detail::CompletedOperation();
        }
        m_AnchoredTransform = engine::Ref<engine::Transform>(anchoredTransform);
        this->m_ObjectPool = this->CreatePool(callbacks, this->m_CollectionCheck, 0, this->m_MaxCapacity);
        auto operation =
            detail::InstantiatePoolItemsAsync(*m_ObjectPrefab, this->m_InitialCapacity, anchoredTransform);
        m_InitAsyncOperation = operation;
        const std::weak_ptr<const bool> alive = m_Life;
        Underlying* target = this->m_ObjectPool.get();
        operation->AddCompleted(
            engine::AsyncOperation::CompletedHandler([this, alive, target](engine::AsyncOperation& done) {
                // The pool may be gone, or rebuilt under a new anchor, by the time the copies arrive.
                if (alive.expired() || this->m_ObjectPool.get() != target) {
                    return;
                }
                AdoptCopies(detail::CopiesOf(done));
            }));
        return operation;
    }

    static void Reflect(engine::TypeBuilder<ComponentObjectPool>& t) {
        t.Field("m_ObjectPrefab", &ComponentObjectPool::m_ObjectPrefab);
        t.Field("m_CollectionCheck", &ComponentObjectPool::m_CollectionCheck);
        t.Field("m_InitialCapacity", &ComponentObjectPool::m_InitialCapacity);
        t.Field("m_MaxCapacity", &ComponentObjectPool::m_MaxCapacity);
    }

protected:
    void CallListenerHooks(const Item& item, void (IPoolEventListener::*hook)()) override {
        // Only an item that can be a scene object has listener components to tell first.
        if constexpr (std::is_base_of_v<T, engine::SceneObject>) {
            if (T* object = item.get()) {
                if (IPoolEventListener* listener = detail::FirstListenerComponent(*object)) {
                    (listener->*hook)();
                }
            }
        }
        Base::CallListenerHooks(item, hook);
    }

private:
    void AdoptCopies(const std::vector<engine::Ref<engine::SceneObject>>& copies) {
        for (const engine::Ref<engine::SceneObject>& copy : copies) {
            engine::SceneObject* object = copy.get();
            if (object == nullptr || !m_ObjectPrefab) {
                continue;
            }
            Item item = detail::PoolItemOfCopy(*m_ObjectPrefab, *object).template As<T>();
            if (!item) {
                continue;
            }
            this->NotifyCreatePoolItemEvent(item);
            this->m_ObjectPool->ReleaseCreated(std::move(item));
        }
    }

    engine::Ref<T> m_ObjectPrefab;
    engine::Ref<engine::Transform> m_AnchoredTransform;
    std::shared_ptr<engine::AsyncOperation> m_InitAsyncOperation;
    std::shared_ptr<const bool> m_Life = std::make_shared<const bool>(true);
};

} // namespace Corvane::PoolManagement
