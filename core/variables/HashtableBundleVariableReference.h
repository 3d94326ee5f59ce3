#pragma once
#include "core/events/HashtableBundle.h"
#include "core/variables/VariableReference.h"

#include <memory>
#include <string>

// A variable holding a bundle. A read never gives none: a missing bundle is made empty, without an
// event. The bundle operations change its content, which is not a change of the value.
class HashtableBundleVariableReference
    : public VariableReference<std::shared_ptr<Tessarine::Events::IBundle>> {
public:
    using Bundle = std::shared_ptr<Tessarine::Events::IBundle>;

    Bundle value() const override {
        if (!m_RuntimeValue) {
            m_RuntimeValue = std::make_shared<Tessarine::Events::HashtableBundle>();
        }
        return m_RuntimeValue;
    }
    void value(Bundle v) override { VariableReference<Bundle>::value(std::move(v)); }

    template <class T> void AddData(const std::string& key, T data) { value()->Add<T>(key, std::move(data)); }
    template <class T> T GetData(const std::string& key) const { return value()->Get<T>(key); }
    template <class T> bool TryGetData(const std::string& key, T& data) const {
        return value()->TryGet<T>(key, data);
    }
    bool Contains(const std::string& key) const { return value()->Contains(key); }
    void RemoveData(const std::string& key) { value()->Remove(key); }
    // Clears the held bundle (if any) and drops it; the next read makes a fresh one.
    void ClearAll() {
        if (m_RuntimeValue) {
            m_RuntimeValue->ClearAll();
        }
        m_RuntimeValue = nullptr;
    }

    static void Reflect(engine::TypeBuilder<HashtableBundleVariableReference>& t);
};
