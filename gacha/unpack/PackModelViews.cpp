/*
 * Plays the effects around a pack model: the bag's landing and the particle burst that goes with
 * it. BagDropOnGroundFX::PlayAnim puts the shadow back to its starting size and opacity, tweens
 * both over the same duration, then starts the burst and the drop sound without waiting for the
 * tweens. The burst runs as a routine that emits one ring of particles per cluster. A missing
 * reference drops only its own part of the effect.
 */
#include "gacha/unpack/PackModelViews.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/SoundManager.h"

#include <cmath>
#include <memory>

namespace Corvane::UnpackAnimation {

void Bag::Reflect(engine::TypeBuilder<Bag>& t) {
    t.Base<AbstractPack>();
}

void SpiralShapeParticleEmitter::PlayFX() {
    // Ends a burst that is still waiting between clusters, so a quick second call replaces it
    // instead of mixing two.
    StopAllRoutines();
    StartRoutine(Burst());
}

engine::Routine SpiralShapeParticleEmitter::Burst() {
    if (m_SpiralDotParticle) {
        m_SpiralDotParticle->Stop();
        // Cleared too, so a replay starts from an empty burst.
        m_SpiralDotParticle->Restart();
    }
    // A copy: the list may be edited while the burst waits.
    const std::vector<ParticleCluster> clusters = m_ParticleClusters;
    for (const ParticleCluster& cluster : clusters) {
        // Each delay counts from the cluster before, so they add up: 0.1 and then 0.2 put the
        // second ring at about 0.3 seconds. A delay of about zero does not yield, and that ring
        // comes out together with the previous one.
        if (!engine::Mathf::Approximately(cluster.m_DelayTime, 0.0f)) {
            co_yield engine::WaitForSeconds(cluster.m_DelayTime);
        }
        // Fetched anew for each cluster, because the particle system may have been destroyed
        // during the wait.
        engine::ParticleSystem* particles = m_SpiralDotParticle.get();
        if (particles == nullptr) continue;
        // A count of zero or less skips the loop, so the division by count below is never reached
        // with zero.
        const int32_t count = cluster.m_NumOfParticles;
        for (int32_t i = 0; i < count; ++i) {
            // Spreads the particles evenly over a full circle: a count of 4 gives 0, 90, 180 and
            // 270 degrees, converted to radians for cos and sin.
            const float theta =
                360.0f / static_cast<float>(count) * static_cast<float>(i) * engine::Mathf::Deg2Rad;
            engine::EmitParams params;
            // The ring lies flat in the XZ plane. With radius 2 and a count of 4 the points are
            // about (2, 0, 0), (0, 0, 2), (-2, 0, 0) and (0, 0, -2).
            params.position = engine::Vector3(cluster.m_CircleRadius * std::cos(theta), 0.0f,
                                              cluster.m_CircleRadius * std::sin(theta));
            params.startSize = cluster.m_StartSize;
            params.startLifetime = cluster.m_StartLifetime;
            // Emitted one at a time, since every particle needs its own position.
            particles->Emit(params, 1);
        }
    }
}

void SpiralShapeParticleEmitter::ParticleCluster::Reflect(engine::TypeBuilder<ParticleCluster>& t) {
    t.Field("m_DelayTime", &ParticleCluster::m_DelayTime);
    t.Field("m_CircleRadius", &ParticleCluster::m_CircleRadius);
    t.Field("m_NumOfParticles", &ParticleCluster::m_NumOfParticles);
    t.Field("m_StartSize", &ParticleCluster::m_StartSize);
    t.Field("m_StartLifetime", &ParticleCluster::m_StartLifetime);
}

void SpiralShapeParticleEmitter::Reflect(engine::TypeBuilder<SpiralShapeParticleEmitter>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_SpiralDotParticle", &SpiralShapeParticleEmitter::m_SpiralDotParticle).Private();
    t.Field("m_ParticleClusters", &SpiralShapeParticleEmitter::m_ParticleClusters).Private();
}

void BagDropOnGroundFX::PlayAnim() {
    if (engine::Transform* shadow = m_BagShadowTransform.get()) {
        const float from = m_OriginalBagShadowUniformScale;
        // Set before the tween so that a replay grows or shrinks from the same size, not from
        // where the last run ended.
        shadow->localScale(engine::Vector3(from, from, from));
        engine::DOScale(*shadow, m_DestinationBagShadowUniformScale, k_Duration);
        engine::Renderer* renderer = shadow->GetComponent<engine::Renderer>();
        std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
        if (material) {
            engine::Color color = material->GetColor("_Color");
            color.a = m_OriginalAlpha;
            material->SetColor("_Color", color);
            // Both lambdas hold the material by shared pointer, which keeps it alive for as long
            // as the tween keeps them.
            auto getter = [material] { return material->GetColor("_Color").a; };
            auto setter = [material](float alpha) {
                // The colour is read again at each step and only its alpha replaced, so a change
                // of tint during the fade is kept.
                engine::Color faded = material->GetColor("_Color");
                faded.a = alpha;
                material->SetColor("_Color", faded);
            };
            engine::TweenProperty(*renderer, getter, setter, m_DestinationAlpha, k_Duration);
        }
    }
    if (m_OpenBagVFX) m_OpenBagVFX->PlayFX();
    if (auto* sound = Corvane::Template::SoundManager::Instance()) {
        sound->PlaySFX(engine::EnumKey(GeneralSFX::UIDropBox), 1.0f);
    }
}

void BagDropOnGroundFX::Reflect(engine::TypeBuilder<BagDropOnGroundFX>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_OriginalBagShadowUniformScale", &BagDropOnGroundFX::m_OriginalBagShadowUniformScale).Private();
    t.Field("m_DestinationBagShadowUniformScale", &BagDropOnGroundFX::m_DestinationBagShadowUniformScale)
        .Private();
    t.Field("m_OriginalAlpha", &BagDropOnGroundFX::m_OriginalAlpha).Private();
    t.Field("m_DestinationAlpha", &BagDropOnGroundFX::m_DestinationAlpha).Private();
    t.Field("m_BagShadowTransform", &BagDropOnGroundFX::m_BagShadowTransform).Private();
    t.Field("m_OpenBagVFX", &BagDropOnGroundFX::m_OpenBagVFX).Private();
}

} // namespace Corvane::UnpackAnimation
