/*
 * Builds a float progress whose value starts from m_PersistentValue and whose ends come from the
 * range object inside m_RangeVariable.
 */
#pragma once
#include "core/persistence/PPrefFloatVariable.h"
#include "core/ranges/RangeFloatProgressSO.h"
#include "core/ranges/RangePersistentFloatProgress.h"

#include <memory>

// A persistent progress over the base's range variable, mirrored to m_PersistentValue.
class RangePPrefFloatProgressSO : public RangeFloatProgressSO {
public:
    static void Reflect(engine::TypeBuilder<RangePPrefFloatProgressSO>& t);

protected:
    std::shared_ptr<RangeProgress<float>> CreateRangeProgress() override {
        // Both references are dereferenced here without a test, so both must be assigned before
        // the first progress is asked for.
        RangeVariable<float>& range = *m_RangeVariable;
        // Passing range as the holder ties the progress to that asset's life.
        return RangeProgress<float>::Make<RangePersistentFloatProgress>(
            RangeValueRef<float>(range.rangeValue(), range), *m_PersistentValue);
    }

    engine::Ref<PPrefFloatVariable> m_PersistentValue;
};
