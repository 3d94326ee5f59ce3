#pragma once
#include "core/runtime/Singleton.h"
#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "services/pools/ComponentObjectPool.h"
#include "services/pools/ObjectPool.h"
#include "services/pools/PoolManagementEventCode.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::PoolManagement {

class GlobalPoolConfigSO;

// The game's registry of object pools, keyed by text. All of its state is static and lives for the
// run, across scenes, whether or not the component survives them. Pools of templates are keyed by the
// decimal text of the template's instance id; forms taking a component use the component's own key
// when a pool is registered under it, else its scene object's. Every item any registered pool
// creates, hands out, takes back or destroys is announced on the static events (key, item) and then
// on the bus under PoolManagementEventCode with [key, item]. Main thread only.
class PoolManager : public Singleton<PoolManager> {
public:
    using Key = std::string;
    using ObjectRef = engine::Ref<engine::Object>;
    using ItemEvent = engine::Event<const std::string&, const ObjectRef&>;

    static constexpr std::string_view k_DebugTag = "PoolManager";

    static inline ItemEvent onCreatePoolItem = ItemEvent::WithEmptyHandler();
    static inline ItemEvent onTakePoolItem = ItemEvent::WithEmptyHandler();
    static inline ItemEvent onReturnPoolItem = ItemEvent::WithEmptyHandler();
    static inline ItemEvent onDestroyPoolItem = ItemEvent::WithEmptyHandler();

    // Lifecycle and lookup.
    static bool IsInitialized() noexcept { return s_RuntimePoolDictionary != nullptr; }
    static void Initialize();
    static GlobalPoolConfigSO* GetConfigSO();
    static bool ContainsPool(const std::string& key);

    // Registration. A key that is already registered is refused with ArgumentError before the pool is
    // touched.
    template <class T>
    static void AddPool(const std::string& key, const std::shared_ptr<ObjectPool<T>>& objectPool) {
        Register(key, objectPool, [&objectPool, &key](engine::Transform* anchor) {
            InitializeOrSubscribe(*objectPool, Forwarders<T>(key), anchor);
        });
    }
    template <class T>
    static void AddPool(const std::string& key, const std::shared_ptr<ComponentObjectPool<T>>& objectPool,
                        bool asyncInit = false) {
        Register(key, objectPool, [&objectPool, &key, asyncInit](engine::Transform* anchor) {
            if (asyncInit && !objectPool->isInitialized()) {
                objectPool->InitializePoolAsync(anchor, Forwarders<T>(key));
            } else {
                InitializeOrSubscribe(*objectPool, Forwarders<T>(key), anchor);
            }
        });
    }
    template <class T>
    static void
    AddPools(const std::vector<std::pair<std::string, std::shared_ptr<ComponentObjectPool<T>>>>& pools,
             bool asyncInit = false) {
        for (const auto& [key, pool] : pools) {
            AddPool<T>(key, pool, asyncInit);
        }
    }

