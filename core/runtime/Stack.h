#pragma once
#include "core/runtime/LinkedContainer.h"

namespace Tessarine::DataStructure {

// A last-in-first-out stack that never fails on empty: Peek and Pop log the error and give T's default.
// Enumeration runs from the bottom (oldest push) to the top.
template <class T> class Stack : public detail::LinkedContainer<T> {
public:
    void Push(const T& item) { this->Append(item); }
    T Peek() const { return this->PeekLast(); }
    T Pop() {
        T top = Peek();
        this->RemoveLast();
        return top;
    }
};

} // namespace Tessarine::DataStructure
