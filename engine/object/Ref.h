#pragma once
#include "engine/base/Boxed.h"
#include "engine/base/Error.h"
#include "engine/base/TypeName.h"
#include "engine/object/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {

// The reference to an engine object that fields and containers hold. It is true while the object
// exists; once the object is destroyed the same Ref is false, get() returns nullptr and -> throws
// MissingReferenceError. T may be an interface that engine objects implement.
template <class T> class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* pointer) { Bind(pointer); }
    Ref(T& object) { Bind(&object); }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
    noexcept : m_Pointer(other.m_Pointer), m_Life(other.m_Life), m_Id(other.m_Id) {}

    // The object, or nullptr when the reference is empty or the object was destroyed.
    T* get() const noexcept { return alive() ? m_Pointer : nullptr; }
    explicit operator bool() const noexcept { return alive(); }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // True once the reference was set, even when the object has been destroyed since.
    bool wasSet() const noexcept { return m_Id != 0; }
    // The instance id of the referenced object (0 when empty); stays readable after destroy.
    int instanceId() const noexcept { return m_Id; }

    void reset() noexcept { *this = Ref(); }

    // The same object seen as U, or an empty Ref when it is dead or not a U.
    template <class U> Ref<U> As() const {
        if (T* pointer = get()) {
            if (U* cast = dynamic_cast<U*>(pointer)) {
                return Ref<U>(cast);
            }
        }
        return {};
    }

    // The same reference seen as U: like As<U>(), except that a dead or failed cast keeps the
    // identity (wasSet() and instanceId()) so it still compares equal to the original.
    template <class U> Ref<U> Cast() const {
        Ref<U> out;
        out.m_Id = m_Id;
        out.m_Life = m_Life;
        if (T* pointer = get()) {
            out.m_Pointer = dynamic_cast<U*>(pointer);
            if (out.m_Pointer == nullptr) {
                out.m_Life.reset();
            }
        }
        return out;
    }

    std::weak_ptr<const void> LifeToken() const { return m_Life; }

    // Identity: two references are equal when they were set to the same object.
    template <class U> bool operator==(const Ref<U>& other) const noexcept { return m_Id == other.m_Id; }
    // The engine's truth test: a destroyed object compares equal to null.
    bool operator==(std::nullptr_t) const noexcept { return !alive(); }

private:
    template <class U> friend class Ref;

    bool alive() const noexcept { return m_Pointer != nullptr && !m_Life.expired(); }

    void Bind(T* pointer) {
        if (pointer == nullptr) {
            return;
        }
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = pointer;
        } else {
            object = dynamic_cast<const Object*>(pointer);
        }
        if (object == nullptr || !object->IsAlive()) {
            return;
        }
        m_Pointer = pointer;
        m_Life = object->LifeToken();
        m_Id = object->GetInstanceID();
    }

    T& Checked() const {
        if (alive()) {
            return *m_Pointer;
        }
        if (wasSet()) {
            throw MissingReferenceError(
                "The " + engine::TypeName<T>() +
                " this reference points to has been destroyed, but it is still being used");
        }
        throw NullReferenceError("The " + engine::TypeName<T>() + " reference is not set to an object");
    }

    T* m_Pointer = nullptr;
    std::weak_ptr<const void> m_Life;
    int m_Id = 0;
};

template <class T> Ref<T> MakeRef(T* pointer) {
    return Ref<T>(pointer);
}

// A boxed Ref<Derived> extracts as Ref<Base> (or any interface the object implements); an unset Ref
// boxes as none.
template <class T> struct BoxTraits<Ref<T>> {
    static constexpr bool k_ReferenceLike = true;
    static bool IsNone(const Ref<T>& ref) { return !ref.wasSet(); }
    using View = Ref<Object>;
    static Ref<Object> ToView(const Ref<T>& ref) { return ref.template Cast<Object>(); }
    static std::optional<Ref<T>> ConvertFrom(const Boxed& boxed) {
        const std::optional<Ref<Object>> object = boxed.View<Ref<Object>>();
        if (!object) {
            return std::nullopt;
        }
        if (!*object) {
            return object->template Cast<T>(); // dead: keeps its identity
        }
        if (dynamic_cast<T*>(object->get()) == nullptr) {
            return std::nullopt;
        }
        return object->template Cast<T>();
    }
    static std::string Name() { return "Ref<" + engine::TypeName<T>() + ">"; }
};

} // namespace engine

template <class T> struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<int>()(ref.instanceId());
    }
};
