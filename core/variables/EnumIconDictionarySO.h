#pragma once
#include "core/serialization/SerializedEnum.h"
#include "core/variables/DictionaryVariable.h"

#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"

#include <type_traits>

// A table keyed by enum values, stored as SerializedEnum keys that compare by the resolved value, so a
// key made afresh from an enum value finds its entry. Get and Set work on the runtime table directly
// and raise no event.
template <class TValue>
class EnumDictionaryVariable : public DictionaryVariable<SerializedEnum<SerializeEnumAttribute>, TValue> {
public:
    using Key = SerializedEnum<SerializeEnumAttribute>;
    using DictionaryVariable<Key, TValue>::Get;
    using DictionaryVariable<Key, TValue>::Set;

    // The stored value, or TValue's default when the table has none for the value.
    template <class E>
    requires std::is_enum_v<E> TValue Get(E enumValue)
    const { return GetValue(Key(enumValue)); }
    template <class E>
    requires std::is_enum_v<E>
    void Set(E enumValue, TValue value) { SetValue(Key(enumValue), std::move(value)); }

    static void Reflect(engine::TypeBuilder<EnumDictionaryVariable>& t) {
        t.template Base<DictionaryVariable<Key, TValue>>();
    }

protected:
    virtual TValue GetValue(const Key& key) const {
        TValue stored{};
        this->Entries().TryGetValue(key, stored);
        return stored;
    }
    virtual void SetValue(const Key& key, TValue value) { this->Entries().Item(key, std::move(value)); }
};

// The icon table keyed by enum values; the icons are sprite assets.
class EnumIconDictionarySO : public EnumDictionaryVariable<engine::Ref<engine::Sprite>> {
public:
    static void Reflect(engine::TypeBuilder<EnumIconDictionarySO>& t);
};
