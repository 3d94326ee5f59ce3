#pragma once
#include <cstdint>

// The coins a finished level pays, by the selected chapter index as stored (not reduced by the chapter
// count). The arithmetic is single precision throughout; a reward beyond the int range (a win from
// chapter 180, a loss from chapter 182) is INT32_MAX, never a wrapped negative amount.
class RewardUtil {
public:
    RewardUtil() = delete;

    static constexpr int32_t INITIAL_COIN_REWARD = 80;
    static constexpr float REWARD_INCREMENT = 1.1f;
    static constexpr float REWARD_ATTEMPT = 0.8f;

    // ceiling(1.1^c x 80).
    static int32_t GetRewardWin(int32_t chapterIndex);
    // ceiling((1.1^c x 80) x 0.8).
    static int32_t GetRewarLose(int32_t chapterIndex);
};
