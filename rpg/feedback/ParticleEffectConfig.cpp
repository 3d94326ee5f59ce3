/*
 * Registers the particle template as a private field beside what the effect config base registers,
 * so the type builder knows it.
 */
#include "rpg/feedback/ParticleEffectConfig.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"

void ParticleEffectConfig::Reflect(engine::TypeBuilder<ParticleEffectConfig>& t) {
    t.Base<EffectConfig>();
    t.Field("m_ParticlePrefab", &ParticleEffectConfig::m_ParticlePrefab).Private();
}
