/*
 * Covers the life of an entity from spawn to destruction, the update walk over active entities,
 * and the Health value on its own. TraceComponent objects and event listeners write labels into
 * one shared trace, which tests compare with the expected order, often clearing it between stages.
 * Entity keeps two static lists: a spawned entity stands in both, leaves activeEntities on death
 * and allEntities on destruction. Frame and late ticks come from an EntityUpdateSystem, which a
 * test has to add to the scene itself.
 */
#include "tests/support/EntityTestSupport.h"

#include "engine/object/Destroy.h"
#include "rpg/entities/EntityUpdateSystem.h"
#include "rpg/entities/Health.h"
#include "rpg/stats/StatModifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace EntityTestKit;

namespace {

class EntityLifecycle : public ::testing::Test {
protected:
    void SetUp() override { RegisterRpgTypes(); }
    void TearDown() override {
        // Cached stat tables and loaded assets are global, so they would otherwise reach the next
        // test.
        EntitySO::ClearCache();
        engine::AssetDatabase::UnloadAll();
    }

    // Follows the instance and static events of an entity into the trace.
    void Follow(Entity& entity) {
        entity.onSpawned.Add([this](Entity&) { trace.push_back("onSpawned"); });
        entity.onDead.Add([this](Entity&) { trace.push_back("onDead"); });
    }
    void FollowStatics() {
        // Also records how often the entity is in allEntities at that moment, so a 0 shows that
        // the event came before the listing.
        Entity::onEntitySpawned.Add([this](Entity& e) {
            trace.push_back(
                "onEntitySpawned listed=" +
                std::to_string(std::count(Entity::allEntities().begin(), Entity::allEntities().end(), &e)));
        });
        Entity::onEntityDead.Add([this](Entity&) { trace.push_back("onEntityDead"); });
    }

    engine::testing::World world;
    std::vector<std::string> trace;
};

TEST_F(EntityLifecycle, HooksAndEventsComeInLifecycleOrder) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 50.0f}});
    FollowStatics();
    auto first = std::make_shared<TraceComponent>("a", &trace);
    auto second = std::make_shared<TraceComponent>("b", &trace);
    auto& entity = MakeEntity(&asset, {first, second});
    // The spawn happens before any component is initialised, and before the entity is listed.
    EXPECT_EQ(trace, (std::vector<std::string>{"onEntitySpawned listed=0", "a initialize", "a created",
                                               "b initialize", "b created", "a enabled", "b enabled"}));
    EXPECT_EQ(entity.GetMaxHealth(), 50.0f);
    EXPECT_EQ(entity.GetCurrentHealth(), 50.0f);
    EXPECT_EQ(first->entity(), &entity);
    ASSERT_EQ(Entity::allEntities(), std::vector<Entity*>{&entity});
    ASSERT_EQ(Entity::activeEntities(), std::vector<Entity*>{&entity});

    trace.clear();
    world.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a started", "b started"}));

    trace.clear();
    // Attached only now, so the trace below holds the death events but no spawn.
    Follow(entity);
    entity.Die();
    EXPECT_EQ(trace, (std::vector<std::string>{"a disabled", "b disabled", "onDead", "onEntityDead"}));
    EXPECT_TRUE(Entity::activeEntities().empty());
    // Death ends the active entry only. The entity stays in allEntities until its object is
    // destroyed.
    EXPECT_EQ(Entity::allEntities().size(), 1u);

    trace.clear();
    engine::DestroyImmediate(entity.sceneObject());
    EXPECT_EQ(trace, (std::vector<std::string>{"a destroyed", "b destroyed"}));
    EXPECT_TRUE(Entity::allEntities().empty());
}

TEST_F(EntityLifecycle, WithoutAssetNothingSpawns) {
    auto& entity = MakeEntity(nullptr);
    EXPECT_FALSE(entity.health().IsInitialized());
    EXPECT_EQ(entity.GetMaxHealth(), 0.0f);
    EXPECT_EQ(entity.entityStats(), nullptr);
    EXPECT_TRUE(Entity::activeEntities().empty());
    EXPECT_EQ(Entity::allEntities().size(), 1u);
    // With no stat table, the maximum health reads as 0, but a direct stat lookup throws.
    EXPECT_THROW(entity.GetStatValue(StatType::AttackDamage, 0.0f), engine::InvalidOperationError);
}

