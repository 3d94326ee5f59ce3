#pragma once
#include "core/variables/VariableReference.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/storage/Prefs.h"

#include <string>
#include <utility>

// The shared behaviour of the preference-backed variables: the value lives in the preference store
// under m_Key and is read and written there on every access. The runtime value only supplies the old
// value of the change event: a write first takes the stored value, then stores the new one, then runs
// the plain variable write. Loading the asset does not reset the runtime value.
template <class Base> class PPrefVariable : public Base {
public:
    using T = typename Base::ValueType;

    T value() const override { return ReadStored(); }
    void value(T v) override {
        this->m_RuntimeValue = ReadStored();
        WriteStored(v);
        Base::value(std::move(v));
    }
    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override {}

    virtual bool hasKey() const { return engine::Prefs::HasKey(key()); }
    virtual const std::string& key() const { return m_Key; }
    // Back to the initial value without an event, and the key leaves the store.
    virtual void Clear() {
        this->ResetValue();
        engine::Prefs::DeleteKey(m_Key);
    }

    static void Reflect(engine::TypeBuilder<PPrefVariable>& t) {
        t.template Base<Base>();
        t.Field("m_Key", &PPrefVariable::m_Key).Protected();
    }

protected:
    // The stored value with the type's default, and the write in the type's stored form.
    virtual T ReadStored() const = 0;
    virtual void WriteStored(const T& v) = 0;

    std::string m_Key;
};
