#pragma once
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Readable name of a C++ type for messages: a name registered at run time (the type registry
// registers the qualified content names), else a short name for the common scalars, else the
// demangled C++ name.
std::string TypeName(const std::type_info& type);

template <class T> std::string TypeName() {
    return TypeName(typeid(T));
}

// Registers (or replaces) the display name of a type. Thread-safe; meant for start-up.
void RegisterTypeName(const std::type_info& type, std::string_view name);

// The demangled C++ name, ignoring registered names.
std::string DemangledTypeName(const std::type_info& type);

} // namespace engine
