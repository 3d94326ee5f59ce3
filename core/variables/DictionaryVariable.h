#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "core/variables/CollectionVariable.h"

#include <memory>
#include <utility>

// A dictionary variable over a serialisable dictionary, held by reference. Every operation works on a
// runtime dictionary made lazily as a copy of the editor one; entry events are raised after the change
// and only when they have handlers.
template <class TKey, class TValue>
class DictionaryVariable
    : public CollectionVariable<
          std::shared_ptr<Tessarine::SerializedDataStructure::SerializedDictionary<TKey, TValue>>,
          std::pair<TKey, TValue>> {
public:
    using Dictionary = Tessarine::SerializedDataStructure::SerializedDictionary<TKey, TValue>;
    using Shared = std::shared_ptr<Dictionary>;
    using Pair = std::pair<TKey, TValue>;
    using Base = CollectionVariable<Shared, Pair>;
    using const_iterator = typename Dictionary::Dictionary::const_iterator;

    engine::Event<Pair>& onItemAdded() override { return m_OnItemAdded; }
    engine::Event<Pair>& onItemRemoved() override { return m_OnItemRemoved; }
    engine::Event<>& onItemCleared() override { return m_OnItemCleared; }
    int count() const override { return Entries().Count(); }

    Shared value() const override {
        if (!this->m_RuntimeValue) {
            this->m_RuntimeValue = CopyOfInitial();
        }
        return this->m_RuntimeValue;
    }
    void value(Shared v) override { Base::value(std::move(v)); }
    void OnBeforeSerialize() override {
        if (this->m_InitialValue) {
            this->m_RuntimeValue = CopyOfInitial();
        }
    }
    void OnAfterDeserialize() override {}

    // The pairs in the dictionary's order (GetEnumerator).
    virtual const_iterator begin() const { return Entries().begin(); }
    virtual const_iterator end() const { return Entries().end(); }
    virtual void Add(const TKey& key, TValue value) { Add(Pair(key, std::move(value))); }
    // A present key is the dictionary's ArgumentError; nothing is added and nothing raised.
    virtual void Add(const Pair& pair) {
        Entries().Add(pair);
        if (m_OnItemAdded.HasHandlers()) m_OnItemAdded.Invoke(pair);
    }
    virtual void Clear() {
        Entries().Clear();
        if (m_OnItemCleared.HasHandlers()) m_OnItemCleared.Invoke();
    }
    virtual bool Contains(const Pair& pair) const { return Entries().Contains(pair); }
    virtual bool ContainsKey(const TKey& key) const { return Entries().ContainsKey(key); }
    virtual bool Remove(const TKey& key) {
        TValue stored{};
        Entries().TryGetValue(key, stored);
        return Remove(Pair(key, std::move(stored)));
    }
    // Removes the key whatever its value, and reports the pair received.
    virtual bool Remove(const Pair& pair) {
        if (!Entries().Remove(pair.first)) {
            return false;
        }
        if (m_OnItemRemoved.HasHandlers()) m_OnItemRemoved.Invoke(pair);
        return true;
    }
    virtual bool TryGetValue(const TKey& key, TValue& value) const {
        return Entries().TryGetValue(key, value);
    }
    virtual TValue Get(const TKey& key) const { return Item(key); }
    virtual void Set(const TKey& key, TValue value) { Item(key, std::move(value)); }
    // A missing key gives TValue's default, no error.
    virtual TValue Item(const TKey& key) const {
        TValue stored{};
        Entries().TryGetValue(key, stored);
        return stored;
    }
    // Overwriting a present key raises nothing; a new key goes through Add and raises onItemAdded.
    virtual void Item(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            Entries().Item(key, std::move(value));
        } else {
            Add(key, std::move(value));
        }
    }

    // The inner dictionary of the runtime one.
    operator typename Dictionary::Dictionary &() const { return Entries().dictionary(); }

    static void Reflect(engine::TypeBuilder<DictionaryVariable>& t) { t.template Base<Base>(); }

protected:
    Dictionary& Entries() const { return *value(); }

private:
    Shared CopyOfInitial() const {
        return this->m_InitialValue ? std::make_shared<Dictionary>(this->m_InitialValue->dictionary())
                                    : std::make_shared<Dictionary>();
    }

    engine::Event<Pair> m_OnItemAdded;
    engine::Event<Pair> m_OnItemRemoved;
    engine::Event<> m_OnItemCleared;
};
