#pragma once
#include "engine/base/Error.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

// Component searches that say whether they found one.
class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // The first T on the component's object or its descendants (inactive ones too when asked).
    template <class T>
    static bool TryGetComponentInChildren(const engine::Component* component, T*& found,
                                          bool includeInactive = false) {
        found = Checked(component).template GetComponentInChildren<T>(includeInactive);
        return found != nullptr;
    }
    // The first T on the component's object or its ancestors.
    template <class T>
    static bool TryGetComponentInParent(const engine::Component* component, T*& found,
                                        bool includeInactive = false) {
        found = Checked(component).template GetComponentInParent<T>(includeInactive);
        return found != nullptr;
    }

private:
    static const engine::Component& Checked(const engine::Component* component) {
        if (component == nullptr) {
            throw engine::NullReferenceError("Object reference not set to an instance of an object.");
        }
        return *component;
    }
};
