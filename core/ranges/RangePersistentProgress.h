#pragma once
#include "core/ranges/RangeProgress.h"

#include <utility>

// A progress whose value lives in an outside store: a read takes the stored value (without
// recomputing the position or raising anything); a set is the plain set followed by the store write.
template <class T> class RangePersistentProgress : public RangeProgress<T> {
public:
    RangePersistentProgress(RangeValueRef<T> rangeValue, T value)
        : RangeProgress<T>(std::move(rangeValue), std::move(value)) {}

    T value() const override {
        this->m_Value = GetPersistentValue();
        return this->m_Value;
    }
    void value(T v) override {
        RangeProgress<T>::value(v);
        SavePersistentValue(std::move(v));
    }

protected:
    virtual T GetPersistentValue() const = 0;
    virtual void SavePersistentValue(T value) = 0;
};
