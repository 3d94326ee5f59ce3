#include "core/helpers/ReflectionExtensions.h"

#include "engine/assets/TypeRegistry.h"

std::optional<std::string> ReflectionExtensions::NamespaceOf(std::string_view qualifiedName) {
    int depth = 0;
    std::size_t lastSeparator = std::string_view::npos;
    for (std::size_t i = 0; i + 1 < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && qualifiedName[i + 1] == ':') {
            lastSeparator = i;
            ++i;
        }
    }
    if (lastSeparator == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(qualifiedName.substr(0, lastSeparator));
}

std::vector<const engine::TypeInfo*> ReflectionExtensions::GetAllTypesInNamespace(
    const std::optional<std::string>& ns, const TypePredicate& predicate) {
    std::vector<const engine::TypeInfo*> result;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().types()) {
        if (NamespaceOf(type->name()) != ns) {
            continue;
        }
        if (!predicate || predicate(*type)) {
            result.push_back(type);
        }
    }
    return result;
}
