#pragma once
#include "engine/assets/TypeInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reaches members of reflected objects by name at run time.
class ReflectionExtensions {
public:
    // Instance, static, public and non-public members.
    static constexpr int BINDING_FLAGS = 60;

    using TypePredicate = std::function<bool(const engine::TypeInfo&)>;

    // Every registered type, in registration order, whose namespace is exactly `ns` (none: the global
    // namespace) and that the predicate (when given) accepts.
    static std::vector<const engine::TypeInfo*> GetAllTypesInNamespace(const std::optional<std::string>& ns,
                                                                       const TypePredicate& predicate = {});

    // The namespace part of a qualified type name ("A::B" of "A::B::C<D::E>"), or none.
    static std::optional<std::string> NamespaceOf(std::string_view qualifiedName);
};
