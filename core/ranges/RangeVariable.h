#pragma once
#include "core/ranges/RangeProgress.h"
#include "core/ranges/RangeValue.h"
#include "core/ranges/RangeValueRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

#include <memory>
#include <utility>

// A data asset that holds one range so several components share it, and makes progresses over it.
template <class T> class RangeVariable : public engine::DataAsset {
public:
    virtual T minValue() { return rangeValue().minValue(); }
    virtual void minValue(T v) { rangeValue().minValue(std::move(v)); }
    virtual T maxValue() { return rangeValue().maxValue(); }
    virtual void maxValue(T v) { rangeValue().maxValue(std::move(v)); }
    virtual RangeValue<T>& rangeValue() = 0;

    // A new progress over this variable's range (shared, not copied), starting at value. It may be used
    // while this asset lives.
    virtual std::shared_ptr<RangeProgress<T>> CreateRangeProgress(T value) {
        return RangeProgress<T>::Make(RangeValueRef<T>(rangeValue(), *this), std::move(value));
    }
    virtual float CalcInverseLerpValue(T value) {
        return rangeValue().CalcInverseLerpValue(std::move(value));
    }
    virtual T CalcInterpolatedValue(float weight) { return rangeValue().CalcInterpolatedValue(weight); }
    virtual bool IsOutOfRange(T value) { return rangeValue().IsOutOfRange(std::move(value)); }

    static void Reflect(engine::TypeBuilder<RangeVariable>& t) { t.template Base<engine::DataAsset>(); }
};
