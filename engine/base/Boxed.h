#pragma once
#include "engine/base/Delegate.h"
#include "engine/base/Enum.h"
#include "engine/base/EnumKey.h"
#include "engine/base/Error.h"
#include "engine/base/TypeName.h"

#include <any>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Boxed;

// Customisation point for boxing T. Every member is optional; what a specialisation leaves out keeps
// the default:
//   static constexpr bool k_ReferenceLike;   // none extracts as T{} (default: pointers, shared_ptr,
//                                            // std::function, Delegate, std::optional, std::string,
//                                            // std::vector)
//   static bool IsNone(const T&);           // this value boxes as none (default: null pointer, empty
//                                            // shared_ptr, std::function or Delegate)
//   static std::optional<T> ConvertFrom(const Boxed&);  // extraction from a box of another type
//                                                       // (e.g. Ref<Base> from a boxed Ref<Derived>)
//   using View = V; static V ToView(const T&);          // a common view other types can read through
//                                                       // Boxed::View<V>() (e.g. the engine object)
//   static std::string Name();              // type name for messages
template <class T> struct BoxTraits {};

namespace detail {

template <class T> struct IsDelegate : std::false_type {};
template <class S> struct IsDelegate<Delegate<S>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T> constexpr bool ReferenceLike() {
    if constexpr (requires { BoxTraits<T>::k_ReferenceLike; }) {
        return BoxTraits<T>::k_ReferenceLike;
    } else {
        return std::is_pointer_v<T> || IsSharedPtr<T>::value || IsStdFunction<T>::value ||
               IsDelegate<T>::value || IsOptional<T>::value || IsVector<T>::value ||
               std::is_same_v<T, std::string>;
    }
}

template <class T> bool IsNoneValue(const T& value) {
    if constexpr (requires { BoxTraits<T>::IsNone(value); }) {
        return BoxTraits<T>::IsNone(value);
    } else if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value || IsStdFunction<T>::value) {
        return value == nullptr;
    } else if constexpr (IsDelegate<T>::value) {
        return value.IsNull();
    } else {
        return false;
    }
}

template <class T> std::string BoxTypeName() {
    if constexpr (requires { BoxTraits<T>::Name(); }) {
        return std::string(BoxTraits<T>::Name());
    } else if constexpr (std::is_enum_v<T>) {
        return EnumType::Of<T>().qualifiedName();
    } else {
        return TypeName(typeid(T));
    }
}

template <class T> bool BoxEquals(const std::any& a, const std::any& b) {
    const T& x = *std::any_cast<T>(&a);
    const T& y = *std::any_cast<T>(&b);
    if constexpr (std::is_floating_point_v<T>) {
        return x == y || (std::isnan(x) && std::isnan(y));
    } else {
        return static_cast<bool>(x == y);
    }
}

template <class T> const EnumType* BoxEnumType() {
    if constexpr (std::is_enum_v<T>) {
        return &EnumType::Of<T>();
    } else {
        return nullptr;
    }
}

template <class T> std::int64_t BoxEnumValue(const std::any& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(*std::any_cast<T>(&value));
    } else {
        return 0;
    }
}

// What a box knows of its value's type.
struct BoxType {
    const std::type_info* type;
    std::string (*name)();
    bool (*equals)(const std::any&, const std::any&); // null when T has no ==
    const EnumType* (*enumType)();                    // null function result for non-enums
    std::int64_t (*enumValue)(const std::any&);
    const std::type_info* viewType;             // null when T has no view
    void (*toView)(const std::any&, void* out); // writes a V into *out
};

template <class T> void WriteView(const std::any& value, void* out) {
    if constexpr (requires { typename BoxTraits<T>::View; }) {
        using V = typename BoxTraits<T>::View;
        *static_cast<std::optional<V>*>(out) = BoxTraits<T>::ToView(*std::any_cast<T>(&value));
    }
}

template <class T> constexpr const std::type_info* ViewTypeOf() {
    if constexpr (requires { typename BoxTraits<T>::View; }) {
        return &typeid(typename BoxTraits<T>::View);
    } else {
        return nullptr;
    }
}

template <class T> constexpr bool BoxComparable() {
    if constexpr (IsVector<T>::value) {
        return BoxComparable<typename T::value_type>();
    } else {
        return std::equality_comparable<T>;
    }
}

template <class T> constexpr auto BoxEqualsFunction() -> bool (*)(const std::any&, const std::any&) {
    if constexpr (BoxComparable<T>()) {
        return &BoxEquals<T>;
    } else {
        return nullptr;
    }
}

template <class T>
inline const BoxType k_BoxTypeOf{
    &typeid(T),       &BoxTypeName<T>, BoxEqualsFunction<T>(), &BoxEnumType<T>,
    &BoxEnumValue<T>, ViewTypeOf<T>(), &WriteView<T>,
};

template <class T> struct BoxedStorage { using type = T; };
template <> struct BoxedStorage<const char*> { using type = std::string; };
template <> struct BoxedStorage<char*> { using type = std::string; };
template <> struct BoxedStorage<std::string_view> { using type = std::string; };

} // namespace detail

