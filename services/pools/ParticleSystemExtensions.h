#pragma once
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace engine {
class Transform;
}

// Returning pooled particle effects, at once or after their play time.
class ParticleSystemExtensions {
public:
    ParticleSystemExtensions() = delete;

    // Returns the instance to the pool under `poolKey` (or the pool of `particlePrefab` by the component
    // key rule): at once when the delay is zero, else after `delayDuration` seconds of game time through
    // a routine on the pool manager, placed under `parent` first (keeping its world position) when a
    // parent is given. An instance destroyed in the meantime is dropped by its pool.
    static void Release(const engine::Ref<engine::ParticleSystem>& particleInstance,
                        const std::string& poolKey, float delayDuration, engine::Transform* parent = nullptr);
    static void Release(const engine::Ref<engine::ParticleSystem>& particleInstance,
                        const engine::ParticleSystem& particlePrefab, float delayDuration,
                        engine::Transform* parent = nullptr);

    // Every particle system on the object and its active descendants gets the scaling mode.
    static void ChangeParticleScalingMode(engine::ParticleSystem& particleSystem,
                                          engine::ParticleSystemScalingMode scalingMode);
};
