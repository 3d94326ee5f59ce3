#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/feedback/EntityEffectSystem.h"

// The combat feedback of the game: the framework's, and "MULTI-ATTACK!" over a fighter that strikes again.
class ZR_EntityEffectSystem : public Corvane::RPG::EntityEffectSystem {
public:
    static constexpr const char* k_DoubleAttackText = "MULTI-ATTACK!";

    virtual void ShowDoubleAttackText(Corvane::RPG::Entity& entity);

    TextPopupEffectConfig& doubleAttackTextEffectConfig() noexcept { return m_DoubleAttackTextEffectConfig; }

    static void Reflect(engine::TypeBuilder<ZR_EntityEffectSystem>& t);

private:
    TextPopupEffectConfig m_DoubleAttackTextEffectConfig;
};
