#pragma once
#include "core/ranges/RangeValue.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>

namespace Corvane::PvP {

// The strength gauge: where the player's score stands against the opponent's. Concrete kinds say how
// the two scores become a gauge value, its range and its label.
class RPSCalculatorSO : public engine::DataAsset {
public:
    // One reading of the gauge.
    class RPSData {
    public:
        static constexpr const char* k_EvenLabel = "Even";
        static constexpr const char* k_AdvantageLabel = "Advantage";

        RPSData(float scoreOfPlayer, float scoreOfOpponent)
            : m_ScoreOfPlayer(scoreOfPlayer), m_ScoreOfOpponent(scoreOfOpponent) {}
        virtual ~RPSData() = default;

        virtual float scoreOfOpponent() const { return m_ScoreOfOpponent; }
        virtual float scoreOfPlayer() const { return m_ScoreOfPlayer; }
        // Where the value lies in the range, clamped to [0, 1]; 0 when the range's ends are equal.
        virtual float rpsInverseLerp() const;
        virtual float rpsValue() const = 0;
        virtual std::string stateLabel() const = 0;
        virtual const RangeValue<float>& rpsRange() const = 0;

    private:
        float m_ScoreOfPlayer;
        float m_ScoreOfOpponent;
    };

    // The scores' variables; 0 for one that is not set.
    virtual float currentScoreOfPlayer() const;
    virtual float currentScoreOfOpponent() const;
    virtual std::shared_ptr<RPSData> CalcCurrentRPSValue() const;
    virtual std::shared_ptr<RPSData> CalcRPSValue(float scoreOfPlayer, float scoreOfOpponent) const = 0;

    static void Reflect(engine::TypeBuilder<RPSCalculatorSO>& t);

protected:
    RPSCalculatorSO() = default;

    engine::Ref<FloatVariableReference> m_ScoreOfPlayer;
    engine::Ref<FloatVariableReference> m_ScoreOfOpponent;
};

} // namespace Corvane::PvP
