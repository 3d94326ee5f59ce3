#include "core/helpers/ReflectionExtensions.h"

#include "engine/assets/TypeRegistry.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

using engine::FieldInfo;
using engine::Json;
using engine::TypeInfo;

// The first type along the base chain that declares the method, and how many of that name it declares.
struct MethodMatch {
    const TypeInfo* owner = nullptr;
    const engine::MethodInfo* method = nullptr;
    int count = 0;
};

MethodMatch FindMethod(const TypeInfo& type, const std::string& name) {
    for (const TypeInfo* t = &type; t != nullptr; t = t->base()) {
        MethodMatch match;
        for (const auto& method : t->ownMethods()) {
            if (method->name() == name) {
                match.owner = t;
                match.method = match.method ? match.method : method.get();
                ++match.count;
            }
        }
        if (match.count > 0)
            return match;
    }
    return {};
}

struct Segment {
    std::string name;
    std::optional<int> index;
};

Segment ParseSegment(const std::string& text) {
    const auto open = text.find('[');
    if (open == std::string::npos) {
        return {text, std::nullopt};
    }
    const auto close = text.find(']', open);
    const std::string digits =
        text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw engine::FormatError("The index '" + digits + "' in '" + text + "' is not a decimal number.");
    }
    return {text.substr(0, open), index};
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', start)) {
        segments.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    segments.push_back(path.substr(start));
    return segments;
}

// The registered type named by a serialised polymorphic value, if any.
const TypeInfo* TypeOfJson(const Json& json) {
    if (json.is_object()) {
        if (const auto it = json.find("$type"); it != json.end() && it->is_string()) {
            return engine::TypeRegistry::Instance().Find(it->get<std::string>());
        }
    }
    return nullptr;
}

// The walk over a path: on a live record while the fields are records held by value, then on the
// serialised form of the field that left the live objects.
class PathWalker {
public:
    PathWalker(void* object, const TypeInfo* type, const std::string& path)
        : m_Live(object), m_Type(type), m_Path(path) {}

    void Step(const std::string& text) {
        const Segment segment = ParseSegment(text);
        if (segment.name != "Array" && segment.name != "data") {
            EnterField(segment.name);
        }
        if (segment.index) {
            EnterIndex(segment.name, *segment.index);
        }
    }

    core::detail::ReflectionLeaf Finish() const { return {m_Field, m_Owner, m_Json, TypeName()}; }

private:
    std::string TypeName() const { return m_Type ? m_Type->name() : m_JsonTypeName; }

    void EnterField(const std::string& name) {
        const std::string traversed = TypeName();
        if (m_Live != nullptr) {
            EnterLiveField(name, traversed);
        } else {
            EnterJsonField(name, traversed);
        }
    }

    void EnterLiveField(const std::string& name, const std::string& traversed) {
        const FieldInfo* field = m_Type->FindField(name);
        if (field == nullptr)
            NotFound(name, traversed);
        void* owner = m_Type->CastTo(m_Live, field->owner());
        engine::WriteContext ctx;
        m_Field = field;
        m_Owner = owner;
        m_Json = field->accessor().Write(owner, ctx);
        const TypeInfo* fieldType = engine::TypeRegistry::Instance().Find(field->type());
        if (fieldType != nullptr && fieldType->kind() == engine::TypeKind::Record) {
            m_Live = field->accessor().Address(owner); // a record held by value: stay on the live object
            m_Type = fieldType;
            return;
        }
        LeaveLive(fieldType, field);
        if (m_Json.is_null())
            NullField(name, traversed);
    }

    void EnterJsonField(const std::string& name, const std::string& traversed) {
        if (!m_Json.is_object() || !m_Json.contains(name) || name.starts_with('$'))
            NotFound(name, traversed);
        m_Field = nullptr;
        m_Json = Json(m_Json[name]);
        m_Type = TypeOfJson(m_Json);
        m_JsonTypeName = "object";
        if (m_Json.is_null())
            NullField(name, traversed);
    }

    void LeaveLive(const TypeInfo* fieldType, const FieldInfo* field) {
        m_Live = nullptr;
        m_Type = fieldType ? fieldType : TypeOfJson(m_Json);
        m_JsonTypeName = ReflectionExtensions::TypeNameOf(field->type());
    }

    void EnterIndex(const std::string& name, int index) {
        if (m_Live != nullptr) {
            if (m_Field == nullptr)
                NotIndexable(name, index); // the object itself
            LeaveLive(nullptr, m_Field);
        }
        if (!m_Json.is_array())
            NotIndexable(name, index);
        if (index < 0 || static_cast<std::size_t>(index) >= m_Json.size()) {
            throw engine::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        }
        m_Field = nullptr;
        m_Json = Json(m_Json[static_cast<std::size_t>(index)]);
        m_Type = TypeOfJson(m_Json);
        m_JsonTypeName = "object";
        if (m_Json.is_null()) {
            throw engine::NullReferenceError("Element at index " + std::to_string(index) + " in field '" +
                                             name + "' is null in path '" + m_Path + "'");
        }
    }

