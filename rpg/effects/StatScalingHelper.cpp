#include "rpg/effects/StatScalingHelper.h"

#include "engine/log/Log.h"

#include <cmath>

namespace Corvane::RPG {

float StatScalingHelper::CalculateScaledValue(float configValue, float exponentialFactor, float scaleFactor) {
    if (exponentialFactor <= 0.0f) {
        engine::Log::Warning("Exponential factor should be greater than 0. Using 1.0 as fallback.");
        exponentialFactor = 1.0f;
    }
    // The power is rounded to float before the product, so 1.1 x 10 stays 11 rather than rising to 12.
    const auto power = static_cast<float>(
        std::pow(static_cast<double>(exponentialFactor), static_cast<double>(scaleFactor - 1.0f)));
    const float scaled = power * configValue;
    return std::ceil(scaled);
}

} // namespace Corvane::RPG
