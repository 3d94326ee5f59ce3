#pragma once
#include "core/runtime/Singleton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <deque>
#include <map>

namespace engine {
class ParticleSystem;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

class VFXPool;

// Sits on each pooled effect: hands it back to its pool once the effect has run (its duration plus the
// longest start lifetime of its particles).
class VFXAutoReturn : public engine::Behaviour {
public:
    // Remembers the template and the pool and (re)schedules the return: a pending one is replaced.
    void Setup(engine::ParticleSystem& prefab, VFXPool& pool);
    void Return();

    float maxDuration() const noexcept { return _maxDuration; }

    static void Reflect(engine::TypeBuilder<VFXAutoReturn>& t);

private:
    engine::Ref<engine::ParticleSystem> _prefabRef;
    engine::Ref<VFXPool> _pool;
    engine::Ref<engine::ParticleSystem> _ps;
    float _maxDuration = 0.0f;
};

// Particle effects played from one queue of idle copies per template. The game's own pool, beside the
// combat framework's Corvane::RPG::CombatEffectManager::VFXPool.
class VFXPool : public Singleton<VFXPool> {
public:
    // An idle copy of the template (a new one under the pool when none is idle), under the parent at
    // the pose, active and playing; it comes back by itself when it has run.
    engine::ParticleSystem* Play(engine::ParticleSystem& prefab, const engine::Vector3& position,
                                 const engine::Quaternion& rotation, engine::Transform* parent);
    // Stops and clears the copy, deactivates it and puts it back under the pool, idle.
    void ReturnToPool(engine::ParticleSystem& prefab, engine::ParticleSystem& instance);

    // Idle copies of the template.
    size_t IdleCount(const engine::ParticleSystem& prefab) const;

    static void Reflect(engine::TypeBuilder<VFXPool>& t);

private:
    std::map<const engine::ParticleSystem*, std::deque<engine::Ref<engine::ParticleSystem>>> _pools;
};
