#pragma once
#include "core/events/EventCode.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/EnumKey.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

// Marks the enums an author may pick for a SerializedEnum<SerializeEnumAttribute>.
struct SerializeEnumAttribute {};

template <class TAttribute = void> class SerializedEnum;

// SerializedEnum<> is the abstract common base by which code recognises every SerializedEnum<TAttribute>.
template <> class SerializedEnum<void> {
public:
    virtual ~SerializedEnum() = default;

protected:
    SerializedEnum() = default;
    SerializedEnum(const SerializedEnum&) = default;
    SerializedEnum& operator=(const SerializedEnum&) = default;
};

// One enum value from the family marked by TAttribute, stored as the value's text and the enum's
// qualified name and resolved again at every use (nothing is cached).
template <class TAttribute> class SerializedEnum : public SerializedEnum<> {
public:
    SerializedEnum() = default;
    SerializedEnum(std::string enumName, std::string enumType)
        : m_EnumType(std::move(enumType)), m_EnumName(std::move(enumName)) {}
    template <class E>
    requires std::is_enum_v<E> SerializedEnum(E value)
        : m_EnumType(engine::EnumType::Of<E>().qualifiedName()), m_EnumName(engine::EnumText(value)) {}

    // The resolved value; an empty key when a text is empty. Unknown names throw ArgumentError.
    engine::EnumKey value() const { return Tessarine::Events::ResolveEnumKey(m_EnumType, m_EnumName); }
    operator engine::EnumKey() const { return value(); }

    // An object that resolves to none equals only itself; otherwise equal to a SerializedEnum of the
    // same attribute (or a subtype) that resolves to the same enum type and number.
    virtual bool Equals(const SerializedEnum<>* obj) const {
        const engine::EnumKey own = value();
        if (own.empty()) {
            return obj == this;
        }
        const auto* other = dynamic_cast<const SerializedEnum*>(obj);
        return other != nullptr && other->value() == own;
    }
    // The hash of the number when it resolves; otherwise of the object's identity.
    virtual int GetHashCode() const {
        const engine::EnumKey own = value();
        if (own.empty()) {
            return static_cast<int>(std::hash<const void*>{}(this));
        }
        return static_cast<int>(std::hash<std::int64_t>{}(own.value()));
    }

    friend bool operator==(const SerializedEnum& a, const SerializedEnum& b) { return a.Equals(&b); }

    const std::string& enumType() const noexcept { return m_EnumType; }
    const std::string& enumName() const noexcept { return m_EnumName; }

    static void Reflect(engine::TypeBuilder<SerializedEnum>& t) {
        t.Field("m_EnumType", &SerializedEnum::m_EnumType).Private();
        t.Field("m_EnumName", &SerializedEnum::m_EnumName).Private();
    }

private:
    std::string m_EnumType;
    std::string m_EnumName;
};

template <class TAttribute> struct std::hash<SerializedEnum<TAttribute>> {
    std::size_t operator()(const SerializedEnum<TAttribute>& value) const {
        return static_cast<std::size_t>(value.GetHashCode());
    }
};
