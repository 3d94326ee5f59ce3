#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "gacha/AbstractPack.h"

#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Corvane::UnpackAnimation {

// The pack model the opening shows.
class Bag : public AbstractPack {
public:
    static void Reflect(engine::TypeBuilder<Bag>& t);
};

// A burst of particles laid out on circles, one cluster after the other.
class SpiralShapeParticleEmitter : public engine::Behaviour {
public:
    struct ParticleCluster {
        float m_DelayTime = 0.05f;
        float m_CircleRadius = 1.0f;
        int32_t m_NumOfParticles = 10;
        float m_StartSize = 1.0f;
        float m_StartLifetime = 1.0f;

        static void Reflect(engine::TypeBuilder<ParticleCluster>& t);
    };

    // Starts the burst over from the first cluster.
    void PlayFX();

    void spiralDotParticle(engine::Ref<engine::ParticleSystem> value) {
        m_SpiralDotParticle = std::move(value);
    }
    std::vector<ParticleCluster>& particleClusters() noexcept { return m_ParticleClusters; }

    static void Reflect(engine::TypeBuilder<SpiralShapeParticleEmitter>& t);

private:
    engine::Routine Burst();

    engine::Ref<engine::ParticleSystem> m_SpiralDotParticle;
    std::vector<ParticleCluster> m_ParticleClusters;
};

// The pack's landing: the shadow grows and darkens over half a second, the burst plays and the drop
// sound.
class BagDropOnGroundFX : public engine::Behaviour {
public:
    static constexpr float k_Duration = 0.5f;

    void PlayAnim();

    void bagShadowTransform(engine::Ref<engine::Transform> value) { m_BagShadowTransform = std::move(value); }
    void openBagVFX(engine::Ref<SpiralShapeParticleEmitter> value) { m_OpenBagVFX = std::move(value); }
    void shadowScales(float original, float destination) {
        m_OriginalBagShadowUniformScale = original;
        m_DestinationBagShadowUniformScale = destination;
    }

    static void Reflect(engine::TypeBuilder<BagDropOnGroundFX>& t);

private:
    float m_OriginalBagShadowUniformScale = 1.0f;
    float m_DestinationBagShadowUniformScale = 1.0f;
    float m_OriginalAlpha = 0.2f;
    float m_DestinationAlpha = 0.7f;
    engine::Ref<engine::Transform> m_BagShadowTransform;
    engine::Ref<SpiralShapeParticleEmitter> m_OpenBagVFX;
};

} // namespace Corvane::UnpackAnimation
