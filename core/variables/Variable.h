#pragma once
#include "core/variables/VariableReference.h"
#include "engine/assets/ISerializationCallbackReceiver.h"

// A variable with an initial value set in the editor and saved with the asset; it becomes the runtime
// value after every load and on ResetValue, without an event.
template <class T>
class Variable : public VariableReference<T>, public engine::ISerializationCallbackReceiver {
public:
    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override { this->m_RuntimeValue = m_InitialValue; }
    virtual void ResetValue() { this->m_RuntimeValue = m_InitialValue; }

    const T& initialValue() const noexcept { return m_InitialValue; }

    static void Reflect(engine::TypeBuilder<Variable>& t) {
        t.template Base<VariableReference<T>>();
        t.Field("m_InitialValue", &Variable::m_InitialValue).Protected();
    }

protected:
    T m_InitialValue{};
};
