/*
 * Checks the static registry that maps string keys to pools, and the manager component that
 * anchors those pools. Tests register a pool under an explicit key or under the id of its
 * template, then take, return, count and clear through static calls. Item events are followed from
 * the item's hook through the pool callbacks and the static events to the event bus. The last
 * group loads a configuration asset first and then adds the manager, which registers the pools
 * listed there as it wakes.
 */
#include "tests/support/PoolTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/LogCapture.h"
#include "engine/object/Destroy.h"
#include "services/pools/GlobalPoolConfigSO.h"
#include "services/pools/PoolManagementEventCode.h"
#include "services/pools/PoolManager.h"

#include <string>

using namespace Corvane::PoolManagement;
using namespace pooltest;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// A second pooled component, to take a component other than the first from a scene-object pool.
class Ember : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Ember>& t) {
        t.Name("pooltest::Ember");
        t.Base<engine::Behaviour>();
    }
};

// Runs each test with a template that carries a Spark and an Ember, and resets the static state
// that the tests change.
class PoolManagerTest : public PoolFixture {
protected:
    // Ember must be registered before it can be added to the template as a component.
    PoolManagerTest() {
        engine::Register<Ember>();
        m_Ember = m_Template->AddComponent<Ember>();
    }
    ~PoolManagerTest() override {
        // The bus and the static events outlive a test; leave them as found for the next one.
        GameEventHandler::ClearAllActionEvents();
        PoolManager::onCreatePoolItem = PoolManager::ItemEvent::WithEmptyHandler();
        PoolManager::onTakePoolItem = PoolManager::ItemEvent::WithEmptyHandler();
        PoolManager::onReturnPoolItem = PoolManager::ItemEvent::WithEmptyHandler();
        PoolManager::onDestroyPoolItem = PoolManager::ItemEvent::WithEmptyHandler();
    }
    // Not part of the constructor, because some tests need a scene without a manager and others
    // must load a configuration before it wakes.
    PoolManager& AddManager() {
        return *engine::SceneObject::Create("PoolManager").AddComponent<PoolManager>();
    }
    Ember* m_Ember = nullptr;
};

TEST_F(PoolManagerTest, APoolOfAComponentTemplateIsKeyedByTheComponent) {
    PoolManager& manager = AddManager();
    auto pool = PoolManager::GetOrCreatePool<Spark>(*m_Spark, false, 2);
    ASSERT_TRUE(pool);
    // The key is the id of the component, not that of its scene object. Calls that pass the
    // template and calls that pass this string reach the same pool.
    const std::string key = std::to_string(m_Spark->GetInstanceID());
    EXPECT_TRUE(PoolManager::ContainsPool(key));
    EXPECT_EQ(PoolManager::Count(*m_Spark), 2);
    // The pool takes the manager's own transform as its anchor, so free items are children of the
    // manager.
    EXPECT_EQ(&pool->anchoredTransform()->sceneObject(), &manager.sceneObject());
    const engine::Ref<Spark> item = PoolManager::Get<Spark>(*m_Spark);
    ASSERT_TRUE(item);
    EXPECT_NE(item.get(), m_Spark);
    EXPECT_EQ(PoolManager::CountActive(key), 1);
    PoolManager::Release<Spark>(*m_Spark, item);
    EXPECT_EQ(PoolManager::CountInactive(key), 2);
}

TEST_F(PoolManagerTest, AWholeObjectPoolServesAnyOfItsComponents) {
    AddManager();
    PoolManager::CreateThenAddPool<engine::SceneObject>(
        PoolManager::KeyOfId(*m_Template), engine::Ref<engine::SceneObject>(m_Template), false, 1);
    // No pool exists for the component's own id, and the lookup leads to the pool of the object
    // that carries it.
    EXPECT_EQ(PoolManager::KeyOf(*m_Ember), PoolManager::KeyOfId(*m_Template));
    const engine::Ref<Ember> ember = PoolManager::Get<Ember>(*m_Ember);
    ASSERT_TRUE(ember);
    // The component must belong to a copy and not to the template.
    EXPECT_NE(&ember->sceneObject(), m_Template);
    EXPECT_EQ(PoolManager::CountActive(*m_Ember), 1);
    // Handed back as the component it is, to the pool of its whole object.
    PoolManager::Release<engine::SceneObject>(*m_Template,
                                              engine::Ref<engine::SceneObject>(&ember->sceneObject()));
    EXPECT_EQ(PoolManager::CountInactive(*m_Template), 1);
}

