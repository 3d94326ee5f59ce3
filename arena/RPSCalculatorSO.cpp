/*
 * Reads the two scores from their variables, passes them to the concrete kind's CalcRPSValue, and
 * places a reading within its range.
 */
#include "arena/RPSCalculatorSO.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>

namespace Corvane::PvP {

float RPSCalculatorSO::RPSData::rpsInverseLerp() const {
    const RangeValue<float>& range = rpsRange();
    const float min = range.minValue();
    const float max = range.maxValue();
    // Equal ends would divide by zero, and clamp does not repair the NaN of 0 / 0.
    if (min == max) return 0.0f;
    // In a range from -10 to 10, a value of 5 gives 15 / 20 = 0.75, and 30 gives 2, clamped to 1.
    return std::clamp((rpsValue() - min) / (max - min), 0.0f, 1.0f);
}

float RPSCalculatorSO::currentScoreOfPlayer() const {
    const FloatVariableReference* score = m_ScoreOfPlayer.get();
    return score != nullptr ? score->value() : 0.0f;
}

float RPSCalculatorSO::currentScoreOfOpponent() const {
    const FloatVariableReference* score = m_ScoreOfOpponent.get();
    return score != nullptr ? score->value() : 0.0f;
}

std::shared_ptr<RPSCalculatorSO::RPSData> RPSCalculatorSO::CalcCurrentRPSValue() const {
    return CalcRPSValue(currentScoreOfPlayer(), currentScoreOfOpponent());
}

void RPSCalculatorSO::Reflect(engine::TypeBuilder<RPSCalculatorSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("m_ScoreOfPlayer", &RPSCalculatorSO::m_ScoreOfPlayer).Protected();
    t.Field("m_ScoreOfOpponent", &RPSCalculatorSO::m_ScoreOfOpponent).Protected();
}

} // namespace Corvane::PvP