    template <class T>
    static std::shared_ptr<ObjectPool<T>>
    CreatePool(std::function<engine::Ref<T>()> createFunc,
               std::function<void(const engine::Ref<T>&)> destroyAction, bool collectionCheck = false,
               int initialCapacity = 10, int maxCapacity = 10000, const PoolCallbacks<T>& callbacks = {}) {
        return std::make_shared<ObjectPool<T>>(std::move(createFunc), std::move(destroyAction),
                                               collectionCheck, initialCapacity, maxCapacity, callbacks);
    }
    template <class T>
    static std::shared_ptr<ComponentObjectPool<T>>
    CreatePool(const engine::Ref<T>& objectPrefab, bool collectionCheck = false, int initialCapacity = 10,
               int maxCapacity = 10000, const PoolCallbacks<T>& callbacks = {}) {
        return std::make_shared<ComponentObjectPool<T>>(objectPrefab, collectionCheck, initialCapacity,
                                                        maxCapacity, callbacks);
    }
    template <class T>
    static std::shared_ptr<ObjectPool<T>>
    CreateThenAddPool(const std::string& key, std::function<engine::Ref<T>()> createFunc,
                      std::function<void(const engine::Ref<T>&)> destroyAction, bool collectionCheck = false,
                      int initialCapacity = 10, int maxCapacity = 10000,
                      const PoolCallbacks<T>& callbacks = {}) {
        auto pool = CreatePool<T>(std::move(createFunc), std::move(destroyAction), collectionCheck,
                                  initialCapacity, maxCapacity, callbacks);
        AddPool<T>(key, pool);
        return pool;
    }
    template <class T>
    static std::shared_ptr<ComponentObjectPool<T>>
    CreateThenAddPool(const std::string& key, const engine::Ref<T>& objectPrefab,
                      bool collectionCheck = false, int initialCapacity = 10, int maxCapacity = 10000,
                      bool asyncInit = false, const PoolCallbacks<T>& callbacks = {}) {
        auto pool = CreatePool<T>(objectPrefab, collectionCheck, initialCapacity, maxCapacity, callbacks);
        AddPool<T>(key, pool, asyncInit);
        return pool;
    }
    template <class T>
    static std::vector<std::pair<std::string, std::shared_ptr<ComponentObjectPool<T>>>>
    CreateThenAddPools(const std::map<std::string, engine::Ref<T>>& templates, bool collectionCheck = false,
                       int initialCapacity = 10, int maxCapacity = 10000, bool asyncInit = false,
                       const PoolCallbacks<T>& callbacks = {}) {
        std::vector<std::pair<std::string, std::shared_ptr<ComponentObjectPool<T>>>> pools;
        pools.reserve(templates.size());
        for (const auto& [key, objectPrefab] : templates) {
            pools.emplace_back(key, CreateThenAddPool<T>(key, objectPrefab, collectionCheck, initialCapacity,
                                                         maxCapacity, asyncInit, callbacks));
        }
        return pools;
    }

    // The registered pool (none when it is of another kind or item type; the given settings are then
    // ignored), else a new one registered with them.
    template <class T>
    static std::shared_ptr<ComponentObjectPool<T>>
    GetOrCreatePool(const std::string& key, const engine::Ref<T>& objectPrefab, bool collectionCheck = false,
                    int initialCapacity = 10, int maxCapacity = 10000, bool asyncInit = false,
                    const PoolCallbacks<T>& callbacks = {}) {
        if (ContainsPool(key)) {
            return std::dynamic_pointer_cast<ComponentObjectPool<T>>(Find(key));
        }
        return CreateThenAddPool<T>(key, objectPrefab, collectionCheck, initialCapacity, maxCapacity,
                                    asyncInit, callbacks);
    }
    template <class T>
    static std::shared_ptr<ComponentObjectPool<T>>
    GetOrCreatePool(T& objectPrefab, bool collectionCheck = false, int initialCapacity = 10,
                    int maxCapacity = 10000, bool asyncInit = false, const PoolCallbacks<T>& callbacks = {}) {
        return GetOrCreatePool<T>(KeyOfId(objectPrefab), engine::Ref<T>(&objectPrefab), collectionCheck,
                                  initialCapacity, maxCapacity, asyncInit, callbacks);
    }

    // Pools. A key with no pool throws KeyNotFoundError.
    static std::shared_ptr<ObjectPool<>> GetPool(const std::string& key);
    template <class P> static std::shared_ptr<P> GetPool(const std::string& key) {
        return std::dynamic_pointer_cast<P>(GetPool(key));
    }
    template <class P> static std::shared_ptr<P> GetPool(const engine::SceneObject& object) {
        return GetPool<P>(KeyOfId(object));
    }
    template <class P> static std::shared_ptr<P> GetPool(const engine::Component& component) {
        return GetPool<P>(KeyOf(component));
    }