TEST_F(PoolManagerTest, GetOrCreateTwiceGivesTheSamePoolAndIgnoresTheSecondSettings) {
    AddManager();
    auto first = PoolManager::GetOrCreatePool<Spark>(*m_Spark, false, 2, 5);
    // All settings differ from the first call, callbacks included, and none of them may have an
    // effect.
    auto second = PoolManager::GetOrCreatePool<Spark>(*m_Spark, true, 7, 9, false, TracingCallbacks<Spark>());
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->count(), 2);
    EXPECT_EQ(second->maxCapacity(), 5);
    Trace().clear();
    PoolManager::Get<Spark>(*m_Spark);
    // Only the item's own hook reports. A "pool take" entry would mean that the callbacks of the
    // second call had been added.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"hook take"}));
    // A pool of another item type under the key reads as none.
    EXPECT_FALSE(PoolManager::GetOrCreatePool<engine::SceneObject>(
        PoolManager::KeyOfId(*m_Spark), engine::Ref<engine::SceneObject>(m_Template)));
}

TEST_F(PoolManagerTest, AKeyWithoutAPool) {
    AddManager();
    // Calls that need a pool throw for an unknown key, while the counting calls further down
    // answer 0.
    EXPECT_THROW(PoolManager::Get<Spark>("nothing"), engine::KeyNotFoundError);
    EXPECT_THROW(PoolManager::Release<Spark>("nothing", engine::Ref<Spark>(m_Spark)),
                 engine::KeyNotFoundError);
    EXPECT_THROW(PoolManager::GetPool("nothing"), engine::KeyNotFoundError);
    EXPECT_EQ(PoolManager::Count("nothing"), 0);
    EXPECT_EQ(PoolManager::CountActive("nothing"), 0);
    EXPECT_EQ(PoolManager::CountInactive("nothing"), 0);
    PoolManager::GetOrCreatePool<Spark>(*m_Spark, false, 1);
    PoolManager::Clear("nothing");
    // Clearing an unknown key does nothing, so the registered pool keeps its one item.
    EXPECT_EQ(PoolManager::CountAll(), 1);
}

TEST_F(PoolManagerTest, ClearingEmptiesTheRegistryForGood) {
    AddManager();
    auto pool = PoolManager::GetOrCreatePool<Spark>(*m_Spark, false, 3);
    PoolManager::Get<Spark>(*m_Spark);
    // The total spans handed-out and free items: one taken plus two left.
    EXPECT_EQ(PoolManager::CountAll(), 3);
    EXPECT_EQ(PoolManager::CountActiveAll(), 1);
    EXPECT_EQ(PoolManager::CountInactiveAll(), 2);
    PoolManager::Clear();
    // Clearing removes the pools but does not bring the registry back to its uninitialized state.
    EXPECT_TRUE(PoolManager::IsInitialized());
    EXPECT_EQ(PoolManager::CountAll(), 0);
    EXPECT_EQ(PoolManager::CountInactiveAll(), 0);
    EXPECT_FALSE(PoolManager::ContainsPool(PoolManager::KeyOfId(*m_Spark)));
    // The caller still holds the pool. Its free items were destroyed as well, and not just its
    // entry in the registry.
    EXPECT_EQ(pool->countInactive(), 0);
    auto again = PoolManager::GetOrCreatePool<Spark>(*m_Spark, false, 1);
    // The first pool is still alive through its pointer, so a different address proves that a new
    // one was built under the key.
    EXPECT_NE(again, pool);
    EXPECT_EQ(PoolManager::CountAll(), 1);
}

TEST_F(PoolManagerTest, ClearingNeverInitializesTheRegistry) {
    // Each overload of Clear is tried, and none may set up the registry merely to find nothing in
    // it.
    PoolManager::Clear();
    PoolManager::Clear("key");
    PoolManager::Clear(*m_Template);
    PoolManager::Clear(*m_Spark);
    EXPECT_FALSE(PoolManager::IsInitialized());
    EXPECT_EQ(PoolManager::Count("key"), 0);
    // The count just above was enough to initialize the registry, even though it found no pool.
    EXPECT_TRUE(PoolManager::IsInitialized());
}

