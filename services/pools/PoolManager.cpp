/*
 * Keeps the static registry behind PoolManager: a map finds pools by key and a vector remembers
 * the order they were registered in, and the two must always change together. Lookups and
 * registrations build the registry on first use, loading the predefined pools from the config,
 * while clearing leaves an unbuilt registry alone. Registering a pool attaches callbacks that lead
 * back to the Notify functions here, and through Announce to the static events and the bus.
 */
#include "services/pools/PoolManager.h"

#include "core/events/GameEventHandler.h"
#include "core/runtime/CVDebug.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameSystems.h"
#include "services/pools/GlobalPoolConfigSO.h"

namespace Corvane::PoolManagement {

namespace {

// A fresh engine (a test world) ends every object the pools hold, so the registry starts again too.
void ResetOnFreshEngine() {
    // The flag outlives a reset, so the Initialize that follows each one does not add the hook
    // again.
    static bool s_Hooked = false;
    if (!s_Hooked) {
        s_Hooked = true;
        engine::OnEngineReset([] { PoolManager::ResetForFreshEngine(); });
    }
}

} // namespace

// Drops the pools without calling their Clear. The null pointer makes IsInitialized false, so the
// next use reads the config again; listeners on the static item events stay subscribed.
void PoolManager::ResetForFreshEngine() {
    s_RuntimePoolDictionary.reset();
    s_RegistrationOrder.clear();
}

void PoolManager::Awake() {
    Singleton<PoolManager>::Awake();
    if (!IsAlive()) {
        return; // a duplicate, already destroyed
    }
    // Does nothing when a static call has already built the registry before this component awoke.
    Initialize();
}

void PoolManager::Initialize() {
    if (IsInitialized()) {
        return;
    }
    ResetOnFreshEngine();
    // Must be set before the loop: ContainsPool and AddPool call Initialize themselves and would
    // recurse without end while the pointer is null. With no config the registry simply stays
    // empty.
    s_RuntimePoolDictionary = std::make_unique<Registry>();
    if (const GlobalPoolConfigSO* config = GetConfigSO()) {
        for (const PredefinedObjectPool& entry : config->predefinedObjectPools()) {
            const std::string key = entry.key();
            // A content mistake must not pre-warm a pool nobody can reach, nor hide the entries after it.
            if (ContainsPool(key)) {
                engine::Log::Error("PoolManager: the predefined pool \"" + key +
                                   "\" is listed twice; the later entry is skipped");
                continue;
            }
            if (!entry.objectPool()) {
                engine::Log::Error("PoolManager: the predefined pool \"" + key +
                                   "\" has no pool; it is skipped");
                continue;
            }
            AddPool<engine::Object>(key, entry.objectPool(), false);
        }
    }
    LogStep("Initialize");
}

GlobalPoolConfigSO* PoolManager::GetConfigSO() {
    return GlobalPoolConfigSO::Instance();
}

bool PoolManager::ContainsPool(const std::string& key) {
    Initialize();
    return s_RuntimePoolDictionary->find(key) != s_RuntimePoolDictionary->end();
}

// Nothing is stored until attach has returned, so a pool whose initialisation throws leaves the
// registry unchanged. It also means that items created during attach are announced while their key
// cannot be found yet.
void PoolManager::Register(const std::string& key, std::shared_ptr<ObjectPool<>> pool,
                           const std::function<void(engine::Transform*)>& attach) {
    Initialize();
    if (!pool) {
        throw engine::ArgumentNullError("PoolManager: no pool given for the key \"" + key + "\"");
    }
    if (ContainsPool(key)) {
        throw engine::ArgumentError("An item with the same key has already been added. Key: " + key);
    }
    PoolManager* manager = Instance();
    // With no manager the pool is attached without an anchor transform.
    attach(manager != nullptr ? &manager->transform() : nullptr);
    s_RuntimePoolDictionary->emplace(key, std::move(pool));
    s_RegistrationOrder.push_back(key);
    LogStep("AddPool");
}

std::shared_ptr<ObjectPool<>> PoolManager::Find(const std::string& key) {
    Initialize();
    const auto found = s_RuntimePoolDictionary->find(key);
    return found != s_RuntimePoolDictionary->end() ? found->second : nullptr;
}

// The reference is backed by the registry's shared ownership, so a caller that may clear the pool
// while using it should hold the pointer from GetPool instead.
ObjectPool<>& PoolManager::Required(const std::string& key) {
    Initialize();
    const auto found = s_RuntimePoolDictionary->find(key);
    if (found == s_RuntimePoolDictionary->end()) {
        throw engine::KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
    }
    return *found->second;
}

std::shared_ptr<ObjectPool<>> PoolManager::GetPool(const std::string& key) {
    // Called only for its exception on an unknown key; Find then supplies the owning pointer.
    Required(key);
    return Find(key);
}

// For a component with id 31 on a scene object with id 30, the result is "31" if a pool is
// registered under that key, else "30", whether or not "30" has a pool. The answer can therefore
// change as pools come and go.
std::string PoolManager::KeyOf(const engine::Component& component) {
    std::string own = KeyOfId(component);
    if (ContainsPool(own)) {
        return own;
    }
    return KeyOfId(component.sceneObject());
}

int PoolManager::Count(const std::string& key) {
    const auto pool = Find(key);
    return pool ? pool->count() : 0;
}
int PoolManager::CountActive(const std::string& key) {
    const auto pool = Find(key);
    return pool ? pool->countActive() : 0;
}
int PoolManager::CountInactive(const std::string& key) {
    const auto pool = Find(key);
    return pool ? pool->countInactive() : 0;
}

namespace {
template <class Read> int SumOver(const std::vector<std::string>& order, Read read) {
    int sum = 0;
    for (const std::string& key : order) {
        sum += read(key);
    }
    return sum;
}
} // namespace

int PoolManager::CountAll() {
    // Needed before the walk: the order is empty until the predefined pools are loaded, so the
    // loop would never reach the Initialize inside Count and the sum would be 0.
    Initialize();
    return SumOver(s_RegistrationOrder, [](const std::string& key) { return Count(key); });
}
int PoolManager::CountActiveAll() {
    Initialize();
    return SumOver(s_RegistrationOrder, [](const std::string& key) { return CountActive(key); });
}
int PoolManager::CountInactiveAll() {
    Initialize();
    return SumOver(s_RegistrationOrder, [](const std::string& key) { return CountInactive(key); });
}

void PoolManager::Clear() {
    if (!IsInitialized()) {
        return;
    }
    // Taken out first: a destroy listener may reach back into the registry.
    Registry pools;
    // The registry stays initialised but empty, so the predefined pools are not loaded again after
    // a clear. A pool that a listener registers during the loop lands in the new registry and
    // survives.
    pools.swap(*s_RuntimePoolDictionary);
    std::vector<std::string> order;
    order.swap(s_RegistrationOrder);
    for (const std::string& key : order) {
        // Clears in registration order, which the unordered map cannot give; at() finds each key
        // because both containers were filled together.
        pools.at(key)->Clear();
    }
    LogStep("Clear");
}

void PoolManager::Clear(const std::string& key) {
    if (!IsInitialized()) {
        return;
    }
    const auto found = s_RuntimePoolDictionary->find(key);
    if (found != s_RuntimePoolDictionary->end()) {
        // Keeps the pool alive after the erase, which drops the registry's share and invalidates
        // the iterator. Unregistering comes first so that a destroy listener no longer finds the
        // key.
        const std::shared_ptr<ObjectPool<>> pool = found->second;
        s_RuntimePoolDictionary->erase(found);
        std::erase(s_RegistrationOrder, key);
        pool->Clear();
    }
    LogStep("Clear");
}

void PoolManager::Clear(const engine::Component& component) {
    // Checked before KeyOf, whose ContainsPool call would otherwise build the whole registry just
    // to clear one pool.
    if (!IsInitialized()) {
        return;
    }
    Clear(KeyOf(component));
}

void PoolManager::Announce(const ItemEvent& event, PoolManagementEventCode code, const std::string& key,
                           const ObjectRef& instance) {
    event.Invoke(key, instance);
    // The payload is only built when someone may listen, so a warm take or return allocates nothing.
    if (Tessarine::Events::GameEventHandler::IsEventExists(code)) {
        Tessarine::Events::GameEventHandler::Invoke(
            code, Tessarine::Events::Payload{engine::Boxed(key), engine::Boxed(instance)});
    }
    // No debug line per item: takes and returns stay allocation-free in development builds too.
}

// This function and its three siblings must share one signature, because Forwarders stores their
// addresses in the callbacks it gives each pool.
void PoolManager::NotifyCreatePoolItemEvent(const std::string& key, const ObjectRef& instance) {
    Announce(onCreatePoolItem, PoolManagementEventCode::OnCreatePoolItem, key, instance);
}
void PoolManager::NotifyTakePoolItemEvent(const std::string& key, const ObjectRef& instance) {
    Announce(onTakePoolItem, PoolManagementEventCode::OnTakePoolItem, key, instance);
}
void PoolManager::NotifyReturnPoolItemEvent(const std::string& key, const ObjectRef& instance) {
    Announce(onReturnPoolItem, PoolManagementEventCode::OnReturnPoolItem, key, instance);
}
void PoolManager::NotifyDestroyPoolItemEvent(const std::string& key, const ObjectRef& instance) {
    Announce(onDestroyPoolItem, PoolManagementEventCode::OnDestroyPoolItem, key, instance);
}

// Without CORVANE_DEBUG the body does nothing, so callers need no guard of their own.
void PoolManager::LogStep(std::string_view what) {
    // A debug line only; it never fails, with or without a manager component in the scene.
#ifdef CORVANE_DEBUG
    if (Instance() != nullptr) {
        CVDebug::Log(engine::FormatArg(std::string(what)), k_DebugTag);
    }
#else
    (void)what;
#endif
}

void PoolManager::Reflect(engine::TypeBuilder<PoolManager>& t) {
    t.Base<Singleton<PoolManager>>();
}

} // namespace Corvane::PoolManagement
