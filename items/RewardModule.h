#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/IReward.h"
#include "items/ItemModule.h"

// What an item gives when it is granted. The base gives nothing; each kind says what it credits.
class RewardModule : public ItemModule, public IReward {
public:
    void GrantReward() override {}

    static void Reflect(engine::TypeBuilder<RewardModule>& t);
};
