#pragma once
#include "core/variables/VariableReference.h"
#include "engine/base/Boxed.h"
#include "engine/log/Log.h"

#include <exception>

// A variable of any value, boxed. Get and Set work on the stored value directly: no getter, no
// comparison, no event.
class GenericVariableReference : public VariableReference<engine::Boxed> {
public:
    // A value that is not a T (or none for a value type) is logged and gives T's default.
    template <class T> T Get() const {
        try {
            return m_RuntimeValue.Get<T>();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            return T{};
        }
    }
    template <class T> void Set(T value) { m_RuntimeValue = engine::Boxed(std::move(value)); }

    static void Reflect(engine::TypeBuilder<GenericVariableReference>& t);
};
