#pragma once
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "rpg/feedback/EffectConfig.h"

// A feedback particle: copies of the template come from the template's pool.
class ParticleEffectConfig : public EffectConfig {
public:
    engine::ParticleSystem* particlePrefab() const noexcept { return m_ParticlePrefab.get(); }
    void particlePrefab(engine::ParticleSystem* value) { m_ParticlePrefab = value; }

    static void Reflect(engine::TypeBuilder<ParticleEffectConfig>& t);

private:
    engine::Ref<engine::ParticleSystem> m_ParticlePrefab;
};
