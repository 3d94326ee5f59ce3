#pragma once
#include "core/ranges/RangeFloatVariable.h"
#include "core/ranges/RangeProgressSO.h"
#include "engine/object/Ref.h"

// A plain progress over a range variable, starting at the variable's minimum each run.
class RangeFloatProgressSO : public RangeProgressSO<float> {
public:
    static void Reflect(engine::TypeBuilder<RangeFloatProgressSO>& t);

protected:
    std::shared_ptr<RangeProgress<float>> CreateRangeProgress() override {
        return m_RangeVariable->CreateRangeProgress(m_RangeVariable->minValue());
    }

    engine::Ref<RangeFloatVariable> m_RangeVariable;
};
