#pragma once
#include "engine/runtime/Random.h"

#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

// Reads with a default, insert-or-replace writes and a random value, over std::map, std::unordered_map
// and the serialized dictionaries (anything with find/end and either insert_or_assign or Set).
class DictionaryExtensions {
    template <class D> using Mapped = std::remove_cvref_t<decltype(std::declval<const D&>().begin()->second)>;

public:
    template <class D, class K, class V>
    static Mapped<D> Get(const D& dictionary, const K& key, const V& defaultValue) {
        const auto it = dictionary.find(key);
        if (it == dictionary.end()) return defaultValue;
        return it->second;
    }

    template <class D, class K, class V> static void Set(D& dictionary, const K& key, V&& value) {
        if constexpr (requires { dictionary.insert_or_assign(key, std::forward<V>(value)); })
            dictionary.insert_or_assign(key, std::forward<V>(value));
        else
            dictionary.Set(key, std::forward<V>(value));
    }

    // False with the default value for a missing or empty dictionary; else true with the value of an
    // entry drawn uniformly by its place in the dictionary's enumeration order.
    template <class D> static bool TryGetRandom(const D* dictionary, Mapped<D>& value) {
        value = Mapped<D>{};
        if (dictionary == nullptr || dictionary->size() == 0) return false;
        const int32_t index = engine::Random::Range(0, static_cast<int32_t>(dictionary->size()));
        value = std::next(dictionary->begin(), index)->second;
        return true;
    }
    template <class D> static bool TryGetRandom(const D& dictionary, Mapped<D>& value) {
        return TryGetRandom(&dictionary, value);
    }
};
