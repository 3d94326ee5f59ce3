/*
 * Computes coin rewards that grow by a tenth per chapter, rounding up before the saturating
 * integer conversion.
 */
#include "levels/screens/RewardUtil.h"

#include "rpg/damage/NumericConversion.h"

#include <cmath>

namespace {

float BaseReward(int32_t chapterIndex) {
    const float growth = std::pow(RewardUtil::REWARD_INCREMENT, static_cast<float>(chapterIndex));
    return growth * static_cast<float>(RewardUtil::INITIAL_COIN_REWARD);
}

} // namespace

int32_t RewardUtil::GetRewardWin(int32_t chapterIndex) {
    return Corvane::RPG::NumericConversion::SaturateToInt32(std::ceil(BaseReward(chapterIndex)));
}

int32_t RewardUtil::GetRewarLose(int32_t chapterIndex) {
    // Scales the unrounded base: chapter 2 gives 96.8, so a loss is 77.44, paid as 78.
    const float reward = BaseReward(chapterIndex) * REWARD_ATTEMPT;
    return Corvane::RPG::NumericConversion::SaturateToInt32(std::ceil(reward));
}
