#pragma once
#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/pool/ObjectPool.h"
#include "services/pools/IPoolEventListener.h"
#include "services/pools/PoolCallbacks.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {
class Transform;
}

namespace Corvane::PoolManagement {

template <class T = void> class ObjectPool;

// The untyped face of every pool, through which the pool registry handles pools of any item type.
template <> class ObjectPool<void> {
public:
    virtual ~ObjectPool() = default;

    virtual bool isInitialized() const = 0;
    virtual int count() const = 0;
    virtual int countActive() const = 0;
    virtual int countInactive() const = 0;
    virtual void Clear() = 0;
    // The C++ type of the items, so typed callers can skip the casts of the untyped forms.
    virtual const std::type_info& itemType() const noexcept = 0;

    // A take as an engine object, and a return of one (refused with ArgumentError when it is not of
    // the pool's item type).
    virtual engine::Ref<engine::Object> GetObject() = 0;
    virtual void ReleaseObject(const engine::Ref<engine::Object>& item) = 0;

    // A take seen as U: none when the item is not a U (it stays handed out then).
    template <class U> engine::Ref<U> Get() { return GetObject().template As<U>(); }
    template <class U> void Release(const engine::Ref<U>& item) {
        ReleaseObject(item.template Cast<engine::Object>());
    }
};

// A pool of engine objects made by a create function. Every item's creation, take, return and
// destruction is announced: first to the item itself when it implements IPoolEventListener, then to
// the pool's four events. The pool works once initialised; before that every use fails with
// "Pool has not been initialized yet!".
template <class T> class ObjectPool : public ObjectPool<void> {
    static_assert(std::is_base_of_v<engine::Object, T>, "pooled items are engine objects");

public:
    using Item = engine::Ref<T>;
    using Callbacks = PoolCallbacks<T>;
    using ItemEvent = engine::Event<const Item&>;
    using Underlying = engine::ObjectPool<Item>;

    static constexpr bool k_DefaultCollectionCheck = false;
    static constexpr int k_DefaultInitialCapacity = 10;
    static constexpr int k_DefaultMaxCapacity = 10000;
    static constexpr std::string_view k_NotInitYetExceptionMessage = "Pool has not been initialized yet!";

    ItemEvent onCreatePoolItem = ItemEvent::WithEmptyHandler();
    ItemEvent onTakePoolItem = ItemEvent::WithEmptyHandler();
    ItemEvent onReturnPoolItem = ItemEvent::WithEmptyHandler();
    ItemEvent onDestroyPoolItem = ItemEvent::WithEmptyHandler();

    ObjectPool(std::function<Item()> createFunc, std::function<void(const Item&)> destroyAction,
               bool collectionCheck = k_DefaultCollectionCheck,
               int initialCapacity = k_DefaultInitialCapacity, int maxCapacity = k_DefaultMaxCapacity,
               const Callbacks& callbacks = {})
        : m_CollectionCheck(collectionCheck), m_InitialCapacity(initialCapacity), m_MaxCapacity(maxCapacity),
          m_CreateFunc(std::move(createFunc)), m_DestroyAction(std::move(destroyAction)) {
        SubscribeEvents(callbacks);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    bool isInitialized() const override { return m_ObjectPool != nullptr; }
    int count() const override { return objectPool().countAll(); }
    int countActive() const override { return objectPool().countActive(); }
    int countInactive() const override { return objectPool().countInactive(); }
    void Clear() override { objectPool().Clear(); }
    const std::type_info& itemType() const noexcept override { return typeid(T); }

    Underlying& objectPool() const {
        if (!isInitialized()) {
            throw engine::Error(std::string(k_NotInitYetExceptionMessage));
        }
        return *m_ObjectPool;
    }

    virtual void NotifyCreatePoolItemEvent(const Item& item) {
        Announce(item, &IPoolEventListener::OnCreate, onCreatePoolItem);
    }
    virtual void NotifyTakePoolItemEvent(const Item& item) {
        Announce(item, &IPoolEventListener::OnTakeFromPool, onTakePoolItem);
    }
    virtual void NotifyReturnPoolItemEvent(const Item& item) {
        Announce(item, &IPoolEventListener::OnReturnToPool, onReturnPoolItem);
    }
    virtual void NotifyDestroyPoolItemEvent(const Item& item) {
        Announce(item, &IPoolEventListener::OnDispose, onDestroyPoolItem);
    }

    virtual Item Instantiate() {
        if (!m_CreateFunc) {
            throw engine::InvalidOperationError("The pool has no function to create items");
        }
        return m_CreateFunc();
    }
    virtual void Destroy(const Item& item) {
        if (!m_DestroyAction) {
            throw engine::InvalidOperationError("The pool has no function to destroy items");
        }
        m_DestroyAction(item);
    }

    // Subscribes the callbacks, builds the underlying pool and pre-warms it with initialCapacity items
    // (each announced as created, then as returned).
    virtual std::unique_ptr<Underlying> CreatePool(const Callbacks& callbacks, bool collectionCheck,
                                                   int initialCapacity, int maxCapacity) {
        SubscribeEvents(callbacks);
        auto pool = std::make_unique<Underlying>(
            [this] {
                Item item = Instantiate();
                NotifyCreatePoolItemEvent(item);
                return item;
            },
            [this](Item& item) { NotifyTakePoolItemEvent(item); },
            [this](Item& item) { NotifyReturnPoolItemEvent(item); },
            [this](Item& item) {
                NotifyDestroyPoolItemEvent(item);
                Destroy(item);
            },
            collectionCheck, initialCapacity, maxCapacity);
        for (int i = 0; i < initialCapacity; ++i) {
            Item item = Instantiate();
            NotifyCreatePoolItemEvent(item);
            pool->ReleaseCreated(std::move(item));
        }
        return pool;
    }

    // Nothing (and no callback added) when already initialised. The anchor is for template pools.
    virtual void InitializePool(engine::Transform* anchoredTransform, const Callbacks& callbacks = {}) {
        (void)anchoredTransform;
        if (isInitialized()) {
            return;
        }
        m_ObjectPool = CreatePool(callbacks, m_CollectionCheck, m_InitialCapacity, m_MaxCapacity);
    }

    Item Get() { return objectPool().Get(); }
    void Release(const Item& item) { objectPool().Release(item); }

    engine::Ref<engine::Object> GetObject() override { return Get().template Cast<engine::Object>(); }
    void ReleaseObject(const engine::Ref<engine::Object>& item) override {
        if (!item.wasSet()) {
            throw engine::ArgumentNullError("A pool cannot take back an empty item");
        }
        if (!item) {
            Release(item.template Cast<T>()); // destroyed while away: the pool drops it
            return;
        }
        Item typed = item.template As<T>();
        if (!typed) {
            throw engine::ArgumentError("The item " + item->ToString() + " is not of this pool's item type");
        }
        Release(typed);
    }

    void SubscribeEvents(const Callbacks& c) {
        onCreatePoolItem.Add(c.onCreatePoolItem);
        onTakePoolItem.Add(c.onTakePoolItem);
        onReturnPoolItem.Add(c.onReturnPoolItem);
        onDestroyPoolItem.Add(c.onDestroyPoolItem);
    }
    void UnsubscribeEvents(const Callbacks& c) {
        Unsubscribe(onCreatePoolItem, c.onCreatePoolItem);
        Unsubscribe(onTakePoolItem, c.onTakePoolItem);
        Unsubscribe(onReturnPoolItem, c.onReturnPoolItem);
        Unsubscribe(onDestroyPoolItem, c.onDestroyPoolItem);
    }

    bool collectionCheck() const noexcept { return m_CollectionCheck; }
    int initialCapacity() const noexcept { return m_InitialCapacity; }
    int maxCapacity() const noexcept { return m_MaxCapacity; }

protected:
    ObjectPool() = default;
    ObjectPool(bool collectionCheck, int initialCapacity, int maxCapacity)
        : m_CollectionCheck(collectionCheck), m_InitialCapacity(initialCapacity), m_MaxCapacity(maxCapacity) {
    }

    // Hooks an item's own listener hears before the pool's events: the item itself when it is one.
    virtual void CallListenerHooks(const Item& item, void (IPoolEventListener::*hook)()) {
        if (IPoolEventListener* listener = ListenerOf(item.get())) {
            (listener->*hook)();
        }
    }

    // The item as a listener. Items of one pool are usually of one class, so a class found not to be
    // one is remembered and the cross cast skipped for it.
    IPoolEventListener* ListenerOf(T* object) {
        if (object == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<IPoolEventListener, T>) {
            return object;
        } else {
            const std::type_info* type = &typeid(*object);
            if (type == m_NonListenerType) {
                return nullptr;
            }
            auto* listener = dynamic_cast<IPoolEventListener*>(object);
            if (listener == nullptr) {
                m_NonListenerType = type;
            }
            return listener;
        }
    }

    void Announce(const Item& item, void (IPoolEventListener::*hook)(), const ItemEvent& event) {
        CallListenerHooks(item, hook);
        event.Invoke(item);
    }

    bool m_CollectionCheck = k_DefaultCollectionCheck;
    int m_InitialCapacity = k_DefaultInitialCapacity;
    int m_MaxCapacity = k_DefaultMaxCapacity;
    std::unique_ptr<Underlying> m_ObjectPool;
    std::function<Item()> m_CreateFunc;
    std::function<void(const Item&)> m_DestroyAction;

private:
    const std::type_info* m_NonListenerType = nullptr;

    static void Unsubscribe(ItemEvent& event, const typename Callbacks::Callback& callback) {
        if (!callback.IsNull()) {
            event.Remove(callback);
        }
    }
};

} // namespace Corvane::PoolManagement
