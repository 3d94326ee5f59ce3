#pragma once
#include "rpg/effects/StatModifierEffect.h"

#include <functional>
#include <optional>

namespace Corvane::RPG {

// A stat-modifier effect whose value grows with the selected chapter: the authored value scaled by
// StatScalingHelper with the chapter index + 1 as scale factor (1 outside a level).
class ScalableStatModifierEffect : public StatModifierEffect {
public:
    // The selected chapter index, or none when there is no game controller or chapter storage. The
    // level loop installs it; without one the scale factor is 1.
    using SelectedChapterSource = std::function<std::optional<int32_t>()>;

    class Data : public ICombatEffectData, public CombatEffectParams {
    public:
        StatModifier statModifier;
        float duration = 0.0f;
        float exponentialFactor = 1.0f;

        std::shared_ptr<CombatEffect> GetEffect(CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                                                const EntityStats* ownerStat) const override;
        std::shared_ptr<CombatEffect> GetScaledEffect(float scaleFactor, CombatEffectTag sourceTypeTag,
                                                      int32_t ownedCombatantID,
                                                      const EntityStats* ownerStat) const override;
        std::string GetEffectDesc(const std::optional<std::string>& customFormat) const override;
        std::string GetScaledEffectDesc(float scaleFactor,
                                        const std::optional<std::string>& customFormat) const override;
        // The description at scale 1, for previews.
        std::string descReview() const { return GetScaledEffectDesc(1.0f, std::nullopt); }
        engine::Boxed GetParamValue(std::string_view key) override;

        // The selected chapter index + 1, or 1 when none is known.
        static float GetCurrentScaleFactor();

        static void Reflect(engine::TypeBuilder<Data>& t);

    private:
        float ScaledValue(float scaleFactor) const;
    };

    ScalableStatModifierEffect(float duration, CombatEffectTag sourceTypeTag, int32_t ownedCombatantID);

    static void selectedChapterSource(SelectedChapterSource source) {
        s_SelectedChapterSource = std::move(source);
    }
    static const SelectedChapterSource& selectedChapterSource() noexcept { return s_SelectedChapterSource; }

private:
    static inline SelectedChapterSource s_SelectedChapterSource;
};

} // namespace Corvane::RPG
