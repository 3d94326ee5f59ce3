#pragma once
#include "tests/support/EntityTestSupport.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "rpg/attack/EntityAttackController.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "rpg/entities/EntityUpdateSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace AttackTestKit {

using namespace EntityTestKit;
using Stats = std::vector<IStatContributor::BaseValueStat>;

inline constexpr int k_HeroLayer = 8;
inline constexpr int k_EnemyLayer = 9;

// A strategy that only writes down what it is asked to attack.
class RecordingStrategy : public EntityAttackStrategy {
public:
    std::vector<std::vector<Entity*>> attacks;
    void PerformAttack(const EntityList& targets) override {
        EntityAttackStrategy::PerformAttack(targets);
        attacks.push_back(targets);
    }
};

// An entity on its own object with a sphere collider of radius 0.5, placed and layered before it wakes.
inline TestEntity& MakeFighter(const std::string& name, const engine::Vector3& position, int layer,
                               Stats stats, std::vector<std::shared_ptr<EntityComponent>> components = {},
                               const engine::Quaternion& rotation = engine::Quaternion::identity()) {
    stats.push_back({StatType::MaxHealth, 100.0f});
    auto& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    object.layer(layer);
    object.transform().SetPositionAndRotation(position, rotation);
    object.AddComponent<engine::SphereCollider>()->radius(0.5f);
    auto* entity = object.AddComponent<TestEntity>();
    entity->entitySO(&MakeAsset(std::move(stats)));
    for (auto& component : components)
        entity->AddEntityComponent(std::move(component));
    object.SetActive(true);
    return *entity;
}

inline TestEntity& MakeEnemy(const std::string& name, const engine::Vector3& position, Stats stats = {}) {
    return MakeFighter(name, position, k_EnemyLayer, std::move(stats));
}

// The system that ticks every spawned entity each frame.
inline void AddUpdateSystem() {
    engine::SceneObject::Create("Entities").AddComponent<EntityUpdateSystem>();
}

// Queries see colliders where the last step or sync left them.
inline void Sync() {
    engine::Physics::SyncTransforms();
}

} // namespace AttackTestKit
