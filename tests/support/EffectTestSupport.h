#pragma once
#include "tests/support/EntityTestSupport.h"

#include "engine/object/SceneObject.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "services/pools/PoolManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EffectTestKit {

using namespace Corvane::RPG;
using EntityTestKit::TestEntity;

// A target that is no engine object and has no abilities.
class PlainTarget : public ICombatEffectTarget {
public:
    engine::Transform* GetVFXAnchor(VFXAnchor) override { return nullptr; }
};

// An entity whose lock counters can be read.
class LockEntity : public TestEntity {
public:
    int locks(ControlLockType type) const { return m_ControlLocks[static_cast<std::size_t>(type)]; }
};

// An effect that writes its name into a trace at every update and runs an optional action.
class ProbeEffect : public CombatEffect {
public:
    ProbeEffect(std::string label, std::vector<std::string>* trace, float duration = 1.0f, int32_t owner = -1)
        : CombatEffect(duration, CombatEffectTag::By_System, owner), m_Label(std::move(label)),
          m_Trace(trace) {}

    std::function<void(ProbeEffect&)> onUpdate;
    bool stackable = false;
    int32_t perUse = 1;
    bool countsDown = false;
    bool acceptsOthers = true;
    int discarded = 0;

    void stacks(int32_t count, int32_t limit) {
        _stackCount = count;
        _stackLimit = limit;
    }
    void addTags(CombatEffectTag tags) { _tags |= tags; }

    bool isStackable() const override { return stackable; }
    int32_t stackPerUse() const override { return perUse; }
    bool CanTakeEffect(const CombatEffect&) const override { return acceptsOthers; }
    void OnDiscarded() override { ++discarded; }
    void UpdateEffect() override {
        if (m_Trace != nullptr) {
            m_Trace->push_back(m_Label);
        }
        if (onUpdate) {
            auto action = onUpdate;
            action(*this);
        }
        if (countsDown) {
            DurationUpdate();
        }
    }
    const std::string& label() const { return m_Label; }

private:
    std::string m_Label;
    std::vector<std::string>* m_Trace;
};

// A second probe class, for tests where the kind matters.
class OtherProbeEffect : public ProbeEffect {
public:
    using ProbeEffect::ProbeEffect;
};

// A fresh engine with the types, a pool manager and an effect manager in the scene.
class EffectWorld {
public:
    EffectWorld() {
        RegisterRpgTypes();
        auto& pools = engine::SceneObject::Create("PoolManager");
        pools.AddComponent<Corvane::PoolManagement::PoolManager>();
        auto& object = engine::SceneObject::Create("CombatEffectManager");
        manager = object.AddComponent<CombatEffectManager>();
    }

    engine::testing::World world;
    CombatEffectManager* manager = nullptr;
};

// Whether a line of the level holds the fragment.
inline bool Logged(const engine::LogCapture& log, engine::LogLevel level, const std::string& fragment) {
    for (const std::string& text : log.Texts(level)) {
        if (text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

inline const std::vector<std::shared_ptr<CombatEffect>>* EffectsOn(CombatEffectManager& manager,
                                                                   ICombatEffectTarget& target) {
    const std::vector<std::shared_ptr<CombatEffect>>* effects = nullptr;
    manager.TryGetEffectsOnTarget(&target, effects);
    return effects;
}

inline LockEntity& MakeLockEntity(EntitySO* asset, const std::string& name = "Entity") {
    auto& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    auto* entity = object.AddComponent<LockEntity>();
    entity->entitySO(asset);
    object.SetActive(true);
    return *entity;
}

} // namespace EffectTestKit
