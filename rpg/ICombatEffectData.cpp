#include "rpg/ICombatEffectData.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/effects/CombatEffect.h"

namespace Corvane::RPG {

std::shared_ptr<CombatEffect> ICombatEffectData::GetEffect(CombatEffectTag, int32_t,
                                                           const EntityStats*) const {
    return nullptr;
}

std::string ICombatEffectData::GetEffectDesc(const std::optional<std::string>&) const {
    return std::string();
}

std::string ICombatEffectData::GetScaledEffectDesc(float,
                                                   const std::optional<std::string>& customFormat) const {
    return GetEffectDesc(customFormat);
}

std::shared_ptr<CombatEffect> ICombatEffectData::GetScaledEffect(float, CombatEffectTag sourceTypeTag,
                                                                 int32_t ownedCombatantID,
                                                                 const EntityStats* ownerStat) const {
    return GetEffect(sourceTypeTag, ownedCombatantID, ownerStat);
}

void ICombatEffectData::Reflect(engine::TypeBuilder<ICombatEffectData>&) {}

} // namespace Corvane::RPG
