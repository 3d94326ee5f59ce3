#pragma once
#include "core/ranges/RangeIntVariable.h"
#include "core/ranges/RangeProgressSO.h"
#include "engine/object/Ref.h"

// A plain progress over a range variable, starting at the variable's minimum each run.
class RangeIntProgressSO : public RangeProgressSO<std::int32_t> {
public:
    static void Reflect(engine::TypeBuilder<RangeIntProgressSO>& t);

protected:
    std::shared_ptr<RangeProgress<std::int32_t>> CreateRangeProgress() override {
        return m_RangeVariable->CreateRangeProgress(m_RangeVariable->minValue());
    }

    engine::Ref<RangeIntVariable> m_RangeVariable;
};
