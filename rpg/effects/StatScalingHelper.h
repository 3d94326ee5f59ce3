#pragma once

namespace Corvane::RPG {

// Values that grow with the chapter.
struct StatScalingHelper {
    // ceiling(exponentialFactor ^ (scaleFactor - 1) x configValue), in single precision; a factor of 0
    // or less is warned about and taken as 1.
    static float CalculateScaledValue(float configValue, float exponentialFactor, float scaleFactor);
};

} // namespace Corvane::RPG
