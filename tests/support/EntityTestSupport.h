/*
 * Builds entities with base stats chosen by the test and lets it follow the hooks their components
 * receive. MakeAsset wraps the values in an asset that is its own stat source, and MakeEntity
 * attaches that asset and the components before activating the object. Several TraceComponents can
 * share one trace, which then shows how their hooks interleave.
 */
#pragma once
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "rpg/RpgTypes.h"
#include "rpg/entities/Entity.h"
#include "rpg/stats/IStatContributor.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace EntityTestKit {

using namespace Corvane::RPG;

// Fixed base stats for an entity asset built in code.
class FixedContributor : public IStatContributor {
public:
    std::vector<BaseValueStat> bases;

    // Reads straight from bases as the caller advances, so the vector has to stay unchanged until
    // the generator is finished.
    Generator<BaseValueStat> GetBaseValueStats() const override {
        for (const auto& pair : bases)
            co_yield pair;
    }
    // Gives an empty generator; the loop body never runs, but its co_yield is what makes the
    // function a coroutine.
    Generator<std::shared_ptr<StatModifier>> GetStatModifiers() const override {
        for (const auto& modifier : std::vector<std::shared_ptr<StatModifier>>{})
            co_yield modifier;
    }
};

class TestEntitySO : public EntitySO {
public:
    FixedContributor contributor;
    // Points at the member above, so the asset has to outlive whoever keeps this list.
    std::vector<const IStatContributor*> CollectStatContributors() const override { return {&contributor}; }
};

// Brings Die into the public part, so a test can kill the entity directly without dealing damage.
class TestEntity : public EntityOf<EntitySO> {
public:
    using Entity::Die;
};

// Writes every hook it receives, tagged with its own label, into a shared trace.
class TraceComponent : public EntityComponent {
public:
    // A component made this way has no trace and therefore writes nothing.
    TraceComponent() = default;
    TraceComponent(std::string label, std::vector<std::string>* trace)
        : m_Label(std::move(label)), m_Trace(trace) {}

    void Initialize(Entity& owner) override {
        // The base class is set up first, so "initialize" appears only once that call has
        // returned.
        EntityComponent::Initialize(owner);
        Write("initialize");
    }
    void OnEntityCreated() override { Write("created"); }
    void OnEntityStarted() override { Write("started"); }
    void OnEntityEnabled() override { Write("enabled"); }
    void OnEntityDisabled() override { Write("disabled"); }
    void OnEntityDestroyed() override { Write("destroyed"); }
    void PhysicsTick() override { Write("physics"); }
    void FrameTick() override { Write("frame"); }
    void LateFrameTick() override { Write("late"); }

private:
    void Write(const std::string& what) {
        // Label and hook are joined by a space: a component labelled "A" writes "A frame" on a
        // frame tick.
        if (m_Trace) m_Trace->push_back(m_Label + " " + what);
    }
    std::string m_Label = "added";
    // Not owned. The vector must outlive the component, since even the destroyed hook writes to
    // it.
    std::vector<std::string>* m_Trace = nullptr;
};

inline TestEntitySO& MakeAsset(std::vector<IStatContributor::BaseValueStat> bases, bool isStatic = false) {
    auto& asset = engine::CreateAsset<TestEntitySO>();
    asset.contributor.bases = std::move(bases);
    asset.isStaticStats(isStatic);
    return asset;
}

// An entity made the way a template makes one: asset and components set before it wakes.
inline TestEntity& MakeEntity(EntitySO* asset, std::vector<std::shared_ptr<EntityComponent>> components = {},
                              const std::string& name = "Entity") {
    auto& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    auto* entity = object.AddComponent<TestEntity>();
    entity->entitySO(asset);
    // Components are added in list order. The list is the function's own copy, so moving out of it
    // leaves any shared pointers the caller kept intact, and a test can still inspect its
    // components.
    for (auto& component : components)
        entity->AddEntityComponent(std::move(component));
    object.SetActive(true);
    return *entity;
}

} // namespace EntityTestKit
