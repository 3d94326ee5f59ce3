#pragma once
#include "core/runtime/LinkedContainer.h"

namespace Tessarine::DataStructure {

// A first-in-first-out queue that never fails on empty: Peek and Dequeue log the error and give T's
// default. Enumeration runs from the front to the back.
template <class T> class Queue : public detail::LinkedContainer<T> {
public:
    void Enqueue(const T& item) { this->Append(item); }
    T Peek() const { return this->PeekFirst(); }
    T Dequeue() {
        T front = Peek();
        this->RemoveFirst();
        return front;
    }
};

} // namespace Tessarine::DataStructure
