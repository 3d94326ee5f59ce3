#pragma once
#include "engine/assets/TypeInfo.h"
#include "engine/base/TypeIndexMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Every type content can name, by its qualified name and by its C++ type. Types register at
// start-up on the main thread (Register<T>() or a module's Register<Module>Types()); lookups
// are read-only afterwards. Entries live for the whole run, so TypeInfo pointers stay valid.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
    // Every registered type, in registration order.
    const std::vector<const TypeInfo*>& types() const { return m_Order; }

    // Registration steps used by Register<T>(): the entry exists (found by C++ type) from Begin
    // on, so self- and mutually-recursive types register; names become visible at Finish.
    TypeInfo& Begin(std::type_index type, std::string name, TypeKind kind);
    void Finish(TypeInfo& info);
    // An extra name under which content may name a registered type.
    void AddAlias(const TypeInfo& info, std::string alias);
    // Gives a type registered under its default name the name chosen for it; the default name
    // stays as an alias.
    void Rename(TypeInfo& info, std::string name);

private:
    TypeIndexMap<std::unique_ptr<TypeInfo>> m_ByType;
    std::unordered_map<std::string, const TypeInfo*> m_ByName;
    std::vector<const TypeInfo*> m_Order;
};

namespace detail {
// Throws: a type named by its Reflect after its own C++ name.
[[noreturn]] void RefuseDefaultTypeName(const std::string& name);
} // namespace detail

} // namespace engine