TEST_F(PoolManagerTest, EachItemEventReachesHookCallbacksStaticEventThenTheBus) {
    AddManager();
    // Builds a handler that notes its event and key. It adds " dead" when the item is already
    // gone, so the expected text for destroy also proves that listeners run while the item can
    // still be used.
    auto record = [](const char* what) {
        return [what](const std::string& key, const PoolManager::ObjectRef& item) {
            Trace().push_back(std::string("static ") + what + " " + key + (item ? "" : " dead"));
        };
    };
    PoolManager::onCreatePoolItem.Add(record("create"));
    PoolManager::onTakePoolItem.Add(record("take"));
    PoolManager::onReturnPoolItem.Add(record("return"));
    PoolManager::onDestroyPoolItem.Add(record("destroy"));
    std::vector<Payload> payloads;
    for (const auto code :
         {PoolManagementEventCode::OnCreatePoolItem, PoolManagementEventCode::OnTakePoolItem,
          PoolManagementEventCode::OnReturnPoolItem, PoolManagementEventCode::OnDestroyPoolItem}) {
        // Each bus handler notes the number of its code, which gives "bus 0" to "bus 3" in the
        // order of the list above, and keeps a copy of the payload for the checks at the end.
        GameEventHandler::AddActionEvent(
            code, GameEventHandler::ParamAction([code, &payloads](const Payload& p) {
                Trace().push_back("bus " + std::to_string(static_cast<int>(code)));
                payloads.push_back(p);
            }));
    }
    const std::string key = "sparks";
    // With an initial size of 0 nothing is prewarmed, so both takes create. With a maximum of 1
    // the return of a fills the free list.
    auto pool = PoolManager::CreateThenAddPool<Spark>(key, engine::Ref<Spark>(m_Spark), false, 0, 1, false,
                                                      TracingCallbacks<Spark>());
    const engine::Ref<Spark> a = PoolManager::Get<Spark>(key);
    const engine::Ref<Spark> b = PoolManager::Get<Spark>(key);
    PoolManager::Release<Spark>(key, a);
    PoolManager::Release<Spark>(key, b); // the free list is full: destroyed
    // The sequence for one item made on demand: create passes through all four stages before take
    // begins. It is expected twice, once for a and once for b.
    const std::vector<std::string> one = {"hook create", "pool create", "static create sparks", "bus 0",
                                          "hook take",   "pool take",   "static take sparks",   "bus 1"};
    std::vector<std::string> expected = one;
    expected.insert(expected.end(), one.begin(), one.end());
    for (const char* tail : {"hook return", "pool return", "static return sparks", "bus 2"})
        expected.push_back(tail);
    // The return of b is announced at every stage before its destruction starts, so listeners see
    // a complete return first.
    for (const char* tail : {"hook return", "pool return", "static return sparks", "bus 2", "hook destroy",
                             "pool destroy", "static destroy sparks", "bus 3"})
        expected.push_back(tail);
    EXPECT_EQ(Trace(), expected);
    ASSERT_FALSE(payloads.empty());
    // A payload holds the key and then the item. The item must be read as a reference to the
    // pool's own type, here Spark.
    ASSERT_EQ(payloads[0].size(), 2u);
    EXPECT_EQ(payloads[0][0].Get<std::string>(), key);
    // The first payload belongs to the creation of a, the first event on the bus.
    EXPECT_EQ(payloads[0][1].Get<engine::Ref<Spark>>(), a);
}

TEST_F(PoolManagerTest, WithoutAManagerTakesAndReturnsStillWork) {
    // No manager in the scene: the pool has no anchor, yet nothing may fail after the work is done.
    auto pool = PoolManager::CreateThenAddPool<engine::SceneObject>(
        "free", [] { return engine::Ref<engine::SceneObject>(&engine::SceneObject::Create("Made")); },
        [](const engine::Ref<engine::SceneObject>& o) { engine::Destroy(o); }, false, 1);
    // Prewarming has run without a manager, since this pool makes its items with its own function.
    EXPECT_EQ(PoolManager::Count("free"), 1);
    const engine::Ref<engine::SceneObject> item = PoolManager::Get<engine::SceneObject>("free");
    ASSERT_TRUE(item);
    EXPECT_EQ(PoolManager::CountActive("free"), 1);
    PoolManager::Release<engine::SceneObject>("free", item);
    EXPECT_EQ(PoolManager::CountInactive("free"), 1);
    PoolManager::Clear("free");
    PoolManager::Clear();
    // Problems that are only logged would not fail the calls above, so both log levels must be
    // empty.
    EXPECT_TRUE(m_World.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_World.log().Texts(engine::LogLevel::Exception).empty());
}

TEST_F(PoolManagerTest, AddingUnderATakenKeyIsRefusedBeforeThePoolIsTouched) {
    AddManager();
    PoolManager::GetOrCreatePool<Spark>("k", engine::Ref<Spark>(m_Spark), false, 1);
    // CreatePool neither registers nor initializes the pool; it has no items until AddPool accepts
    // it.
    auto second = PoolManager::CreatePool<Spark>(engine::Ref<Spark>(m_Spark), false, 3);
    EXPECT_THROW(PoolManager::AddPool<Spark>("k", second), engine::ArgumentError);
    // The key is checked first. Otherwise the refused pool would have prewarmed three items that
    // belong to no registered pool.
    EXPECT_FALSE(second->isInitialized());
    EXPECT_EQ(PoolManager::Count("k"), 1);
}