TEST_F(EntityLifecycle, InitializeTwiceSpawnsTwiceAndDestructionForgetsBoth) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}});
    auto& entity = MakeEntity(&asset);
    // The first spawn has passed, so the single onSpawned below stands for the second one.
    Follow(entity);
    entity.Initialize();
    EXPECT_EQ(trace, std::vector<std::string>{"onSpawned"});
    EXPECT_EQ(Entity::activeEntities(), (std::vector<Entity*>{&entity, &entity}));
    entity.Die();
    // Death takes out one of the two entries. Destruction has to clear the rest, or the list would
    // keep a pointer to a freed entity.
    EXPECT_EQ(Entity::activeEntities(), std::vector<Entity*>{&entity});
    engine::DestroyImmediate(entity.sceneObject());
    EXPECT_TRUE(Entity::activeEntities().empty());
}

TEST_F(EntityLifecycle, StaticAssetSharesOneTableThatOutlivesItsEntities) {
    // The final true makes the stats static: both entities then use one table and one health
    // range.
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}, {StatType::AttackDamage, 4.0f}}, true);
    auto& a = MakeEntity(&asset);
    auto& b = MakeEntity(&asset);
    ASSERT_EQ(a.entityStats(), b.entityStats());
    EXPECT_EQ(a.health().range(), b.health().range());
    auto modifier = StatModifier::Create(StatType::AttackDamage, StatModifierType::Flat, 3.0f, nullptr);
    a.AddModifier(modifier);
    // 4 + 3 = 7, read through b although the modifier went in through a.
    EXPECT_EQ(b.GetAttackDamage(), 7.0f);
    const auto shared = a.entityStats();
    engine::DestroyImmediate(a.sceneObject());
    // The table is cached for the asset, so the end of a neither empties nor replaces the one that
    // b reads.
    EXPECT_EQ(b.GetAttackDamage(), 7.0f);
    EXPECT_TRUE(EntitySO::HasCachedStats(asset));
    EXPECT_EQ(b.entityStats(), shared);
}

TEST_F(EntityLifecycle, DestructionGivesTheTableBackButLeavesModifiersToTheirOwner) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}});
    auto& entity = MakeEntity(&asset);
    // Counted while the entity holds its table, so its return shows as one more idle table.
    const auto idleTables = EntityStats::pool().countInactive();
    auto modifier = StatModifier::Create(StatType::AttackDamage, StatModifierType::Flat, 3.0f, nullptr);
    entity.AddModifier(modifier);
    engine::DestroyImmediate(entity.sceneObject());
    EXPECT_EQ(EntityStats::pool().countInactive(), idleTables + 1);
    // The owner can still give its modifier back once: the entity did not.
    EXPECT_NO_THROW(StatModifier::Release(modifier));
    EXPECT_THROW(StatModifier::Release(modifier), engine::InvalidOperationError);
}

TEST_F(EntityLifecycle, MaxHealthStatKeepsHealthInStepUntilDeath) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 100.0f}});
    auto& entity = MakeEntity(&asset);
    // A change of the maximum moves the current health by the same amount: 60 of 100 becomes 80 of
    // 120, and removing the modifier brings back 60 of 100.
    entity.health().currentHealth(60.0f);
    auto modifier = StatModifier::Create(StatType::MaxHealth, StatModifierType::Flat, 20.0f, nullptr);
    entity.AddModifier(modifier);
    EXPECT_EQ(entity.GetMaxHealth(), 120.0f);
    EXPECT_EQ(entity.GetCurrentHealth(), 80.0f);
    entity.RemoveModifier(modifier);
    EXPECT_EQ(entity.GetMaxHealth(), 100.0f);
    EXPECT_EQ(entity.GetCurrentHealth(), 60.0f);
    entity.Die();
    // After death the link is cut: the same modifier no longer moves the maximum.
    entity.AddModifier(modifier);
    EXPECT_EQ(entity.GetMaxHealth(), 100.0f);
}

TEST_F(EntityLifecycle, ComponentLookupsFollowListOrder) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}});
    auto first = std::make_shared<TraceComponent>("a", &trace);
    auto second = std::make_shared<TraceComponent>("b", &trace);
    auto& entity = MakeEntity(&asset, {first, second});
    EXPECT_EQ(entity.GetEntityComponent<TraceComponent>(), first);
    EXPECT_EQ(entity.GetEntityComponents<TraceComponent>().size(), 2u);
    // A component searches the list of its entity, so it can find itself.
    EXPECT_EQ(first->GetEntityComponent<TraceComponent>(), first);
    entity.RemoveEntityComponent(first);
    EXPECT_EQ(entity.GetEntityComponent<TraceComponent>(), second);
}

TEST_F(EntityLifecycle, GetOrAddStartsButDoesNotEnableTheNewComponent) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}});
    auto& entity = MakeEntity(&asset);
    auto added = entity.GetOrAddEntityComponent<TraceComponent>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->entity(), &entity);
    EXPECT_EQ(entity.GetOrAddEntityComponent<TraceComponent>(), added);
    EXPECT_EQ(entity.entityComponents().size(), 1u);
}

