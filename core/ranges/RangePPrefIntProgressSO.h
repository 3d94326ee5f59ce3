/*
 * Builds an integer progress whose value starts from m_PersistentValue and whose ends come from
 * the range object inside m_RangeVariable.
 */
#pragma once
#include "core/persistence/PPrefIntVariable.h"
#include "core/ranges/RangeIntProgressSO.h"
#include "core/ranges/RangePersistentIntProgress.h"

#include <memory>

// A persistent progress over the base's range variable, mirrored to m_PersistentValue.
class RangePPrefIntProgressSO : public RangeIntProgressSO {
public:
    static void Reflect(engine::TypeBuilder<RangePPrefIntProgressSO>& t);

protected:
    std::shared_ptr<RangeProgress<std::int32_t>> CreateRangeProgress() override {
        // Both references are dereferenced here without a test, so both must be assigned before
        // the first progress is asked for.
        RangeVariable<std::int32_t>& range = *m_RangeVariable;
        // Passing range as the holder ties the progress to that asset's life.
        return RangeProgress<std::int32_t>::Make<RangePersistentIntProgress>(
            RangeValueRef<std::int32_t>(range.rangeValue(), range), *m_PersistentValue);
    }

    engine::Ref<PPrefIntVariable> m_PersistentValue;
};
