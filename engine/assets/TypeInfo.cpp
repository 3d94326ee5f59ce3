/*
 * Answers questions about a reflected type by walking its chain of base types. Lookups by name
 * start at the type itself and go towards the root, so the nearest declaration wins. BuildLayout
 * flattens the serialized fields of the whole chain into one list with a name index, which
 * FindLayoutField then reads without a walk. It copies the base's finished list, so the base must
 * be laid out first.
 */
#include "engine/assets/TypeInfo.h"

#include "engine/object/Object.h"

namespace engine {

// Null when the type has no object factory.
std::unique_ptr<Object> TypeInfo::CreateObject() const {
    return m_ObjectFactory ? m_ObjectFactory() : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_Base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

// Steps the pointer one base at a time, since a base subobject may lie at another address than the
// whole object. Null if target is not on the chain.
void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
    const TypeInfo* t = this;
    while (t != nullptr && t != &target) {
        object = t->m_ToBase ? t->m_ToBase(object) : nullptr;
        t = t->m_Base;
    }
    return t == nullptr ? nullptr : object;
}

// Unchecked: depth must not exceed the number of bases above this type.
void* TypeInfo::CastUp(void* object, int depth) const {
    const TypeInfo* t = this;
    for (int i = 0; i < depth; ++i) {
        object = t->m_ToBase(object);
        t = t->m_Base;
    }
    return object;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_Base) {
        for (const auto& field : t->m_Fields) {
            if (field->name() == name) {
                return field.get();
            }
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_Base) {
        for (const auto& method : t->m_Methods) {
            if (method->name() == name) {
                return method.get();
            }
        }
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindStaticField(std::string_view name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_Base) {
        for (const auto& field : t->m_StaticFields) {
            if (field->name() == name) {
                return field.get();
            }
        }
    }
    return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_Base) {
        for (const auto& property : t->m_Properties) {
            if (property->name() == name) {
                return property.get();
            }
        }
    }
    return nullptr;
}

// The pointer goes into m_Layout, so another BuildLayout invalidates it.
const LayoutField* TypeInfo::FindLayoutField(std::string_view name) const {
    const auto it = m_LayoutIndex.find(name);
    return it == m_LayoutIndex.end() ? nullptr : &m_Layout[it->second];
}

const FieldInfo* TypeInfo::guidField() const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_Base) {
        if (t->m_GuidField != nullptr) {
            return t->m_GuidField;
        }
    }
    return nullptr;
}

// When several names share a value, the first entry is returned.
const std::string* TypeInfo::EnumName(std::int64_t value) const {
    for (const auto& [name, v] : m_EnumValues) {
        if (v == value) {
            return &name;
        }
    }
    return nullptr;
}

// On an unknown name, value keeps what it held.
bool TypeInfo::EnumValue(std::string_view name, std::int64_t& value) const {
    for (const auto& [n, v] : m_EnumValues) {
        if (n == name) {
            value = v;
            return true;
        }
    }
    return false;
}

void TypeInfo::BuildLayout() {
    m_Layout.clear();
    m_LayoutIndex.clear();
    if (m_Base != nullptr) {
        for (const auto& inherited : m_Base->m_Layout) {
            // Depth counts the steps up to the declaring type, so an inherited entry is one
            // further away.
            m_Layout.push_back({inherited.field, inherited.depth + 1});
        }
    }
    for (const auto& field : m_Fields) {
        if (field->serialized()) {
            m_Layout.push_back({field.get(), 0});
        }
    }
    // A field redeclared by a derived type hides the base one (the last entry wins).
    for (std::size_t i = 0; i < m_Layout.size(); ++i) {
        // With a and b in the base and b again here, the list is a, b, b and the index maps b to
        // 2; the hidden entry stays in the list.
        m_LayoutIndex[m_Layout[i].field->name()] = i;
    }
}

} // namespace engine
