#pragma once
#include "core/ranges/RangeValue.h"
#include "engine/base/Error.h"
#include "engine/object/Object.h"

#include <memory>
#include <type_traits>
#include <utility>

// How a progress holds its range: shared with the code that made it, or inside an engine object (a
// range variable) that owns it. A range whose holder has been destroyed is a checked error on use,
// never a dangling read.
template <class T> class RangeValueRef {
public:
    RangeValueRef() = default;
    template <class U>
    requires std::is_base_of_v<RangeValue<T>, U> RangeValueRef(std::shared_ptr<U> owned)
        : m_Owned(std::move(owned)), m_Range(m_Owned.get()) {}
    RangeValueRef(RangeValue<T>& range, const engine::Object& holder)
        : m_Range(&range), m_HolderLife(holder.LifeToken()), m_HasHolder(true) {}

    RangeValue<T>& get() const {
        if (m_Range == nullptr) {
            throw engine::NullReferenceError("The range of this progress is not set");
        }
        if (m_HasHolder && m_HolderLife.expired()) {
            throw engine::MissingReferenceError(
                "The asset that holds the range of this progress has been destroyed");
        }
        return *m_Range;
    }
    RangeValue<T>* operator->() const { return &get(); }
    // The same range object (progresses over one range variable share it).
    bool SameRange(const RangeValueRef& other) const noexcept { return m_Range == other.m_Range; }

private:
    std::shared_ptr<RangeValue<T>> m_Owned;
    RangeValue<T>* m_Range = nullptr;
    std::weak_ptr<const void> m_HolderLife;
    bool m_HasHolder = false;
};
