/*
 * Walks a shared vector and yields only the items its predicate accepts. Iterators hold an index
 * and a pointer back to the sequence, and settle on an accepted item when made and after every
 * step, so dereferencing needs no test. They are usable only while the sequence object lives.
 */
#pragma once
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace core {

// A lazy filter over a shared list: evaluated while it is enumerated, so it sees the list's content of
// that moment. It keeps the list alive.
template <class T> class FilteredSequence {
public:
    using Predicate = std::function<bool(const T&)>;

    FilteredSequence(std::shared_ptr<const std::vector<T>> items, Predicate predicate)
        : m_Items(std::move(items)), m_Predicate(std::move(predicate)) {}

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        iterator(const FilteredSequence* owner, std::size_t index) : m_Owner(owner), m_Index(index) {
            Skip();
        }
        reference operator*() const { return (*m_Owner->m_Items)[m_Index]; }
        pointer operator->() const { return &**this; }
        iterator& operator++() {
            ++m_Index;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator copy = *this;
            ++*this;
            return copy;
        }
        // Compares the position only, so both iterators must come from the same sequence.
        bool operator==(const iterator& other) const { return m_Index == other.m_Index; }

    private:
        // Stops at the next accepted item or at the list's size, where end() stands. For the items
        // 1, 2, 3, 4 and a predicate for even numbers, begin() rests at index 1, then 3, then 4.
        void Skip() {
            const auto& items = *m_Owner->m_Items;
            while (m_Index < items.size() && !m_Owner->m_Predicate(items[m_Index]))
                ++m_Index;
        }
        const FilteredSequence* m_Owner = nullptr;
        std::size_t m_Index = 0;
    };

    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, m_Items->size()); }
    std::vector<T> ToList() const { return std::vector<T>(begin(), end()); }

private:
    std::shared_ptr<const std::vector<T>> m_Items;
    Predicate m_Predicate;
};

} // namespace core
