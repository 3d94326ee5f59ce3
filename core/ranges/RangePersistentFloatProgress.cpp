#include "core/ranges/RangePersistentFloatProgress.h"

#include <utility>

RangePersistentFloatProgress::RangePersistentFloatProgress(RangeValueRef<float> rangeValue,
                                                           PPrefFloatVariable& persistentValue)
    : RangePersistentProgress<float>(std::move(rangeValue), persistentValue.value()),
      m_PersistentValue(persistentValue) {
    // At most one subscription per progress.
    persistentValue.onValueChanged.Remove(this, &RangePersistentFloatProgress::OnValueChanged);
    persistentValue.onValueChanged.Add(this, &RangePersistentFloatProgress::OnValueChanged);
}

// The subscription lasts while both live: a progress that ends takes its handler away.
RangePersistentFloatProgress::~RangePersistentFloatProgress() {
    if (PPrefFloatVariable* variable = m_PersistentValue.get()) {
        variable->onValueChanged.Remove(this, &RangePersistentFloatProgress::OnValueChanged);
    }
}

float RangePersistentFloatProgress::GetPersistentValue() const {
    return m_PersistentValue->value();
}

void RangePersistentFloatProgress::SavePersistentValue(float value) {
    m_PersistentValue->value(value);
}

// The payload is not used: the progress takes the value the variable now holds.
void RangePersistentFloatProgress::OnValueChanged(const Changed&) {
    value(m_PersistentValue->value());
}
