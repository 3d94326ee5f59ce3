#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/effects/CombatEffectTag.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::RPG {

class CombatEffect;
class EntityStats;

// Settings that make effects: one record of a kind of effect, authored inside an effect asset. The
// base record makes nothing and describes nothing, so a record of no kind is harmless.
class ICombatEffectData {
public:
    virtual ~ICombatEffectData() = default;

    // A new effect tagged with the source and owned by the combatant; owner stats may be none.
    virtual std::shared_ptr<CombatEffect> GetEffect(CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                                                    const EntityStats* ownerStat) const;
    // The given format, or none for the kind's own translated text.
    virtual std::string GetEffectDesc(const std::optional<std::string>& customFormat) const;
    virtual std::string GetScaledEffectDesc(float scaleFactor,
                                            const std::optional<std::string>& customFormat) const;
    virtual std::shared_ptr<CombatEffect> GetScaledEffect(float scaleFactor, CombatEffectTag sourceTypeTag,
                                                          int32_t ownedCombatantID,
                                                          const EntityStats* ownerStat) const;

    static void Reflect(engine::TypeBuilder<ICombatEffectData>& t);
};

} // namespace Corvane::RPG
