#pragma once
#include "core/helpers/DefaultEquality.h"
#include "core/serialization/OrderedDictionary.h"
#include "engine/assets/ISerializationCallbackReceiver.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Boxed.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <exception>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Tessarine::SerializedDataStructure {

// A dictionary for code that the serialiser stores as two parallel lists, m_Keys and m_Values. The
// dictionary is the truth at run time; the lists are a snapshot taken before each write and replayed
// (overwriting, so a repeated key keeps its last value at its first place) after each read.
template <class TKey, class TValue>
class SerializedDictionary : public engine::ISerializationCallbackReceiver {
public:
    using Dictionary = OrderedDictionary<TKey, TValue>;
    using Pair = std::pair<TKey, TValue>;
    using KeyView = PairElementView<Dictionary, 0>;
    using ValueView = PairElementView<Dictionary, 1>;

    SerializedDictionary() = default;
    explicit SerializedDictionary(const Dictionary& collection) : m_SerializedDictionary(collection) {}
    SerializedDictionary(const SerializedDictionary&) = default;
    SerializedDictionary& operator=(const SerializedDictionary&) = default;
    ~SerializedDictionary() override = default;

    // A missing key is KeyNotFoundError.
    virtual const TValue& Item(const TKey& key) const {
        const auto found = m_SerializedDictionary.find(CheckKey(key));
        if (found == m_SerializedDictionary.end()) {
            throw engine::KeyNotFoundError("The given key was not present in the dictionary.");
        }
        return found->second;
    }
    virtual void Item(const TKey& key, TValue value) {
        m_SerializedDictionary.Set(CheckKey(key), std::move(value));
    }
    virtual KeyView Keys() const { return KeyView(m_SerializedDictionary); }
    virtual ValueView Values() const { return ValueView(m_SerializedDictionary); }
    virtual bool ContainsKey(const TKey& key) const { return m_SerializedDictionary.contains(CheckKey(key)); }
    // A key already present is ArgumentError, and nothing changes.
    virtual void Add(const TKey& key, TValue value) {
        if (!m_SerializedDictionary.TryAdd(CheckKey(key), std::move(value))) {
            throw engine::ArgumentError("An item with the same key has already been added.");
        }
    }
    virtual bool Remove(const TKey& key) { return m_SerializedDictionary.Erase(CheckKey(key)); }
    virtual bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = m_SerializedDictionary.find(CheckKey(key));
        if (found == m_SerializedDictionary.end()) {
            value = TValue{};
            return false;
        }
        value = found->second;
        return true;
    }
    virtual int Count() const { return static_cast<int>(m_SerializedDictionary.size()); }
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(const Pair& pair) { Add(pair.first, pair.second); }
    // Empties the dictionary; the lists keep their snapshot.
    virtual void Clear() { m_SerializedDictionary.Clear(); }
    virtual bool Contains(const Pair& pair) const {
        const auto found = m_SerializedDictionary.find(CheckKey(pair.first));
        return found != m_SerializedDictionary.end() && core::DefaultEquals(found->second, pair.second);
    }
    // Copies every pair in order from arrayIndex on; a bad target is logged and nothing is copied.
    virtual void CopyTo(std::span<Pair> array, int arrayIndex) const {
        try {
            CheckCopyTarget(array, arrayIndex);
            std::size_t index = static_cast<std::size_t>(arrayIndex);
            for (const auto& [key, value] : m_SerializedDictionary)
                array[index++] = Pair(key, value);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
    }
    // Removes the key whatever value it holds.
    virtual bool Remove(const Pair& pair) { return Remove(pair.first); }
    virtual typename Dictionary::const_iterator begin() const { return m_SerializedDictionary.begin(); }
    virtual typename Dictionary::const_iterator end() const { return m_SerializedDictionary.end(); }

    void OnBeforeSerialize() override {
        if (m_RebuildStopped) {
            return; // the lists still hold entries the dictionary never received
        }
        m_Keys.clear();
        m_Values.clear();
        for (const auto& [key, value] : m_SerializedDictionary) {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
    }
    // Stops with an error at a key without a value or a none key, keeping the entries before it.
    void OnAfterDeserialize() override {
        m_SerializedDictionary.Clear();
        m_RebuildStopped = true;
        for (std::size_t i = 0; i < m_Keys.size(); ++i) {
            if (i >= m_Values.size()) {
                throw engine::ArgumentOutOfRangeError("Index was out of range. (Parameter 'index')");
            }
            m_SerializedDictionary.Set(CheckKey(m_Keys[i]), m_Values[i]);
        }
        m_RebuildStopped = false;
    }

    // The dictionary itself, not a copy.
    operator Dictionary&() noexcept { return m_SerializedDictionary; }
    operator const Dictionary&() const noexcept { return m_SerializedDictionary; }
    Dictionary& dictionary() noexcept { return m_SerializedDictionary; }
    const Dictionary& dictionary() const noexcept { return m_SerializedDictionary; }

    // The stored lists, for the serialiser and tests.
    std::vector<TKey>& keyList() noexcept { return m_Keys; }
    std::vector<TValue>& valueList() noexcept { return m_Values; }

    static void Reflect(engine::TypeBuilder<SerializedDictionary>& t) {
        t.Field("m_Keys", &SerializedDictionary::m_Keys).Private();
        t.Field("m_Values", &SerializedDictionary::m_Values).Private();
        t.Field("m_KeyTemp", &SerializedDictionary::m_KeyTemp).Private();
        t.Field("m_ValueTemp", &SerializedDictionary::m_ValueTemp).Private();
    }

protected:
    const std::type_info& GetKeyType() const noexcept { return typeid(TKey); }
    const std::type_info& GetValueType() const noexcept { return typeid(TValue); }

private:
    static const TKey& CheckKey(const TKey& key) {
        if (engine::detail::IsNoneValue<TKey>(key)) {
            throw engine::ArgumentNullError("Value cannot be null. (Parameter 'key')");
        }
        return key;
    }
    void CheckCopyTarget(std::span<Pair> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
            throw engine::ArgumentOutOfRangeError("Index was out of range. (Parameter 'index')");
        }
        if (array.size() - static_cast<std::size_t>(arrayIndex) < m_SerializedDictionary.size()) {
            throw engine::ArgumentError(
                "The number of elements in the dictionary is greater than the available "
                "space from index to the end of the destination array.");
        }
    }

    std::vector<TKey> m_Keys;
    std::vector<TValue> m_Values;
    Dictionary m_SerializedDictionary;
    TKey m_KeyTemp{};
    TValue m_ValueTemp{};
    bool m_RebuildStopped = false;
};

} // namespace Tessarine::SerializedDataStructure
