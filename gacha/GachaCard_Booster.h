#pragma once
#include "engine/object/Ref.h"
#include "gacha/GachaCard.h"
#include "items/PvPBoosterType.h"

#include <vector>

class PPrefIntVariable;

namespace GachaSystem::Core {

// The icon and the saved counter of one booster type.
struct BoosterTypeMap {
    PvPBoosterType boosterType = PvPBoosterType::Attack;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<PPrefIntVariable> boosterSavingSO;

    static void Reflect(engine::TypeBuilder<BoosterTypeMap>& t);
};

// One arena booster, carried by the card's PvPBoosterRewardModule. Boosters of one type are equal.
class GachaCard_Booster : public GachaCard {
public:
    // Attack without the module.
    PvPBoosterType BoosterType() const;
    // Only with the module: stores the type and the counter mapped to it, and shows its icon.
    void BoosterType(PvPBoosterType value);
    // The first mapping of the type; null when none.
    const BoosterTypeMap* FindBoosterByType(PvPBoosterType type) const;
    // The icon mapped to the card's type; none when unmapped.
    engine::Ref<engine::Sprite> GetIconByType() const;

    // Parameters: [0] PvPBoosterType.
    engine::Ref<GachaCard> Clone(const Params& _params) const override;

    bool Equals(const GachaCard* other) const override;
    int32_t GetHashCode() const override { return static_cast<int32_t>(BoosterType()); }
    // "BoosterCard<type>", as "BoosterCardHp".
    std::string ToString() const override;

    const std::vector<BoosterTypeMap>& boosterTypeMapping() const noexcept { return m_BoosterTypeMapping; }

    static void Reflect(engine::TypeBuilder<GachaCard_Booster>& t);

private:
    std::vector<BoosterTypeMap> m_BoosterTypeMapping;
};

} // namespace GachaSystem::Core
