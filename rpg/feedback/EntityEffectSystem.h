#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "rpg/damage/DamageReceivedEventData.h"
#include "rpg/feedback/EffectConfig.h"
#include "rpg/feedback/ParticleEffectConfig.h"
#include "rpg/feedback/TextPopupEffectConfig.h"

#include <optional>
#include <string>

namespace engine {
class Transform;
} // namespace engine

namespace Corvane::RPG {

class Entity;
class IAttackable;

// Turns what happens to any entity into feedback: a floating text through the popup-text manager,
// then a pooled particle at the entity. It hears every entity through their shared events from its
// first frame to its end.
class EntityEffectSystem : public Singleton<EntityEffectSystem> {
public:
    static constexpr const char* k_InstantKillText = "INSTANT KILL!";
    static constexpr const char* k_DodgeText = "DODGE!";

    // Forwarded to the popup-text manager when there is one.
    virtual void ShowTextPopup(const std::string& text, const engine::Color& color,
                               const engine::Vector3& worldPosition, float duration, float fontSize,
                               engine::Transform* followTransform);
    // Colour, duration and size from the setting, placed at the entity by its offset.
    virtual void ShowTextPopup(const std::string& text, const TextPopupEffectConfig& effectConfig,
                               Entity& entity);
    virtual void ShowDamagePopup(const DamageReceivedEventData& damageReceivedEventData,
                                 const EffectConfig& effectConfig, Entity& entity);
    // A copy of the setting's template from its pool, played at the entity and handed back after its
    // main duration. Without a rotation it keeps the template's.
    virtual void PlayParticleEffect(const ParticleEffectConfig& effectConfig, Entity& entity,
                                    std::optional<engine::Quaternion> rotation = std::nullopt);

    ParticleEffectConfig& damageParticleEffectConfig() noexcept { return m_DamageParticleEffectConfig; }
    ParticleEffectConfig& dodgeParticleEffectConfig() noexcept { return m_DodgeParticleEffectConfig; }
    ParticleEffectConfig& healParticleEffectConfig() noexcept { return m_HealParticleEffectConfig; }
    ParticleEffectConfig& deathParticleEffectConfig() noexcept { return m_DeathParticleEffectConfig; }
    EffectConfig& damageTextEffectConfig() noexcept { return m_DamageTextEffectConfig; }
    TextPopupEffectConfig& instantKillTextEffectConfig() noexcept { return m_InstantKillTextEffectConfig; }
    TextPopupEffectConfig& dodgeTextEffectConfig() noexcept { return m_DodgeTextEffectConfig; }
    TextPopupEffectConfig& healTextEffectConfig() noexcept { return m_HealTextEffectConfig; }

    static void Reflect(engine::TypeBuilder<EntityEffectSystem>& t);

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void OnEntityDamageTaken(Entity& entity, const IAttackable& source,
                                     const DamageReceivedEventData& data);
    virtual void OnEntityDamageDodged(Entity& entity, const IAttackable& source);
    virtual void OnEntityHealed(Entity& entity, float healAmount);
    virtual void OnEntityDead(Entity& entity);

private:
    void Subscribe();
    void Unsubscribe();

    ParticleEffectConfig m_DamageParticleEffectConfig;
    ParticleEffectConfig m_DodgeParticleEffectConfig;
    ParticleEffectConfig m_HealParticleEffectConfig;
    ParticleEffectConfig m_DeathParticleEffectConfig;
    EffectConfig m_DamageTextEffectConfig;
    TextPopupEffectConfig m_InstantKillTextEffectConfig;
    TextPopupEffectConfig m_DodgeTextEffectConfig;
    TextPopupEffectConfig m_HealTextEffectConfig;
};

} // namespace Corvane::RPG
