/*
 * Implements a list asset whose methods reach the vector through Items() or value(); value() is
 * where a missing runtime list comes into being. Adding and removing change the vector first and
 * then go through Raise. Searches use either FindEqual or a caller's predicate, and indexed access
 * passes CheckIndex. Where hands the shared list to a FilteredSequence instead of copying it.
 */
#pragma once
#include "core/serialization/SharedListCodec.h"
#include "core/variables/CollectionVariable.h"
#include "core/variables/FilteredSequence.h"
#include "engine/base/Error.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A list held by reference, as the list variables share it: none, or one list object.
template <class T> using SharedList = std::shared_ptr<std::vector<T>>;

// A list variable. Every operation works on a runtime list made lazily, on first use, as a shallow
// copy of the editor list, so what the game adds or removes never changes the editor data. Item events
// are raised after the list has changed and only when they have handlers.
template <class T> class ListVariable : public CollectionVariable<SharedList<T>, T> {
public:
    using List = SharedList<T>;
    using Predicate = std::function<bool(const T&)>;
    using const_iterator = typename std::vector<T>::const_iterator;

    engine::Event<T>& onItemAdded() override { return m_OnItemAdded; }
    engine::Event<T>& onItemRemoved() override { return m_OnItemRemoved; }
    engine::Event<>& onItemCleared() override { return m_OnItemCleared; }
    int count() const override { return static_cast<int>(Items().size()); }

    // Never gives null, and even a plain read such as count() makes the list. The caller gets the
    // list object itself, so changes made through it raise no event.
    List value() const override {
        if (!this->m_RuntimeValue) {
            this->m_RuntimeValue = CopyOfInitial();
        }
        return this->m_RuntimeValue;
    }
    // Declared again because overriding the getter alone would hide the inherited setter of the
    // same name.
    void value(List v) override { CollectionVariable<List, T>::value(std::move(v)); }
    // With an editor list present, the runtime list is replaced by a fresh copy, without an event:
    // editor 1, 2 and runtime 1, 2, 3 leave runtime 1, 2. Without an editor list the runtime list
    // stays.
    void OnBeforeSerialize() override {
        if (this->m_InitialValue) {
            this->m_RuntimeValue = CopyOfInitial();
        }
    }
    // Empty, so loading does not put the editor list itself into the runtime value.
    void OnAfterDeserialize() override {}

    // Adding or removing items while iterating can invalidate these iterators, as with any vector.
    virtual const_iterator begin() const { return Items().begin(); }
    virtual const_iterator end() const { return Items().end(); }
    // The item is a copy of its own, so it stays valid for the handlers even if one of them
    // changes the list.
    virtual void Add(T item) {
        Items().push_back(item);
        Raise(m_OnItemAdded, item);
    }
    // Goes through the virtual Add, so an event is raised per item and an override of Add takes
    // effect.
    template <class Range> void AddRange(const Range& items) {
        for (const T& item : items)
            Add(item);
    }
    // The explicit template argument selects the template above; a plain AddRange(items) would
    // pick this overload again and recurse without end.
    virtual void AddRange(const std::vector<T>& items) { AddRange<std::vector<T>>(items); }
    // Removes the first equal item and reports the argument.
    virtual bool Remove(const T& item) {
        std::vector<T>& items = Items();
        const auto found = FindEqual(items, item);
        if (found == items.end()) {
            return false;
        }
        items.erase(found);
        Raise(m_OnItemRemoved, item);
        return true;
    }
    // An index outside the list does nothing.
    virtual void RemoveAt(int index) {
        std::vector<T>& items = Items();
        if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
            return;
        }
        // Copied before the erase, which destroys the element that the handlers are told about.
        T item = items[static_cast<std::size_t>(index)];
        items.erase(items.begin() + index);
        Raise(m_OnItemRemoved, item);
    }
    // Raised even when the list was already empty.
    virtual void Clear() {
        // Only the cleared event follows; no removed event goes out for the single items.
        Items().clear();
        if (m_OnItemCleared.HasHandlers()) m_OnItemCleared.Invoke();
    }
    virtual bool Contains(const T& item) const { return FindEqual(Items(), item) != Items().end(); }
    // Gives the first equal item's index, or -1: in the list 4, 9 the value 9 gives 1 and 3 gives
    // -1.
    virtual int IndexOf(const T& item) const {
        const auto found = FindEqual(Items(), item);
        return found == Items().end() ? -1 : static_cast<int>(found - Items().begin());
    }
    virtual T FirstOrDefault(const Predicate& predicate) const { return Find(predicate); }
    // A miss gives T{}, which looks the same as a match that holds the default value.
    virtual T Find(const Predicate& predicate) const {
        const auto found = std::find_if(Items().begin(), Items().end(), predicate);
        return found == Items().end() ? T{} : *found;
    }
    virtual T FindLast(const Predicate& predicate) const {
        const auto found = std::find_if(Items().rbegin(), Items().rend(), predicate);
        return found == Items().rend() ? T{} : *found;
    }
    // The sequence keeps the list object held now; if the variable is later given another list, it
    // still walks the old one.
    virtual core::FilteredSequence<T> Where(Predicate predicate) const {
        return core::FilteredSequence<T>(value(), std::move(predicate));
    }
    virtual std::vector<T> GetItemsAlloc() const { return Items(); }
    // An index outside the list is ArgumentOutOfRangeError.
    virtual T Item(int index) const { return Items()[CheckIndex(index)]; }
    // Replacing an item raises no event.
    virtual void Item(int index, T item) { Items()[CheckIndex(index)] = std::move(item); }

    operator List() const { return value(); }

    static void Reflect(engine::TypeBuilder<ListVariable>& t) {
        t.template Base<CollectionVariable<List, T>>();
    }

protected:
    ListVariable() = default;

private:
    // Const methods get a changeable vector here, since the variable's constness does not extend
    // to what the shared pointer points at.
    std::vector<T>& Items() const { return *value(); }
    List CopyOfInitial() const {
        return this->m_InitialValue ? std::make_shared<std::vector<T>>(*this->m_InitialValue)
                                    : std::make_shared<std::vector<T>>();
    }
    static auto FindEqual(const std::vector<T>& items, const T& item) {
        return std::find_if(items.begin(), items.end(),
                            [&](const T& x) { return core::DefaultEquals(x, item); });
    }
    static auto FindEqual(std::vector<T>& items, const T& item) {
        return std::find_if(items.begin(), items.end(),
                            [&](const T& x) { return core::DefaultEquals(x, item); });
    }
    // With three items, 0 to 2 pass, while -1 and 3 throw.
    std::size_t CheckIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= Items().size()) {
            throw engine::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        }
        return static_cast<std::size_t>(index);
    }
    static void Raise(engine::Event<T>& event, const T& item) {
        if (event.HasHandlers()) event.Invoke(item);
    }

    engine::Event<T> m_OnItemAdded;
    engine::Event<T> m_OnItemRemoved;
    engine::Event<> m_OnItemCleared;
};
