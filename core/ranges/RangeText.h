#pragma once
#include "engine/base/NumberText.h"

#include <string>

namespace RangeText {

// The default text form of a range end: numbers as "{0}" prints them, other types by ToString.
template <class T> std::string Of(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return engine::ToText(value);
    }
}

} // namespace RangeText
