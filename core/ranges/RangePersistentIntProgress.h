#pragma once
#include "core/persistence/PPrefIntVariable.h"
#include "core/ranges/RangePersistentProgress.h"
#include "engine/object/Ref.h"

// A progress mirrored to a preference-backed variable. It follows the variable's own changes too:
// every change of the variable sets the progress to the stored value.
class RangePersistentIntProgress : public RangePersistentProgress<std::int32_t> {
public:
    RangePersistentIntProgress(RangeValueRef<std::int32_t> rangeValue, PPrefIntVariable& persistentValue);
    ~RangePersistentIntProgress() override;

protected:
    std::int32_t GetPersistentValue() const override;
    void SavePersistentValue(std::int32_t value) override;

    engine::Ref<PPrefIntVariable> m_PersistentValue;

private:
    void OnValueChanged(const Changed& data);
};
