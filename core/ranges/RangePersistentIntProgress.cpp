#include "core/ranges/RangePersistentIntProgress.h"

#include <utility>

RangePersistentIntProgress::RangePersistentIntProgress(RangeValueRef<std::int32_t> rangeValue,
                                                       PPrefIntVariable& persistentValue)
    : RangePersistentProgress<std::int32_t>(std::move(rangeValue), persistentValue.value()),
      m_PersistentValue(persistentValue) {
    // At most one subscription per progress.
    persistentValue.onValueChanged.Remove(this, &RangePersistentIntProgress::OnValueChanged);
    persistentValue.onValueChanged.Add(this, &RangePersistentIntProgress::OnValueChanged);
}

// The subscription lasts while both live: a progress that ends takes its handler away.
RangePersistentIntProgress::~RangePersistentIntProgress() {
    if (PPrefIntVariable* variable = m_PersistentValue.get()) {
        variable->onValueChanged.Remove(this, &RangePersistentIntProgress::OnValueChanged);
    }
}

std::int32_t RangePersistentIntProgress::GetPersistentValue() const {
    return m_PersistentValue->value();
}

void RangePersistentIntProgress::SavePersistentValue(std::int32_t value) {
    m_PersistentValue->value(value);
}

// The payload is not used: the progress takes the value the variable now holds.
void RangePersistentIntProgress::OnValueChanged(const Changed&) {
    value(m_PersistentValue->value());
}
