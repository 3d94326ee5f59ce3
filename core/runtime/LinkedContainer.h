#pragma once
#include "core/helpers/DefaultEquality.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <list>
#include <span>
#include <string>
#include <vector>

namespace Tessarine::DataStructure::detail {

// The shared body of Stack and Queue: a doubly linked list whose empty reads and removals are logged
// and answered with T's default instead of failing the caller.
template <class T> class LinkedContainer {
public:
    using const_iterator = typename std::list<T>::const_iterator;

    virtual ~LinkedContainer() = default;

    virtual const_iterator begin() const noexcept { return linkedList.begin(); }
    virtual const_iterator end() const noexcept { return linkedList.end(); }
    virtual int Count() const noexcept { return static_cast<int>(linkedList.size()); }

    void Clear() noexcept { linkedList.clear(); }
    // By the default equality of the variables: two NaN floats are equal, vectors compare per component.
    bool Contains(const T& item) const {
        for (const T& value : linkedList) {
            if (core::DefaultEquals(value, item)) {
                return true;
            }
        }
        return false;
    }

    // Copies the items in enumeration order into array from arrayIndex on, with the bounds checks of a
    // list copy.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
            throw engine::ArgumentOutOfRangeError("Index was out of range. (Parameter 'arrayIndex')");
        }
        if (array.size() - static_cast<std::size_t>(arrayIndex) < linkedList.size()) {
            throw engine::ArgumentError("Insufficient space in the target location to copy the information.");
        }
        std::size_t index = static_cast<std::size_t>(arrayIndex);
        for (const T& value : linkedList) {
            array[index++] = value;
        }
    }

    std::vector<T> ToArray() const { return std::vector<T>(linkedList.begin(), linkedList.end()); }

protected:
    T PeekFirst() const {
        return Guarded([this] { return FirstOrThrow(); });
    }
    T PeekLast() const {
        return Guarded([this] { return LastOrThrow(); });
    }
    void Append(const T& item) { linkedList.push_back(item); }

    void RemoveFirst() {
        Guarded([this] {
            ThrowIfEmpty();
            linkedList.pop_front();
            return T{};
        });
    }
    void RemoveLast() {
        Guarded([this] {
            ThrowIfEmpty();
            linkedList.pop_back();
            return T{};
        });
    }

private:
    void ThrowIfEmpty() const {
        if (linkedList.empty()) {
            throw engine::InvalidOperationError("The LinkedList is empty.");
        }
    }
    const T& FirstOrThrow() const {
        ThrowIfEmpty();
        return linkedList.front();
    }
    const T& LastOrThrow() const {
        ThrowIfEmpty();
        return linkedList.back();
    }

    template <class F> static T Guarded(F&& read) {
        try {
            return read();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            return T{};
        }
    }

    std::list<T> linkedList;
};

} // namespace Tessarine::DataStructure::detail
