#pragma once
#include <cmath>
#include <concepts>
#include <type_traits>

namespace core {

// The default equality of the variables, collections and serialized tables, per value type. A type
// can set its own by specialising this; the primary covers floats (== or both NaN), types with ==
// and, for anything else, identity of the two objects.
template <class T>
struct DefaultEqualityTraits {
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

template <class T>
bool DefaultEquals(const T& a, const T& b) {
    return DefaultEqualityTraits<T>::Equals(a, b);
}

} // namespace core