    // Items. The scene object or component names the pool as its template.
    template <class T> static engine::Ref<T> Get(const std::string& key) {
        ObjectPool<>& pool = Required(key);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (pool.itemType() == typeid(T)) {
                return static_cast<ObjectPool<T>&>(pool).Get(); // the pool's own type: no casts needed
            }
        }
        if constexpr (std::is_base_of_v<engine::Component, T> && !std::is_same_v<engine::Component, T>) {
            const ObjectRef item = pool.GetObject();
            if (auto* object = dynamic_cast<engine::SceneObject*>(item.get())) {
                return engine::Ref<T>(object->GetComponent<T>());
            }
            return item.template As<T>();
        } else {
            return pool.template Get<T>();
        }
    }
    template <class T> static engine::Ref<T> Get(const engine::SceneObject& object) {
        return Get<T>(KeyOfId(object));
    }
    template <class T> static engine::Ref<T> Get(const engine::Component& component) {
        return Get<T>(KeyOf(component));
    }

    template <class T> static void Release(const std::string& key, const engine::Ref<T>& item) {
        ObjectPool<>& pool = Required(key);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (pool.itemType() == typeid(T) && item) {
                static_cast<ObjectPool<T>&>(pool).Release(item);
                return;
            }
        }
        pool.template Release<T>(item);
    }
    template <class T> static void Release(const engine::SceneObject& object, const engine::Ref<T>& item) {
        Release<T>(KeyOfId(object), item);
    }
    template <class T> static void Release(const engine::Component& component, const engine::Ref<T>& item) {
        Release<T>(KeyOf(component), item);
    }

    // Counts: 0 for a key with no pool.
    static int Count(const std::string& key);
    static int CountActive(const std::string& key);
    static int CountInactive(const std::string& key);
    static int Count(const engine::SceneObject& object) { return Count(KeyOfId(object)); }
    static int CountActive(const engine::SceneObject& object) { return CountActive(KeyOfId(object)); }
    static int CountInactive(const engine::SceneObject& object) { return CountInactive(KeyOfId(object)); }
    static int Count(const engine::Component& component) { return Count(KeyOf(component)); }
    static int CountActive(const engine::Component& component) { return CountActive(KeyOf(component)); }
    static int CountInactive(const engine::Component& component) { return CountInactive(KeyOf(component)); }
    static int CountAll();
    static int CountActiveAll();
    static int CountInactiveAll();

    // Clearing destroys the pools' free items and unregisters them; it never initialises the registry.
    static void Clear();
    static void Clear(const std::string& key);
    static void Clear(const engine::SceneObject& object) { Clear(KeyOfId(object)); }
    static void Clear(const engine::Component& component);

    static void NotifyCreatePoolItemEvent(const std::string& key, const ObjectRef& instance);
    static void NotifyTakePoolItemEvent(const std::string& key, const ObjectRef& instance);
    static void NotifyReturnPoolItemEvent(const std::string& key, const ObjectRef& instance);
    static void NotifyDestroyPoolItemEvent(const std::string& key, const ObjectRef& instance);

    // The key rule: an object's own instance id as decimal text; for a component, its own key when a
    // pool is registered under it, else its scene object's.
    static std::string KeyOfId(const engine::Object& object) {
        return std::to_string(object.GetInstanceID());
    }
    static std::string KeyOf(const engine::Component& component);

    static void Reflect(engine::TypeBuilder<PoolManager>& t);

    // The registry as before the first use (a fresh engine in tests).
    static void ResetForFreshEngine();

protected:
    void Awake() override;

private:
    using Registry = std::unordered_map<std::string, std::shared_ptr<ObjectPool<>>>;

    template <class T> static PoolCallbacks<T> Forwarders(const std::string& key) {
        using Callback = typename PoolCallbacks<T>::Callback;
        auto forward = [key](void (*notify)(const std::string&, const ObjectRef&)) {
            return Callback([key, notify](const engine::Ref<T>& item) {
                notify(key, item.template Cast<engine::Object>());
            });
        };
        return {forward(&NotifyCreatePoolItemEvent), forward(&NotifyTakePoolItemEvent),
                forward(&NotifyReturnPoolItemEvent), forward(&NotifyDestroyPoolItemEvent)};
    }
    template <class P, class C>
    static void InitializeOrSubscribe(P& pool, const C& callbacks, engine::Transform* anchor) {
        if (pool.isInitialized()) {
            pool.SubscribeEvents(callbacks);
        } else {
            pool.InitializePool(anchor, callbacks);
        }
    }

    // Checks the key, lets `attach` initialise or subscribe the pool under the manager's transform,
    // then registers it.
    static void Register(const std::string& key, std::shared_ptr<ObjectPool<>> pool,
                         const std::function<void(engine::Transform*)>& attach);
    static std::shared_ptr<ObjectPool<>> Find(const std::string& key);
    static ObjectPool<>& Required(const std::string& key);
    static void LogStep(std::string_view what);
    static void Announce(const ItemEvent& event, PoolManagementEventCode code, const std::string& key,
                         const ObjectRef& instance);

    static inline std::unique_ptr<Registry> s_RuntimePoolDictionary;
    // Registration order, which the sums and clearing walk.
    static inline std::vector<std::string> s_RegistrationOrder;
};

} // namespace Corvane::PoolManagement
