#pragma once
#include "engine/base/Error.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Tessarine::SerializedDataStructure {

template <class K>
concept HashableKey = requires(const K& key) {
    { std::hash<K>{}(key) } -> std::convertible_to<std::size_t>;
};

// A dictionary that enumerates its keys in the order they were first added; overwriting a value keeps
// the key's place, and a key added after a removal goes to the end. Keys with std::hash are indexed;
// others are found by a linear search with ==.
template <class K, class V> class OrderedDictionary {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(const OrderedDictionary& other) { CopyFrom(other); }
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    std::size_t size() const noexcept { return m_Items.size(); }
    bool empty() const noexcept { return m_Items.empty(); }
    iterator begin() noexcept { return m_Items.begin(); }
    iterator end() noexcept { return m_Items.end(); }
    const_iterator begin() const noexcept { return m_Items.begin(); }
    const_iterator end() const noexcept { return m_Items.end(); }

    iterator find(const K& key) {
        if constexpr (HashableKey<K>) {
            const auto found = m_Index.find(key);
            return found == m_Index.end() ? m_Items.end() : found->second;
        } else {
            for (auto it = m_Items.begin(); it != m_Items.end(); ++it) {
                if (it->first == key) return it;
            }
            return m_Items.end();
        }
    }
    const_iterator find(const K& key) const { return const_cast<OrderedDictionary*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != end(); }

    // Adds the pair; false (and no change) when the key is present.
    bool TryAdd(const K& key, V value) {
        if (contains(key)) return false;
        m_Items.emplace_back(key, std::move(value));
        Index(std::prev(m_Items.end()));
        return true;
    }
    // Sets the key's value, adding the key at the end when it is missing.
    void Set(const K& key, V value) {
        const auto found = find(key);
        if (found != end()) {
            found->second = std::move(value);
        } else {
            TryAdd(key, std::move(value));
        }
    }
    bool Erase(const K& key) {
        const auto found = find(key);
        if (found == end()) return false;
        if constexpr (HashableKey<K>) m_Index.erase(found->first);
        m_Items.erase(found);
        return true;
    }
    void Clear() noexcept {
        m_Items.clear();
        if constexpr (HashableKey<K>) m_Index.clear();
    }

private:
    void Index(iterator it) {
        if constexpr (HashableKey<K>) m_Index.emplace(it->first, it);
    }
    void CopyFrom(const OrderedDictionary& other) {
        for (const value_type& pair : other.m_Items)
            TryAdd(pair.first, pair.second);
    }

    struct NoIndex {};
    std::list<value_type> m_Items;
    [[no_unique_address]] std::conditional_t<HashableKey<K>, std::unordered_map<K, iterator>, NoIndex>
        m_Index;
};

// A live view of the keys (N = 0) or the values (N = 1) of a dictionary, in its order.
template <class Dictionary, int N> class PairElementView {
public:
    using base_iterator = typename Dictionary::const_iterator;
    using element_type = std::remove_cvref_t<decltype(std::get<N>(*std::declval<base_iterator>()))>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = element_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        iterator() = default;
        explicit iterator(base_iterator at) : m_At(at) {}
        reference operator*() const { return std::get<N>(*m_At); }
        pointer operator->() const { return &**this; }
        iterator& operator++() {
            ++m_At;
            return *this;
        }
        iterator operator++(int) {
            iterator copy = *this;
            ++m_At;
            return copy;
        }
        bool operator==(const iterator& other) const { return m_At == other.m_At; }

    private:
        base_iterator m_At{};
    };

    explicit PairElementView(const Dictionary& dictionary) : m_Dictionary(&dictionary) {}
    iterator begin() const { return iterator(m_Dictionary->begin()); }
    iterator end() const { return iterator(m_Dictionary->end()); }
    std::size_t size() const { return m_Dictionary->size(); }

private:
    const Dictionary* m_Dictionary;
};

} // namespace Tessarine::SerializedDataStructure