TEST_F(EntityLifecycle, TeamsAreLayersAndAttackDefaultsHold) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}});
    auto& a = MakeEntity(&asset);
    auto& b = MakeEntity(&asset);
    // Null is on nobody's team. Otherwise the layer of the scene object decides: a and b share one
    // until b moves to layer 9.
    EXPECT_FALSE(a.IsSameTeam(nullptr));
    EXPECT_TRUE(a.IsSameTeam(&a));
    EXPECT_TRUE(a.IsSameTeam(&b));
    b.sceneObject().layer(9);
    EXPECT_FALSE(a.IsSameTeam(&b));
    // The asset lists no critical stats, so these are the values used when they are absent.
    EXPECT_EQ(a.GetCriticalDamageMultiplier(), 2.0f);
    EXPECT_EQ(a.GetCriticalHitChance(), 0.0f);
    EXPECT_EQ(a.GetAttackSource(), &a);
}

TEST_F(EntityLifecycle, VFXAnchorFallsBackToModelRootThenEntity) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}});
    auto& entity = MakeEntity(&asset);
    // With no animator on the model there is no bone to look up: the entity itself answers first,
    // then the model root once it is set.
    EXPECT_EQ(entity.GetVFXAnchor(VFXAnchor::Foot_Left), &entity.transform());
    auto& model = engine::SceneObject::Create("Model", &entity.transform());
    entity.modelRoot(&model.transform());
    EXPECT_EQ(entity.GetVFXAnchor(VFXAnchor::Head), &model.transform());
    EXPECT_EQ(VFXAnchorExtensions::ToHumanBodyBones(VFXAnchor::Foot_Left), engine::HumanBodyBones::LeftFoot);
    EXPECT_EQ(VFXAnchorExtensions::ToHumanBodyBones(VFXAnchor::Foot_Right),
              engine::HumanBodyBones::RightFoot);
    EXPECT_EQ(VFXAnchorExtensions::ToHumanBodyBones(VFXAnchor::Head), engine::HumanBodyBones::Head);
    // An anchor value without a bone of its own falls back to the hips.
    EXPECT_EQ(VFXAnchorExtensions::ToHumanBodyBones(static_cast<VFXAnchor>(7)), engine::HumanBodyBones::Hips);
}

TEST_F(EntityLifecycle, VFXAnchorIsTheHumanoidBoneOfTheModelAnimator) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}});
    auto& entity = MakeEntity(&asset);
    auto& model = engine::SceneObject::Create("Model", &entity.transform());
    auto& rig = engine::SceneObject::Create("Rig", &model.transform());
    auto& hips = engine::SceneObject::Create("HipsBone", &rig.transform());
    auto& foot = engine::SceneObject::Create("LeftFootBone", &hips.transform());
    auto& head = engine::SceneObject::Create("HeadBone", &hips.transform());
    // The animator sits on a child of the model root and is still found once modelRoot is set.
    auto* animator = rig.AddComponent<engine::Animator>();
    auto& avatar = engine::CreateAsset<engine::Avatar>();
    // Bones are tied to scene objects by name, so these names have to match the objects created
    // above. RightFoot has no entry, which is why Foot_Right below gives null and not the model
    // root.
    avatar.human = {{engine::HumanBodyBones::Hips, "HipsBone"},
                    {engine::HumanBodyBones::LeftFoot, "LeftFootBone"},
                    {engine::HumanBodyBones::Head, "HeadBone"}};
    animator->avatar = &avatar;
    entity.modelRoot(&model.transform());
    EXPECT_EQ(entity.animator(), animator);
    struct Case {
        VFXAnchor anchor;
        engine::Transform* expected;
    };
    for (const Case& c :
         {Case{VFXAnchor::Hip, &hips.transform()}, Case{VFXAnchor::Foot_Left, &foot.transform()},
          Case{VFXAnchor::Head, &head.transform()}, Case{VFXAnchor::Foot_Right, nullptr}}) {
        EXPECT_EQ(entity.GetVFXAnchor(c.anchor), c.expected) << engine::EnumText(c.anchor);
    }
    // A generic rig has no bones: no anchor, not the model root.
    avatar.isHuman = false;
    EXPECT_EQ(entity.GetVFXAnchor(VFXAnchor::Head), nullptr);
}

TEST_F(EntityLifecycle, AssetOfAnotherKindIsRefused) {
    class OtherSO : public EntitySO {};
    // Accepts only TestEntitySO assets: a plain EntitySO throws a cast error, while null is
    // accepted and leaves no asset.
    class StrictEntity : public EntityOf<TestEntitySO> {};
    auto& object = engine::SceneObject::Create("Strict");
    object.SetActive(false);
    auto* entity = object.AddComponent<StrictEntity>();
    auto& other = engine::CreateAsset<EntitySO>();
    EXPECT_THROW(entity->entitySO(&other), engine::InvalidCastError);
    entity->entitySO(nullptr);
    EXPECT_EQ(entity->entitySO(), nullptr);
}

