#pragma once
#include "engine/math/Vector3.h"

#include <cmath>
#include <concepts>
#include <type_traits>

namespace core {

// The default equality of the variables, collections and serialized tables, per value type. A type
// can set its own by specialising this; the primary covers floats (== or both NaN), types with ==
// and, for anything else, identity of the two objects.
template <class T> struct DefaultEqualityTraits {
    static bool Equals(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else if constexpr (std::equality_comparable<T>) {
            return static_cast<bool>(a == b);
        } else {
            return &a == &b;
        }
    }
};

// Vectors compare each component with ==, so a NaN component never equals (unlike Vector3's own ==).
template <> struct DefaultEqualityTraits<engine::Vector3> {
    static bool Equals(const engine::Vector3& a, const engine::Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

template <class T> bool DefaultEquals(const T& a, const T& b) {
    return DefaultEqualityTraits<T>::Equals(a, b);
}

} // namespace core
