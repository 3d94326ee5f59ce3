/*
 * Hands back a component of the requested type and adds one only when the lookup finds none, so
 * repeated calls do not ask for duplicates. The component overload checks its argument for null,
 * then passes that component's own object to the object overload, which does the lookup.
 */
#pragma once
#include "engine/base/Error.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

// Get-or-add of components.
class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // The first T already on the object, else a newly added one.
    template <class T> static T* GetOrAddComponent(engine::SceneObject* object) {
        if (object == nullptr) {
            throw engine::NullReferenceError("Object reference not set to an instance of an object.");
        }
        if (T* existing = object->GetComponent<T>()) {
            return existing;
        }
        return object->AddComponent<T>();
    }
    template <class T> static T* GetOrAddComponent(engine::Component* component) {
        if (component == nullptr) {
            throw engine::NullReferenceError("Object reference not set to an instance of an object.");
        }
        return GetOrAddComponent<T>(&component->sceneObject());
    }
};
