#pragma once
#include "core/ranges/RangeProgress.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

#include <memory>

// A data asset that owns one progress, made by its first reader and kept for as long as the asset
// stays loaded.
template <class T> class RangeProgressSO : public engine::DataAsset {
public:
    virtual std::shared_ptr<RangeProgress<T>> rangeProgress() {
        if (!m_RangeProgress) {
            m_RangeProgress = CreateRangeProgress();
        }
        return m_RangeProgress;
    }

    static void Reflect(engine::TypeBuilder<RangeProgressSO>& t) { t.template Base<engine::DataAsset>(); }

protected:
    virtual std::shared_ptr<RangeProgress<T>> CreateRangeProgress() = 0;

    std::shared_ptr<RangeProgress<T>> m_RangeProgress;
};
