/*
 * Keeps the elements in a fixed vector and moves a front index and a count instead of the
 * elements. Both ends wrap round by modulo, so pushing and popping at either end takes constant
 * time.
 */
#pragma once
#include "engine/base/Error.h"

#include <cstddef>
#include <vector>

// A double-ended buffer of fixed capacity, indexed from the front; it never allocates after it is made.
template <class T> class RingBuffer {
public:
    // Capacity 0 is full and empty at once, so pushes, pops and indexing throw before reaching a
    // modulo by zero.
    RingBuffer() = default;
    explicit RingBuffer(std::size_t capacity) : m_Slots(capacity) {}

    std::size_t capacity() const noexcept { return m_Slots.size(); }
    std::size_t size() const noexcept { return m_Size; }
    bool empty() const noexcept { return m_Size == 0; }

    // Throws InvalidOperationError when full.
    void PushBack(T value) {
        CheckRoom();
        m_Slots[Slot(m_Size)] = std::move(value);
        ++m_Size;
    }
    void PushFront(T value) {
        CheckRoom();
        // Capacity is added before subtracting because the index is unsigned: at capacity 5, front
        // 0 becomes 4.
        m_Front = (m_Front + capacity() - 1) % capacity();
        m_Slots[m_Front] = std::move(value);
        ++m_Size;
    }
    // Throws InvalidOperationError when empty.
    T PopBack() {
        CheckNotEmpty();
        // Decremented first, so that Slot(m_Size) is the last element: front 4, capacity 5 and
        // size 3 give slot (4 + 2) % 5 = 1.
        --m_Size;
        return std::move(m_Slots[Slot(m_Size)]);
    }
    T PopFront() {
        CheckNotEmpty();
        T value = std::move(m_Slots[m_Front]);
        m_Front = (m_Front + 1) % capacity();
        --m_Size;
        return value;
    }
    // Throws IndexOutOfRangeError outside [0, size).
    T& operator[](std::size_t index) {
        if (index >= m_Size) {
            throw engine::IndexOutOfRangeError("Index was outside the bounds of the buffer.");
        }
        return m_Slots[Slot(index)];
    }
    const T& operator[](std::size_t index) const { return const_cast<RingBuffer&>(*this)[index]; }

private:
    std::size_t Slot(std::size_t index) const noexcept { return (m_Front + index) % capacity(); }
    void CheckRoom() const {
        if (m_Size == capacity()) {
            throw engine::InvalidOperationError("The buffer is full");
        }
    }
    void CheckNotEmpty() const {
        if (m_Size == 0) {
            throw engine::InvalidOperationError("The buffer is empty");
        }
    }

    std::vector<T> m_Slots;
    std::size_t m_Front = 0;
    std::size_t m_Size = 0;
};