// A value that knows its exact type: the payload element of the event bus and the value of untyped
// variables and bundles. Extraction is by exact type: Get<long>() of a boxed int fails. A box holds
// none when default-made or made from a none reference (null pointer, empty shared_ptr/function/
// Delegate, empty optional); none extracts as T{} for reference-like types and fails with
// NullReferenceError for value types. A wrong type fails with InvalidCastError naming both types.
// Text literals box as std::string; an optional with a value boxes as its value.
class Boxed {
public:
    Boxed() noexcept = default;
    Boxed(std::nullptr_t) noexcept {}

    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Boxed> &&
             !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>) Boxed(T&& value) {
        using Stored = typename detail::BoxedStorage<std::decay_t<T>>::type;
        if constexpr (detail::IsOptional<Stored>::value) {
            if (value.has_value()) *this = Boxed(*std::forward<T>(value));
        } else if constexpr (std::is_same_v<Stored, std::string> && std::is_pointer_v<std::decay_t<T>>) {
            if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
                Store<std::string>(std::string(value));
            } else if (value != nullptr) {
                Store<std::string>(std::string(value));
            }
        } else {
            if (!detail::IsNoneValue<std::decay_t<T>>(value)) Store<Stored>(Stored(std::forward<T>(value)));
        }
    }

    // Boxes as T: Boxed::From<std::int64_t>(5) holds an int64.
    template <class T> static Boxed From(T value) { return Boxed(std::move(value)); }

    bool IsNone() const noexcept { return m_Type == nullptr; }
    bool HasValue() const noexcept { return m_Type != nullptr; }

    // True when the value is exactly a T.
    template <class T> bool Is() const noexcept {
        // The descriptor address settles the common case without comparing type names.
        return m_Type == &detail::k_BoxTypeOf<std::remove_cv_t<T>> ||
               (m_Type != nullptr && *m_Type->type == typeid(T));
    }

    // The value as T: exact type, or what BoxTraits<T>::ConvertFrom allows. See the class comment for none.
    template <class T> T Get() const {
        if constexpr (std::is_same_v<T, Boxed>) {
            return *this;
        }
        if (const T* exact = GetIf<T>()) return *exact;
        if constexpr (detail::IsOptional<T>::value) {
            if (IsNone()) return std::nullopt;
            return T(Get<typename T::value_type>());
        } else {
            if (IsNone()) {
                if constexpr (detail::ReferenceLike<T>()) {
                    return T{};
                } else {
                    throw NullReferenceError("Cannot unbox none as " + detail::BoxTypeName<T>());
                }
            }
            if constexpr (requires { BoxTraits<T>::ConvertFrom(*this); }) {
                if (std::optional<T> converted = BoxTraits<T>::ConvertFrom(*this))
                    return std::move(*converted);
            }
            throw CastError(detail::BoxTypeName<T>());
        }
    }

    // Non-throwing Get: none when the value cannot be extracted as T.
    template <class T> std::optional<T> TryGet() const {
        try {
            return Get<T>();
        } catch (const Error&) {
            return std::nullopt;
        }
    }

    // The stored value when it is exactly a T, else null.
    template <class T> const T* GetIf() const noexcept {
        return Is<T>() ? std::any_cast<T>(&m_Value) : nullptr;
    }

    // The stored value by reference; exact type only.
    template <class T> const T& GetRef() const {
        if (const T* exact = GetIf<T>()) return *exact;
        if (IsNone()) throw NullReferenceError("Cannot unbox none as " + detail::BoxTypeName<T>());
        throw CastError(detail::BoxTypeName<T>());
    }

    // The stored type's common view V (BoxTraits<Stored>::View), when it has one of that type.
    template <class V> std::optional<V> View() const {
        if (m_Type == nullptr || m_Type->viewType == nullptr || *m_Type->viewType != typeid(V))
            return std::nullopt;
        std::optional<V> view;
        m_Type->toView(m_Value, &view);
        return view;
    }

    // typeid(void) for none.
    const std::type_info& type() const noexcept { return m_Type ? *m_Type->type : typeid(void); }
    // The value type's name ("null" for none): its registered name, else its C++ name.
    std::string typeName() const { return m_Type ? m_Type->name() : std::string("null"); }

    // The enum type of a boxed enum value, else null.
    const EnumType* enumType() const { return m_Type ? m_Type->enumType() : nullptr; }
    // A boxed enum value as a key; empty for anything else.
    EnumKey AsEnumKey() const {
        const EnumType* enumType = this->enumType();
        return enumType ? EnumKey(*enumType, m_Type->enumValue(m_Value)) : EnumKey();
    }

    // Equal when both are none, or both hold the same type and the values compare equal (floats: ==, or
    // both NaN). Values of types without == are never equal.
    friend bool operator==(const Boxed& a, const Boxed& b) {
        if (a.m_Type == nullptr || b.m_Type == nullptr) return a.m_Type == b.m_Type;
        if (*a.m_Type->type != *b.m_Type->type || a.m_Type->equals == nullptr) return false;
        return a.m_Type->equals(a.m_Value, b.m_Value);
    }

private:
    template <class Stored> void Store(Stored&& value) {
        m_Value.template emplace<std::remove_cvref_t<Stored>>(std::forward<Stored>(value));
        m_Type = &detail::k_BoxTypeOf<std::remove_cvref_t<Stored>>;
    }

    InvalidCastError CastError(const std::string& target) const {
        return InvalidCastError("Unable to cast object of type '" + typeName() + "' to type '" + target +
                                "'");
    }

    std::any m_Value;
    const detail::BoxType* m_Type = nullptr;
};

} // namespace engine
