/*
 * Answers the entities' shared damage, dodge, heal and death events with popup texts and pooled
 * particles. Start adds the four handlers and OnDestroy removes them; in between, each handler
 * picks its settings and passes them on with the entity. The methods that take a setting check its
 * enabled flag themselves, so the handlers call them without asking. Text and particle are
 * independent: switching one off leaves the other working.
 */
#include "rpg/feedback/EntityEffectSystem.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "engine/object/Transform.h"
#include "rpg/entities/Entity.h"
#include "rpg/feedback/PopupTextManager.h"
#include "services/pools/ParticleSystemExtensions.h"
#include "services/pools/PoolManager.h"

namespace Corvane::RPG {

void EntityEffectSystem::ShowTextPopup(const std::string& text, const engine::Color& color,
                                       const engine::Vector3& worldPosition, float duration, float fontSize,
                                       engine::Transform* followTransform) {
    // Without a manager the text is dropped quietly, so a handler still goes on to its particle.
    if (PopupTextManager::Instance() != nullptr) {
        PopupTextManager::ShowTextPopup(text, color, worldPosition, duration, fontSize, followTransform);
    }
}

void EntityEffectSystem::ShowTextPopup(const std::string& text, const TextPopupEffectConfig& effectConfig,
                                       Entity& entity) {
    if (!effectConfig.isEnabled()) {
        return;
    }
    // GetOffset is relative to the entity, so its position is added to get a world point.
    const engine::Vector3 position = entity.transform().position() + effectConfig.GetOffset(entity);
    engine::Transform* follow = effectConfig.isFollowEntity() ? &entity.transform() : nullptr;
    ShowTextPopup(text, effectConfig.textColor(), position, effectConfig.textDuration(),
                  effectConfig.textFontSize(), follow);
}

void EntityEffectSystem::ShowDamagePopup(const DamageReceivedEventData& damageReceivedEventData,
                                         const EffectConfig& effectConfig, Entity& entity) {
    // The manager is checked here as well because this method calls it directly instead of going
    // through ShowTextPopup.
    if (!effectConfig.isEnabled() || PopupTextManager::Instance() == nullptr) {
        return;
    }
    const engine::Vector3 position = entity.transform().position() + effectConfig.GetOffset(entity);
    engine::Transform* follow = effectConfig.isFollowEntity() ? &entity.transform() : nullptr;
    // A plain EffectConfig holds no colour, duration or size, so the manager gets the facts of the
    // hit instead: the amount, whether the damaged entity is the local player, and whether it was
    // a critical hit.
    PopupTextManager::ShowDamagePopup(damageReceivedEventData.damage, position, entity.IsLocalPlayer(),
                                      damageReceivedEventData.isCrit, follow);
}

void EntityEffectSystem::PlayParticleEffect(const ParticleEffectConfig& effectConfig, Entity& entity,
                                            std::optional<engine::Quaternion> rotation) {
    // The template serves three times: to find the pool, as the source of the default rotation,
    // and again when the copy is released.
    engine::ParticleSystem* prefab = effectConfig.particlePrefab();
    if (!effectConfig.isEnabled() || prefab == nullptr) {
        return;
    }
    const auto pool =
        PoolManagement::PoolManager::GetOrCreatePool<engine::ParticleSystem>(*prefab, false, 10, 10000);
    // Pools of templates live under the pool manager; without one there is nowhere to take a copy from.
    if (!pool || !pool->isInitialized()) {
        return;
    }
    const engine::Ref<engine::ParticleSystem> instance = pool->Get();
    engine::ParticleSystem* particle = instance.get();
    if (particle == nullptr) {
        return;
    }
    engine::Transform& own = particle->transform();
    // Release receives the parent the copy had before it was moved under the entity. It stays null
    // when the effect does not follow, since the copy was then never moved.
    engine::Transform* previousParent = nullptr;
    if (effectConfig.isFollowEntity()) {
        previousParent = own.parent();
        own.SetParent(&entity.transform(), true);
    }
    // Placed after the parent change and from the entity's current position, so where the pooled
    // copy stood before does not matter.
    own.position(entity.transform().position() + effectConfig.GetOffset(entity));
    // Set on every play, so a rotation passed for an earlier use of the same copy cannot carry
    // over.
    own.rotation(rotation.value_or(prefab->transform().rotation()));
    particle->Play();
    ParticleSystemExtensions::Release(instance, *prefab, particle->main.duration, previousParent);
}

void EntityEffectSystem::OnEntityDamageTaken(Entity& entity, const IAttackable& /*source*/,
                                             const DamageReceivedEventData& data) {
    // An instant kill shows the fixed text in place of the damage number; the damage particle
    // plays in both cases.
    if (data.isInstantKill) {
        ShowTextPopup(k_InstantKillText, m_InstantKillTextEffectConfig, entity);
    } else {
        ShowDamagePopup(data, m_DamageTextEffectConfig, entity);
    }
    PlayParticleEffect(m_DamageParticleEffectConfig, entity);
}

void EntityEffectSystem::OnEntityDamageDodged(Entity& entity, const IAttackable& /*source*/) {
    ShowTextPopup(k_DodgeText, m_DodgeTextEffectConfig, entity);
    PlayParticleEffect(m_DodgeParticleEffectConfig, entity);
}

void EntityEffectSystem::OnEntityHealed(Entity& entity, float healAmount) {
    ShowTextPopup("+" + engine::ToText(healAmount), m_HealTextEffectConfig, entity);
    PlayParticleEffect(m_HealParticleEffectConfig, entity);
}

// Death has a particle but no text of its own; the text of a killing hit comes from the damage
// event.
void EntityEffectSystem::OnEntityDead(Entity& entity) {
    PlayParticleEffect(m_DeathParticleEffectConfig, entity);
}

// The events are static members of Entity, so one subscription also covers entities created later.
// They outlast this object, so each Add here needs its matching Remove in Unsubscribe.
void EntityEffectSystem::Subscribe() {
    Entity::onEntityDamageTaken.Add(this, &EntityEffectSystem::OnEntityDamageTaken);
    Entity::onEntityDamageDodged.Add(this, &EntityEffectSystem::OnEntityDamageDodged);
    Entity::onEntityHealed.Add(this, &EntityEffectSystem::OnEntityHealed);
    Entity::onEntityDead.Add(this, &EntityEffectSystem::OnEntityDead);
}

void EntityEffectSystem::Unsubscribe() {
    Entity::onEntityDamageTaken.Remove(this, &EntityEffectSystem::OnEntityDamageTaken);
    Entity::onEntityDamageDodged.Remove(this, &EntityEffectSystem::OnEntityDamageDodged);
    Entity::onEntityHealed.Remove(this, &EntityEffectSystem::OnEntityHealed);
    Entity::onEntityDead.Remove(this, &EntityEffectSystem::OnEntityDead);
}

void EntityEffectSystem::Start() {
    Subscribe();
}

void EntityEffectSystem::OnDestroy() {
    Unsubscribe();
}

// The names are string literals, so renaming a member leaves its registered name unchanged.
void EntityEffectSystem::Reflect(engine::TypeBuilder<EntityEffectSystem>& t) {
    t.Base<Singleton<EntityEffectSystem>>();
    t.Field("m_DamageParticleEffectConfig", &EntityEffectSystem::m_DamageParticleEffectConfig).Private();
    t.Field("m_DodgeParticleEffectConfig", &EntityEffectSystem::m_DodgeParticleEffectConfig).Private();
    t.Field("m_HealParticleEffectConfig", &EntityEffectSystem::m_HealParticleEffectConfig).Private();
    t.Field("m_DeathParticleEffectConfig", &EntityEffectSystem::m_DeathParticleEffectConfig).Private();
    t.Field("m_DamageTextEffectConfig", &EntityEffectSystem::m_DamageTextEffectConfig).Private();
    t.Field("m_InstantKillTextEffectConfig", &EntityEffectSystem::m_InstantKillTextEffectConfig).Private();
    t.Field("m_DodgeTextEffectConfig", &EntityEffectSystem::m_DodgeTextEffectConfig).Private();
    t.Field("m_HealTextEffectConfig", &EntityEffectSystem::m_HealTextEffectConfig).Private();
}

} // namespace Corvane::RPG
