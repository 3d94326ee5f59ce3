#pragma once
#include "engine/object/Ref.h"
#include "items/PvPBoosterType.h"
#include "items/RewardModule.h"

class PPrefIntVariable;

// Adds one arena booster to the stored booster counter. The type names the booster for screens; the
// counter asset alone decides which booster is counted.
class PvPBoosterRewardModule : public RewardModule {
public:
    void GrantReward() override;

    virtual PvPBoosterType BoosterType() const { return boosterType; }
    virtual void BoosterType(PvPBoosterType value) { boosterType = value; }
    virtual const engine::Ref<PPrefIntVariable>& BoosterSavingSO() const { return boosterSavingSO; }
    virtual void BoosterSavingSO(engine::Ref<PPrefIntVariable> value) { boosterSavingSO = std::move(value); }

    static void Reflect(engine::TypeBuilder<PvPBoosterRewardModule>& t);

private:
    PvPBoosterType boosterType = PvPBoosterType::Attack;
    engine::Ref<PPrefIntVariable> boosterSavingSO;
};
