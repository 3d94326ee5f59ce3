/*
 * Plays the particle and the sound of a hit and works out the point on the target to show it at.
 * It keeps no state: particles come from the pool manager and sounds go to the sound manager, and
 * a missing template, pool, instance or manager means that the feedback is left out.
 */
#include "rpg/attack/AttackEffects.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "rpg/entities/Entity.h"
#include "services/audio/SoundID.h"
#include "services/audio/SoundManager.h"
#include "services/pools/ParticleSystemExtensions.h"
#include "services/pools/PoolManager.h"

namespace Corvane::RPG {

void AttackEffects::PlayPooledParticle(const engine::Ref<engine::ParticleSystem>& particlePrefab,
                                       const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::ParticleSystem* prefab = particlePrefab.get();
    if (prefab == nullptr) {
        return;
    }
    using PoolManagement::PoolManager;
    const auto pool = PoolManager::GetOrCreatePool<engine::ParticleSystem>(*prefab, false, 10, 10000);
    if (pool == nullptr) {
        return;
    }
    const engine::Ref<engine::ParticleSystem> instance = pool->Get();
    if (!instance) {
        return;
    }
    instance->sceneObject().SetActive(true);
    // Placed before Play, so that the first particles come out at the hit and not where the
    // instance was last used.
    instance->transform().SetPositionAndRotation(position, rotation);
    instance->Play();
    // The release is timed and the caller gets no handle, so an effect once started cannot be
    // stopped from here.
    ParticleSystemExtensions::Release(instance, *prefab, instance->main.duration);
}

engine::Vector3 AttackEffects::VisualCenterOf(const Entity& target) {
    // Only the height of the centre counts: a target at (2, 0, 3) with a centre height of 0.9
    // gives (2, 0.9, 3).
    return target.transform().position() + engine::Vector3::up() * target.GetVisualBounds().center().y;
}

void AttackEffects::PlaySound(const SoundID& sound) {
    const engine::EnumKey key = sound.value();
    if (key.empty()) {
        return;
    }
    if (auto* manager = Template::SoundManager::Instance()) {
        manager->PlaySFX(key, 1.0f);
    }
}

} // namespace Corvane::RPG
