#pragma once
#include "core/helpers/DefaultEquality.h"
#include "core/variables/ValueDataChanged.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"

#include <utility>

// A data asset that holds one runtime value and tells its subscribers when it changes. The value is
// not saved: after every load it is T's default.
template <class T> class VariableReference : public engine::DataAsset {
public:
    using ValueType = T;
    using Changed = Tessarine::Events::ValueDataChanged<T>;

    // Starts with no handler and is raised only when it has one.
    engine::Event<Changed> onValueChanged;

    virtual T value() const { return m_RuntimeValue; }
    // Stores first, then compares with the value held before, then notifies: a handler reads the new
    // value, and a set to an equal value calls nothing.
    virtual void value(T v) {
        T old = std::move(m_RuntimeValue);
        m_RuntimeValue = std::move(v);
        if (IsEquals(old, m_RuntimeValue)) {
            return;
        }
        NotifyValueChanged(Changed(std::move(old), m_RuntimeValue));
    }
    virtual void NotifyValueChanged(const Changed& valueDataChanged) {
        if (onValueChanged.HasHandlers()) {
            onValueChanged.Invoke(valueDataChanged);
        }
    }

    operator T() const { return value(); }

    static void Reflect(engine::TypeBuilder<VariableReference>& t) { t.template Base<engine::DataAsset>(); }

protected:
    virtual bool IsEquals(const T& valueA, const T& valueB) const {
        return core::DefaultEquals(valueA, valueB);
    }

    // Mutable so that getters may make a value lazily (collections, bundles).
    mutable T m_RuntimeValue{};
};