// Adds assets to the setup. A test loads the configuration before it calls AddManager, because the
// pools are registered when the manager wakes.
class PoolManagerConfigTest : public PoolManagerTest {
protected:
    // The argument is a list of JSON objects separated by commas, placed as it stands into the
    // array of predefined pools. The two templates are loaded along with it so that the entries
    // can refer to them by path.
    void LoadConfig(const std::string& entries) {
        auto report = engine::AssetDatabase::LoadFiles(
            {{"resources/Spark.template.json",
              R"({"object": {"name": "Spark", "components": [{"type": "pooltest::Spark"}]}})"},
             {"resources/Ember.template.json",
              R"({"object": {"name": "Ember", "components": [{"type": "pooltest::Ember"}]}})"},
             {"resources/Corvane/GlobalPoolConfig.asset.json",
              R"({"type": "Corvane::PoolManagement::GlobalPoolConfigSO",
                "fields": {"m_PredefinedObjectPools": [)" +
                  entries + "]}}"}});
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on after
        // a failed load.
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }
};

TEST_F(PoolManagerConfigTest, PredefinedPoolsAreRegisteredWhenTheManagerWakes) {
    LoadConfig(R"({"m_UseOverrideKey": true, "m_OverrideKey": "spark",
                   "m_ObjectPool": {"m_ObjectPrefab": {"$asset": "resources/Spark"}, "m_InitialCapacity": 2}},
                  {"m_ObjectPool": {"m_ObjectPrefab": {"$asset": "resources/Ember"}, "m_InitialCapacity": 1,
                                    "m_MaxCapacity": 4}})");
    ASSERT_NE(PoolManager::GetConfigSO(), nullptr);
    const auto& entries = PoolManager::GetConfigSO()->predefinedObjectPools();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key(), "spark");
    // Without an override key the entry falls back to the id of its prefab, written as a string.
    EXPECT_EQ(entries[1].key(), std::to_string(entries[1].objectPool()->objectPrefab()->GetInstanceID()));
    // Loading and reading the configuration does not set up the registry; that happens when the
    // manager is added.
    EXPECT_FALSE(PoolManager::IsInitialized());
    PoolManager& manager = AddManager();
    EXPECT_TRUE(PoolManager::IsInitialized());
    EXPECT_EQ(PoolManager::Count("spark"), 2);
    EXPECT_EQ(PoolManager::Count(entries[1].key()), 1);
    // Two Spark copies and one Ember copy, all below the manager.
    EXPECT_EQ(manager.transform().childCount(), 3);
    const engine::Ref<Spark> spark = PoolManager::Get<Spark>("spark");
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->name(), "Spark(Clone)");
}

TEST_F(PoolManagerConfigTest, ADuplicateEntryIsLoggedAndSkippedAndLaterEntriesStillCount) {
    // The first two entries name the same prefab without an override key, so both get the same
    // key. They differ in capacity, which shows which of them was used.
    LoadConfig(R"({"m_ObjectPool": {"m_ObjectPrefab": {"$asset": "resources/Spark"}, "m_InitialCapacity": 1}},
                  {"m_ObjectPool": {"m_ObjectPrefab": {"$asset": "resources/Spark"}, "m_InitialCapacity": 5}},
                  {"m_UseOverrideKey": true, "m_OverrideKey": "ember",
                   "m_ObjectPool": {"m_ObjectPrefab": {"$asset": "resources/Ember"},
                   "m_InitialCapacity": 1}})");
    PoolManager& manager = AddManager();
    const auto& entries = PoolManager::GetConfigSO()->predefinedObjectPools();
    const std::string key = entries[0].key();
    // The first entry wins: the count is 1 and not 5.
    EXPECT_EQ(PoolManager::Count(key), 1);
    // The skipped pool is never initialized and so makes no copies.
    EXPECT_FALSE(entries[1].objectPool()->isInitialized());
    EXPECT_EQ(PoolManager::Count("ember"), 1);
    // One Spark and one Ember; the duplicate adds nothing below the manager.
    EXPECT_EQ(manager.transform().childCount(), 2);
    // The duplicate is reported in the log instead of being thrown, which lets the manager go on
    // to the "ember" entry.
    EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Error,
                                       "PoolManager: the predefined pool \"" + key +
                                           "\" is listed twice; the later entry is skipped"));
}

} // namespace
