#pragma once
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>
#include <type_traits>

// The null test that also sees destroyed engine objects.
class ObjectExtensions {
public:
    ObjectExtensions() = delete;

    // True for none, and for an engine object that was destroyed.
    template <class T> static bool IsNullOrDestroyed(const engine::Ref<T>& reference) noexcept {
        return !reference;
    }
    // A plain pointer is tested only while the object's memory is still there (within the frame it
    // was destroyed in); anything kept longer is held as a Ref.
    template <class T> static bool IsNullOrDestroyed(const T* object) noexcept {
        if (object == nullptr) {
            return true;
        }
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return !object->IsAlive();
        } else if constexpr (std::is_polymorphic_v<T>) {
            const auto* engineObject = dynamic_cast<const engine::Object*>(object);
            return engineObject != nullptr && !engineObject->IsAlive();
        } else {
            return false;
        }
    }
    template <class T> static bool IsNullOrDestroyed(const std::shared_ptr<T>& object) noexcept {
        return IsNullOrDestroyed(object.get());
    }
};