    [[noreturn]] static void NotIndexable(const std::string& name, int index) {
        throw engine::InvalidOperationError(
            "Field '" + name + "' is not indexable but path requested index [" + std::to_string(index) + "]");
    }
    [[noreturn]] void NotFound(const std::string& name, const std::string& traversed) const {
        throw engine::ArgumentOutOfRangeError("Field '" + name + "' was not found in Type " + traversed +
                                              " (Parameter 'fieldPath')");
    }
    [[noreturn]] void NullField(const std::string& name, const std::string& traversed) const {
        throw engine::NullReferenceError("Field '" + name + "' in path '" + m_Path +
                                         "' is null when traversing " + traversed);
    }

    void* m_Live;
    const TypeInfo* m_Type;
    const std::string& m_Path;
    const FieldInfo* m_Field = nullptr;
    void* m_Owner = nullptr;
    Json m_Json;
    std::string m_JsonTypeName;
};

} // namespace

std::string ReflectionExtensions::TypeNameOf(std::type_index type) {
    if (const TypeInfo* info = engine::TypeRegistry::Instance().Find(type)) {
        return info->name();
    }
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

engine::Boxed ReflectionExtensions::InvokeNamed(const Target& target, const std::string& methodName,
                                               const std::vector<engine::Boxed>& args) {
    const MethodMatch match = FindMethod(*target.type, methodName);
    if (match.method == nullptr) {
        throw engine::ArgumentOutOfRangeError("Method " + methodName + " was not found in Type " +
                                              target.type->name() + " (Parameter 'methodName')");
    }
    if (match.count > 1) {
        throw engine::InvalidOperationError("Ambiguous match found for method " + methodName + " in Type " +
                                            match.owner->name());
    }
    if (match.method->isStatic()) {
        return match.method->Invoke(nullptr, args);
    }
    if (target.object == nullptr) {
        throw engine::InvalidOperationError("Method " + methodName + " of Type " + match.owner->name() +
                                            " is not static and needs an object to be called on");
    }
    return match.method->Invoke(target.type->CastTo(target.object, *match.owner), args);
}

namespace {

struct PropertyMatch {
    const TypeInfo* owner = nullptr;
    const engine::PropertyInfo* property = nullptr;
};

PropertyMatch FindProperty(const TypeInfo& type, const std::string& name) {
    for (const TypeInfo* t = &type; t != nullptr; t = t->base()) {
        for (const auto& property : t->ownProperties()) {
            if (property->name() == name)
                return {t, property.get()};
        }
    }
    return {};
}

PropertyMatch FindPropertyOrThrow(const TypeInfo& type, const std::string& name) {
    const PropertyMatch match = FindProperty(type, name);
    if (match.property == nullptr) {
        throw engine::ArgumentOutOfRangeError("Property " + name + " was not found in Type " + type.name() +
                                              " (Parameter 'propertyName')");
    }
    return match;
}

} // namespace

engine::Boxed ReflectionExtensions::GetProperty(const Target& target, const std::string& propertyName) {
    const PropertyMatch match = FindPropertyOrThrow(*target.type, propertyName);
    return match.property->Get(target.type->CastTo(target.object, *match.owner));
}

void ReflectionExtensions::SetProperty(const Target& target, const std::string& propertyName,
                                       const engine::Boxed& value) {
    const PropertyMatch match = FindPropertyOrThrow(*target.type, propertyName);
    match.property->Set(target.type->CastTo(target.object, *match.owner), value);
}

// The first type along the base chain that declares a field of the name, instance or static.
ReflectionExtensions::FieldSlot ReflectionExtensions::FindFieldSlot(const Target& target,
                                                                    const std::string& fieldName) {
    for (const TypeInfo* t = target.type; t != nullptr; t = t->base()) {
        for (const auto& field : t->ownFields()) {
            if (field->name() == fieldName)
                return {field.get(), target.type->CastTo(target.object, *t)};
        }
        for (const auto& field : t->ownStaticFields()) {
            if (field->name() == fieldName)
                return {field.get(), nullptr};
        }
    }
    throw engine::ArgumentOutOfRangeError("Field " + fieldName + " was not found in Type " + target.type->name() +
                                          " (Parameter 'fieldName')");
}

ReflectionExtensions::Leaf ReflectionExtensions::ReadPath(const Target& target,
                                                          const std::string& fieldPath) {
    if (fieldPath.empty()) {
        throw engine::ArgumentNullError("Value cannot be null. (Parameter 'fieldPath')");
    }
    PathWalker walker(target.object, target.type, fieldPath);
    for (const std::string& segment : SplitPath(fieldPath)) {
        walker.Step(segment);
    }
    return walker.Finish();
}

std::optional<std::string> ReflectionExtensions::NamespaceOf(std::string_view qualifiedName) {
    int depth = 0;
    std::size_t lastSeparator = std::string_view::npos;
    for (std::size_t i = 0; i + 1 < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && qualifiedName[i + 1] == ':') {
            lastSeparator = i;
            ++i;
        }
    }
    if (lastSeparator == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(qualifiedName.substr(0, lastSeparator));
}

std::vector<const TypeInfo*>
ReflectionExtensions::GetAllTypesInNamespace(const std::optional<std::string>& ns,
                                             const TypePredicate& predicate) {
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* type : engine::TypeRegistry::Instance().types()) {
        if (NamespaceOf(type->name()) != ns) {
            continue;
        }
        if (!predicate || predicate(*type)) {
            result.push_back(type);
        }
    }
    return result;
}
