#pragma once
#include "core/variables/Variable.h"
#include "engine/base/Event.h"

// The common base of list and dictionary variables: the item events and the count, which each family
// provides.
template <class GenericCollection, class T> class CollectionVariable : public Variable<GenericCollection> {
public:
    virtual engine::Event<T>& onItemAdded() = 0;
    virtual engine::Event<T>& onItemRemoved() = 0;
    virtual engine::Event<>& onItemCleared() = 0;
    virtual int count() const = 0;

    static void Reflect(engine::TypeBuilder<CollectionVariable>& t) {
        t.template Base<Variable<GenericCollection>>();
    }

protected:
    CollectionVariable() = default;
};
