/*
 * Keeps one TypeInfo for each C++ type and finds it again by type or by name. The map by type owns
 * the entries; the name map and the ordered list only point into it. Registration runs Begin, then
 * Finish, which builds the layout and publishes the name.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/base/Error.h"

namespace engine {

// Never destroyed: entries stay valid to the very end of the process, and taking every type apart at
// exit (a few percent of a headless start's instructions) is work nobody waits for.
TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry& registry = *new TypeRegistry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto it = m_ByName.find(std::string(name));
    return it == m_ByName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto it = m_ByType.find(type);
    return it == m_ByType.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::Begin(std::type_index type, std::string name, TypeKind kind) {
    auto info = std::make_unique<TypeInfo>(type, std::move(name), kind);
    auto& ref = *info;
    // The TypeInfo lives on the heap, so the returned reference survives later growth of the map.
    m_ByType.emplace(type, std::move(info));
    return ref;
}

void TypeRegistry::Finish(TypeInfo& info) {
    info.BuildLayout();
    const auto [it, inserted] = m_ByName.emplace(info.name(), &info);
    // emplace leaves an existing entry alone, so a name that already leads to this same type
    // passes and only a different type throws.
    if (!inserted && it->second != &info) {
        throw InvalidOperationError("Two types register under the name '" + info.name() + "'");
    }
    m_Order.push_back(&info);
}

void TypeRegistry::AddAlias(const TypeInfo& info, std::string alias) {
    const auto [it, inserted] = m_ByName.emplace(std::move(alias), &info);
    if (!inserted && it->second != &info) {
        throw InvalidOperationError("Two types register under the name '" + it->first + "'");
    }
}

void TypeRegistry::Rename(TypeInfo& info, std::string name) {
    // Claiming the new name comes first: a clash throws while the type still has its old name.
    AddAlias(info, name);
    info.m_Name = std::move(name);
    info.m_NameChosen = true;
}

void detail::RefuseDefaultTypeName(const std::string& name) {
    throw InvalidOperationError("Type '" + name +
                                "' is named after its C++ name already: leave its t.Name out");
}

} // namespace engine
