#pragma once
// Maps keyed by C++ type for tables of many types (the type registry, the type names). A
// std::type_index hashes the type's mangled name at every call, and an unordered_map with that hash
// hashes again each key it walks past in a bucket and every key when it grows; these keys carry
// their hash, computed once.
#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

struct HashedTypeIndex {
    HashedTypeIndex(std::type_index of) noexcept : hash(of.hash_code()), type(of) {}
    HashedTypeIndex(const std::type_info& of) noexcept : HashedTypeIndex(std::type_index(of)) {}

    friend bool operator==(const HashedTypeIndex& a, const HashedTypeIndex& b) noexcept {
        return a.hash == b.hash && a.type == b.type;
    }

    std::size_t hash;
    std::type_index type;
};

struct HashedTypeIndexHash {
    std::size_t operator()(const HashedTypeIndex& key) const noexcept { return key.hash; }
};

template <class Value> using TypeIndexMap = std::unordered_map<HashedTypeIndex, Value, HashedTypeIndexHash>;

} // namespace engine