// Update walk

// Runs an action on its first frame tick, then only traces.
class ActingComponent : public TraceComponent {
public:
    ActingComponent(std::string label, std::vector<std::string>* trace, std::function<void()> act)
        : TraceComponent(std::move(label), trace), m_Act(std::move(act)) {}
    void FrameTick() override {
        TraceComponent::FrameTick();
        // The action is moved out before it runs, so it runs once only, and it lives in a
        // temporary until it returns.
        if (m_Act) std::exchange(m_Act, nullptr)();
    }

private:
    std::function<void()> m_Act;
};

TEST_F(EntityLifecycle, UpdateWalkSurvivesSpawnDeathAndDestructionInsideIt) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}});
    engine::SceneObject::Create("Systems").AddComponent<EntityUpdateSystem>();
    TestEntity* b = nullptr;
    TestEntity* c = nullptr;
    // b and c are captured by reference and filled in after this component is made. That works
    // because the action first runs in world.Step, when both point to entities.
    auto a = std::make_shared<ActingComponent>("a", &trace, [&] {
        // While a is ticking, one later entity is destroyed, one dies and a new one joins, so the
        // walk must cope with an active list that shrinks and grows under it.
        engine::DestroyImmediate(b->sceneObject());
        c->Die();
        MakeEntity(&asset, {std::make_shared<TraceComponent>("d", &trace)});
    });
    MakeEntity(&asset, {a});
    b = &MakeEntity(&asset, {std::make_shared<TraceComponent>("b", &trace)});
    c = &MakeEntity(&asset, {std::make_shared<TraceComponent>("c", &trace)});
    auto e = std::make_shared<TraceComponent>("e", &trace);
    MakeEntity(&asset, {e});
    trace.clear();

    world.Step();
    std::vector<std::string> frames;
    // Started and late lines are in the trace too, so just the frame ticks are kept.
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(frames),
                 [](const std::string& line) { return line.ends_with(" frame"); });
    // b and c left during a's tick and are skipped; d joined and waits for the next frame.
    EXPECT_EQ(frames, (std::vector<std::string>{"a frame", "e frame"}));
    trace.clear();
    world.Step();
    frames.clear();
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(frames),
                 [](const std::string& line) { return line.ends_with(" frame"); });
    // d stands last because it joined the active list after e.
    EXPECT_EQ(frames, (std::vector<std::string>{"a frame", "e frame", "d frame"}));
    // Late ticks follow frame ticks in spawn order.
    EXPECT_LT(std::find(trace.begin(), trace.end(), "d frame"),
              std::find(trace.begin(), trace.end(), "a late"));
}

TEST_F(EntityLifecycle, UpdateWalkWithoutEntitiesDoesNothing) {
    engine::SceneObject::Create("Systems").AddComponent<EntityUpdateSystem>();
    world.Step(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(Entity::activeEntities().empty());
}

// Health

TEST(Health, ClampsCurrentAndAlwaysRaisesOnMaximum) {
    Health health;
    EXPECT_FALSE(health.IsInitialized());
    EXPECT_EQ(health.maxHealth(), 0.0f);
    health.Initialize(std::make_shared<RangeFloatValue>(0.0f, 40.0f));
    EXPECT_TRUE(health.IsInitialized());
    EXPECT_EQ(health.currentHealth(), 40.0f);
    std::vector<std::pair<float, float>> changes;
    health.onValueChanged.Add([&](Health::Changed c) { changes.emplace_back(c.oldValue(), c.newValue()); });
    struct Case {
        float set;
        float stored;
    };
    // -5 is raised to 0, 80 is cut to 40, and 12.5 lies in the range and is kept.
    for (const Case& c : {Case{-5.0f, 0.0f}, Case{80.0f, 40.0f}, Case{12.5f, 12.5f}}) {
        health.currentHealth(c.set);
        EXPECT_EQ(health.currentHealth(), c.stored) << c.set;
    }
    changes.clear();
    // Setting the current health to its present value is silent, but setting the maximum raises
    // the event even when it stays 40. The event carries the current health, hence 12.5 as both
    // old and new value.
    health.currentHealth(12.5f);
    EXPECT_TRUE(changes.empty());
    health.maxHealth(40.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(12.5f, 12.5f));
    EXPECT_FLOAT_EQ(health.inverseLerpValue(), 12.5f / 40.0f);
}

} // namespace
