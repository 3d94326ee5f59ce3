/*
 * Hands pooled particle effects back to their pools, now or after a delay, and sets the scaling
 * mode across an effect's hierarchy. Both public release forms turn their target pool into a text
 * key and meet in ReleaseNowOrLater, which releases directly or passes on to ReleaseLater. The
 * delayed path runs as a routine on the pool manager, so it depends on that component being
 * present.
 */
#include "services/pools/ParticleSystemExtensions.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "services/pools/PoolManager.h"

#include <cmath>

using Corvane::PoolManagement::PoolManager;

namespace {

void ReleaseLater(const engine::Ref<engine::ParticleSystem>& instance, const std::string& key, float delay,
                  engine::Transform* parent) {
    // A Ref instead of the raw pointer, because the parent may be destroyed during the delay; the
    // test in the lambda then skips the move and the effect still goes to its pool.
    const engine::Ref<engine::Transform> parentRef(parent);
    const bool hasParent = parent != nullptr;
    // Captures by value: the routine runs after this function has returned, when the caller's key
    // and instance references may be gone.
    auto release = [instance, key, parentRef, hasParent] {
        if (hasParent && instance && parentRef) {
            instance->transform().SetParent(parentRef.get(), true);
        }
        PoolManager::Release<engine::ParticleSystem>(key, instance);
    };
    PoolManager* manager = PoolManager::Instance();
    if (manager == nullptr) {
        // Without the manager nothing can wait; handing the effect back now beats losing it.
        engine::Log::Warning(
            "PoolManager: no pool manager to delay the release of a particle effect; it is returned at once");
        release();
        return;
    }
    manager->StartRoutine(Corvane::CommonRoutine::Delay(delay, false, release));
}

void ReleaseNowOrLater(const engine::Ref<engine::ParticleSystem>& instance, const std::string& key,
                       float delay, engine::Transform* parent) {
    // A tolerance instead of an exact test, so a tiny rounding remainder on either side of zero
    // does not start a routine.
    if (std::fabs(delay) < 8.0f * engine::Mathf::Epsilon) {
        // A zero-length effect that followed something still goes back under its own parent.
        if (parent != nullptr && instance) {
            instance->transform().SetParent(parent, true);
        }
        PoolManager::Release<engine::ParticleSystem>(key, instance);
        return;
    }
    ReleaseLater(instance, key, delay, parent);
}

} // namespace

void ParticleSystemExtensions::Release(const engine::Ref<engine::ParticleSystem>& particleInstance,
                                       const std::string& poolKey, float delayDuration,
                                       engine::Transform* parent) {
    ReleaseNowOrLater(particleInstance, poolKey, delayDuration, parent);
}

void ParticleSystemExtensions::Release(const engine::Ref<engine::ParticleSystem>& particleInstance,
                                       const engine::ParticleSystem& particlePrefab, float delayDuration,
                                       engine::Transform* parent) {
    // The key is settled now, not when the delay ends, so a pool registered in between does not
    // change where the effect goes.
    ReleaseNowOrLater(particleInstance, PoolManager::KeyOf(particlePrefab), delayDuration, parent);
}

void ParticleSystemExtensions::ChangeParticleScalingMode(engine::ParticleSystem& particleSystem,
                                                         engine::ParticleSystemScalingMode scalingMode) {
    for (engine::ParticleSystem* system :
         particleSystem.GetComponentsInChildren<engine::ParticleSystem>(false)) {
        system->main.scalingMode = scalingMode;
    }
}
