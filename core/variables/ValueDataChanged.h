#pragma once
#include <utility>

namespace Tessarine::Events {

// The payload of every value-changed event: the value before and after the change. A small value
// type, copied when passed.
template <class T> class ValueDataChanged {
public:
    ValueDataChanged(T oldValue, T newValue)
        : m_OldValue(std::move(oldValue)), m_NewValue(std::move(newValue)) {}

    const T& oldValue() const noexcept { return m_OldValue; }
    void oldValue(T value) { m_OldValue = std::move(value); }
    const T& newValue() const noexcept { return m_NewValue; }
    void newValue(T value) { m_NewValue = std::move(value); }

private:
    T m_OldValue;
    T m_NewValue;
};

} // namespace Tessarine::Events
