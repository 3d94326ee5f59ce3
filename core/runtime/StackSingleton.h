#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Ref.h"

#include <stack>

// A component of which several copies exist: the copy enabled last is current, and disabling it brings
// back the copy that was current before. The stack assumes copies are disabled in the reverse order of
// their enabling; it lives for the whole run.
template <class T> class StackSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!m_Instance) {
            m_Instance = engine::Ref<T>(engine::FindFirstObjectOfType<T>());
        }
        return m_Instance.get();
    }
    // A copy whose object is inactive is dropped, and the previous copy (if any) comes back untested.
    static void Instance(T* value) {
        if (Instance() == value) {
            return;
        }
        if (value != nullptr && value->sceneObject().activeInHierarchy()) {
            m_Instance = engine::Ref<T>(value);
            return;
        }
        if (singletonStack().empty()) {
            return;
        }
        m_Instance = singletonStack().top();
        singletonStack().pop();
    }

    static void Reflect(engine::TypeBuilder<StackSingleton>& t) { t.template Base<engine::Behaviour>(); }

protected:
    StackSingleton() = default;

private:
    void OnEnable() override {
        if (T* current = Instance()) {
            singletonStack().push(engine::Ref<T>(current));
        }
        Instance(sceneObject().template GetComponent<T>());
    }
    void OnDisable() override {
        if (singletonStack().empty()) {
            return;
        }
        const engine::Ref<T> previous = singletonStack().top();
        singletonStack().pop();
        Instance(previous.get());
    }

    static std::stack<engine::Ref<T>>& singletonStack() {
        static std::stack<engine::Ref<T>> stack;
        return stack;
    }

    static inline engine::Ref<T> m_Instance;
};
