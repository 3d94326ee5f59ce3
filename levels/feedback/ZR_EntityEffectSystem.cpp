/*
 * Shows the double-attack popup for an entity by passing a fixed text and its own effect config to
 * ShowTextPopup, and registers that config as a field.
 */
#include "levels/feedback/ZR_EntityEffectSystem.h"

#include "engine/assets/TypeBuilder.h"

void ZR_EntityEffectSystem::ShowDoubleAttackText(Corvane::RPG::Entity& entity) {
    ShowTextPopup(k_DoubleAttackText, m_DoubleAttackTextEffectConfig, entity);
}

void ZR_EntityEffectSystem::Reflect(engine::TypeBuilder<ZR_EntityEffectSystem>& t) {
    t.Base<Corvane::RPG::EntityEffectSystem>();
    t.Field("m_DoubleAttackTextEffectConfig", &ZR_EntityEffectSystem::m_DoubleAttackTextEffectConfig)
        .Private();
}
