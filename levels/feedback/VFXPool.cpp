/*
 * Reuses particle effects through one queue of idle copies for each template's address. Play takes
 * a copy or creates one and gives it a VFXAutoReturn, whose delayed Return hands it to
 * ReturnToPool under the same template, ready for the next Play.
 */
#include "levels/feedback/VFXPool.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/DelayedCalls.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"

void VFXAutoReturn::Setup(engine::ParticleSystem& prefab, VFXPool& pool) {
    _prefabRef = engine::Ref<engine::ParticleSystem>(&prefab);
    _pool = engine::Ref<VFXPool>(&pool);
    if (!_ps) _ps = engine::Ref<engine::ParticleSystem>(sceneObject().GetComponent<engine::ParticleSystem>());
    if (const engine::ParticleSystem* system = _ps.get()) {
        // With a duration of 2 and a longest lifetime of 1.5 the return comes after 3.5, so the
        // particles emitted last can still run out.
        _maxDuration = system->main.duration + system->main.startLifetime.constantMax;
    }
    engine::CancelInvoke(*this, &VFXAutoReturn::Return);
    engine::Invoke(*this, &VFXAutoReturn::Return, _maxDuration);
}

void VFXAutoReturn::Return() {
    VFXPool* pool = _pool.get();
    engine::ParticleSystem* prefab = _prefabRef.get();
    engine::ParticleSystem* system = _ps.get();
    // If the pool, template or effect is gone by now, nothing is returned.
    if (pool != nullptr && prefab != nullptr && system != nullptr) pool->ReturnToPool(*prefab, *system);
}

void VFXAutoReturn::Reflect(engine::TypeBuilder<VFXAutoReturn>& t) {
    t.Base<engine::Behaviour>();
}

engine::ParticleSystem* VFXPool::Play(engine::ParticleSystem& prefab, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* parent) {
    auto& queue = _pools[&prefab];
    engine::ParticleSystem* instance = nullptr;
    while (instance == nullptr && !queue.empty()) {
        // A copy destroyed while idle (its parent went) is skipped.
        instance = queue.front().get();
        queue.pop_front();
    }
    if (instance == nullptr) instance = &engine::Instantiate(prefab, &transform());
    engine::Transform& pose = instance->transform();
    pose.SetParent(parent, true);
    pose.SetPositionAndRotation(position, rotation);
    instance->sceneObject().SetActive(true);
    instance->Play(true);
    VFXAutoReturn* autoReturn = instance->sceneObject().GetComponent<VFXAutoReturn>();
    // Added once for a copy and found again on its later plays.
    if (autoReturn == nullptr) autoReturn = instance->sceneObject().AddComponent<VFXAutoReturn>();
    autoReturn->Setup(prefab, *this);
    return instance;
}

void VFXPool::ReturnToPool(engine::ParticleSystem& prefab, engine::ParticleSystem& instance) {
    instance.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    instance.sceneObject().SetActive(false);
    instance.transform().SetParent(&transform(), true);
    // The key has to be the template given to Play; under another one, a later Play would hand out
    // the wrong effect.
    _pools[&prefab].emplace_back(&instance);
}

size_t VFXPool::IdleCount(const engine::ParticleSystem& prefab) const {
    // find adds no empty queue for an unknown template. Copies destroyed while idle still count
    // until Play skips them.
    const auto found = _pools.find(&prefab);
    return found != _pools.end() ? found->second.size() : 0;
}

void VFXPool::Reflect(engine::TypeBuilder<VFXPool>& t) {
    t.Base<Singleton<VFXPool>>();
}
