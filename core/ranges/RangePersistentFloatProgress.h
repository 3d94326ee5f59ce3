#pragma once
#include "core/persistence/PPrefFloatVariable.h"
#include "core/ranges/RangePersistentProgress.h"
#include "engine/object/Ref.h"

// A progress mirrored to a preference-backed variable. It follows the variable's own changes too:
// every change of the variable sets the progress to the stored value.
class RangePersistentFloatProgress : public RangePersistentProgress<float> {
public:
    RangePersistentFloatProgress(RangeValueRef<float> rangeValue, PPrefFloatVariable& persistentValue);
    ~RangePersistentFloatProgress() override;

protected:
    float GetPersistentValue() const override;
    void SavePersistentValue(float value) override;

    engine::Ref<PPrefFloatVariable> m_PersistentValue;

private:
    void OnValueChanged(const Changed& data);
};
