/*
 * Finds the display name of a C++ type by trying three sources in turn: a table of registered
 * names, a fixed list of scalar types, and the ABI demangler. Registration writes the same
 * mutex-guarded table that lookups read first, so a registered name wins over the other two
 * sources. Nothing found by the later steps is stored, so an unregistered type goes through them
 * at every call.
 */
#include "engine/base/TypeName.h"
#include "engine/base/TypeIndexMap.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct NameTable {
    std::mutex mutex;
    TypeIndexMap<std::string> names;
};

// Never destroyed, as the type registry: names stay readable to the end, and nobody waits at exit for
// the table to be taken apart.
NameTable& Table() {
    static NameTable& table = *new NameTable;
    return table;
}

// Returns null when nothing matches, which sends the caller on to the demangler.
const char* BuiltinName(const std::type_info& type) {
    if (type == typeid(bool)) return "bool";
    if (type == typeid(char)) return "char";
    if (type == typeid(std::int8_t)) return "int8";
    if (type == typeid(std::uint8_t)) return "uint8";
    if (type == typeid(std::int16_t)) return "int16";
    if (type == typeid(std::uint16_t)) return "uint16";
    if (type == typeid(std::int32_t)) return "int32";
    if (type == typeid(std::uint32_t)) return "uint32";
    if (type == typeid(std::int64_t)) return "int64";
    if (type == typeid(std::uint64_t)) return "uint64";
    if (type == typeid(float)) return "float";
    if (type == typeid(double)) return "double";
    if (type == typeid(std::string)) return "string";
    return nullptr;
}

} // namespace

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName(const std::type_info& type) {
    {
        NameTable& table = Table();
        const std::lock_guard lock(table.mutex);
        // The name is copied while the lock is held, because a registration on another thread may
        // replace the string.
        if (const auto it = table.names.find(type); it != table.names.end()) {
            return it->second;
        }
    }
    if (const char* builtin = BuiltinName(type)) {
        return builtin;
    }
    return DemangledTypeName(type);
}

void RegisterTypeName(const std::type_info& type, std::string_view name) {
    NameTable& table = Table();
    const std::lock_guard lock(table.mutex);
    table.names[type] = std::string(name);
}

} // namespace engine
