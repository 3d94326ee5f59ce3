#include "items/PvPBoosterRewardModule.h"

#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/TypeBuilder.h"

void PvPBoosterRewardModule::GrantReward() {
    // A module without its counter has nowhere to keep the booster.
    if (PPrefIntVariable* counter = boosterSavingSO.get()) counter->value(counter->value() + 1);
}

void PvPBoosterRewardModule::Reflect(engine::TypeBuilder<PvPBoosterRewardModule>& t) {
    t.Base<RewardModule>();
    t.Field("boosterType", &PvPBoosterRewardModule::boosterType).Private();
    t.Field("boosterSavingSO", &PvPBoosterRewardModule::boosterSavingSO).Private();
}
