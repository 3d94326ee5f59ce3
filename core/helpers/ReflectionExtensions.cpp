/*
 * Finds reflected members by name and works on the live object behind a Target. Methods,
 * properties and single fields are searched from the run-time type towards its bases, and the
 * object's address is cast to the declaring type before an instance member is used. Field paths
 * are split at the dots and walked segment by segment by PathWalker, whose final position goes
 * back to the header's templates as a Leaf. The templates then read or write that value directly,
 * or let ConvertInto carry it over through its serialised form.
 */
#include "core/helpers/ReflectionExtensions.h"

#include "engine/assets/TypeRegistry.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

using engine::FieldInfo;
using engine::TypeInfo;

// The first type along the base chain that declares the method, and how many of that name it declares.
struct MethodMatch {
    const TypeInfo* owner = nullptr;
    const engine::MethodInfo* method = nullptr;
    int count = 0;
};

// The search ends at the nearest type that declares the name, so a derived method hides those of
// its bases. If the derived type declares one Run and its base two, the count is 1 and the call is
// not ambiguous.
MethodMatch FindMethod(const TypeInfo& type, const std::string& name) {
    for (const TypeInfo* t = &type; t != nullptr; t = t->base()) {
        MethodMatch match;
        for (const auto& method : t->ownMethods()) {
            if (method->name() == name) {
                match.owner = t;
                // The first declaration is kept while the count goes on, so InvokeNamed can tell a
                // single match from several.
                match.method = match.method ? match.method : method.get();
                ++match.count;
            }
        }
        if (match.count > 0) return match;
    }
    return {};
}

// One part of a path between dots: "items[2]" has that whole text, the name "items" and the key
// "2". The text is kept for the error message of IndexOf.
struct Segment {
    std::string text;
    std::string name;
    std::optional<std::string> key; // the text between the brackets: a list index or a map key
};

Segment ParseSegment(const std::string& text) {
    const auto open = text.find('[');
    // Without a bracket the key is none, which differs from the empty key of "items[]": Step
    // enters an element whenever a key is present.
    if (open == std::string::npos) {
        return {text, text, std::nullopt};
    }
    const auto close = text.find(']', open);
    // For "items[2]" open is 5 and close is 7, so the key is the 7 - 5 - 1 = 1 character from
    // position 6. Without a closing bracket the key runs to the end of the text.
    return {text, text.substr(0, open),
            text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1)};
}

// The segment must have a key, as it is dereferenced unchecked; Step ensures this by calling
// EnterElement only when one is present.
int IndexOf(const Segment& segment) {
    const std::string& digits = *segment.key;
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole key must be consumed, so "2x" and an empty key are errors. "-1" does parse and is
    // left to the range check in EnterElement.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw engine::FormatError("The index '" + digits + "' in '" + segment.text +
                                  "' is not a decimal number.");
    }
    return index;
}

// "items.Array.data[2].name" becomes "items", "Array", "data[2]" and "name"; a path without a dot
// comes back as its only segment.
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

// The walk over a path, on the live objects: fields of records (held by value or behind pointers),
// elements of lists and entries of maps, each reached in place.
class PathWalker {
public:
    // The walk starts on the object itself: m_At has a record type but no shape, and m_Value stays
    // empty until a field is entered.
    PathWalker(void* object, const TypeInfo* type, const std::string& path) : m_Path(path) {
        m_At = {object, nullptr, type};
    }

    void Step(const std::string& text) {
        const Segment segment = ParseSegment(text);
        // These two names are never looked up as fields. In "items.Array.data[2]" the walk stays
        // on the list held by items through "Array", and the key of "data[2]" then picks the
        // element from that list.
        if (segment.name != "Array" && segment.name != "data") {
            EnterField(segment.name);
        }
        if (segment.key) {
            EnterElement(segment);
        }
    }

    core::detail::ReflectionLeaf Finish() const { return {m_Value, m_At, TypeName()}; }

private:
    // The type the walk stands on, as errors name it.
    std::string TypeName() const {
        if (m_At.record != nullptr) {
            return m_At.record->name();
        }
        return m_Value.shape != nullptr ? ReflectionExtensions::TypeNameOf(m_Value.shape->type()) : "object";
    }

    void EnterField(const std::string& name) {
        // Taken before m_Value and m_At move on, so that an error names the type in which the
        // field was looked up.
        const std::string traversed = TypeName();
        // Only a record has fields; a name that follows a plain value, a list or a map ends in the
        // same error as an unknown field.
        const FieldInfo* field = m_At.record != nullptr ? m_At.record->FindField(name) : nullptr;
        if (field == nullptr) {
            NotFound(name, traversed);
        }
        // The accessor works from the declaring type's address, which can differ from the object's
        // own when the field comes from a base.
        void* owner = m_At.record->CastTo(m_At.address, field->owner());
        m_Value = {field->accessor().Address(owner), &field->accessor().shape(), nullptr};
        // Tested for the last segment too, so a path that ends on a null field throws instead of
        // returning null. It must also come before Resolve, which goes on to what the value holds.
        if (m_Value.shape->IsNull(m_Value.address)) {
            NullField(name, traversed);
        }
        m_At = m_Value.shape->Resolve(m_Value.address);
    }

    void EnterElement(const Segment& segment) {
        // Before a field has been entered there is no list or map to index, so a key on the
        // starting object is reported as not indexable.
        const engine::ValueShape* shape = m_Value.shape != nullptr ? m_At.shape : nullptr;
        // A count of zero or more marks a list, and a negative one sends the shape on to the map
        // test.
        if (shape != nullptr && shape->Count(m_At.address) >= 0) {
            const int index = IndexOf(segment);
            // With three elements the indexes 0 to 2 pass. The sign is tested before the cast to
            // an unsigned type, where -1 would become a huge index.
            if (index < 0 || index >= shape->Count(m_At.address)) {
                throw engine::ArgumentOutOfRangeError(
                    "Index was out of range. Must be non-negative and less than the size of the collection. "
                    "(Parameter 'index')");
            }
            m_Value = shape->Element(m_At.address, static_cast<std::size_t>(index));
        } else if (shape != nullptr && shape->isMap()) {
            // A map takes the bracket text as it stands, so its keys need not be numbers; a null
            // address means there is no such entry.
            m_Value = shape->Entry(m_At.address, *segment.key);
            if (m_Value.address == nullptr) {
                throw engine::KeyNotFoundError("The given key '" + *segment.key +
                                               "' was not present in the dictionary.");
            }
        } else {
            throw engine::InvalidOperationError("Field '" + segment.name +
                                                "' is not indexable but path requested index [" +
                                                *segment.key + "]");
        }
        if (m_Value.shape->IsNull(m_Value.address)) {
            throw engine::NullReferenceError("Element at index " + *segment.key + " in field '" +
                                             segment.name + "' is null in path '" + m_Path + "'");
        }
        m_At = m_Value.shape->Resolve(m_Value.address);
    }

    [[noreturn]] void NotFound(const std::string& name, const std::string& traversed) const {
        throw engine::ArgumentOutOfRangeError("Field '" + name + "' was not found in Type " + traversed +
                                              " (Parameter 'fieldPath')");
    }
    [[noreturn]] void NullField(const std::string& name, const std::string& traversed) const {
        throw engine::NullReferenceError("Field '" + name + "' in path '" + m_Path +
                                         "' is null when traversing " + traversed);
    }

    // Held by reference for the error messages, so the path must outlive the walker.
    const std::string& m_Path;
    engine::ValueNode m_Value; // the value the path names so far (a field, element or entry)
    engine::ValueNode m_At;    // what that value holds: the record or list the next step enters
};

} // namespace

std::string ReflectionExtensions::TypeNameOf(std::type_index type) {
    if (const TypeInfo* info = engine::TypeRegistry::Instance().Find(type)) {
        return info->name();
    }
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // delete. If demangling fails, the raw type name is returned.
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
    // The arguments play no part in choosing a method, so two overloads are ambiguous even when
    // just one would fit them.
    if (match.count > 1) {
        throw engine::InvalidOperationError("Ambiguous match found for method " + methodName + " in Type " +
                                            match.owner->name());
    }
    // Decided before the null test, because calls made through a type alone arrive with a null
    // object. A static method found through an instance ignores that instance.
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

// The nearest declaration wins, so a property redeclared in a derived type hides the one in its
// base.
PropertyMatch FindProperty(const TypeInfo& type, const std::string& name) {
    for (const TypeInfo* t = &type; t != nullptr; t = t->base()) {
        for (const auto& property : t->ownProperties()) {
            if (property->name() == name) return {t, property.get()};
        }
    }
    return {};
}

// The error names the type where the search began, not the base where it ended.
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
    // Each level is searched completely, instance fields before static ones, before its base; a
    // static field of a derived type therefore hides an instance field of the same name in a base.
    for (const TypeInfo* t = target.type; t != nullptr; t = t->base()) {
        for (const auto& field : t->ownFields()) {
            if (field->name() == fieldName) return {field.get(), target.type->CastTo(target.object, *t)};
        }
        for (const auto& field : t->ownStaticFields()) {
            if (field->name() == fieldName) return {field.get(), nullptr};
        }
    }
    throw engine::ArgumentOutOfRangeError("Field " + fieldName + " was not found in Type " +
                                          target.type->name() + " (Parameter 'fieldName')");
}

ReflectionExtensions::Leaf ReflectionExtensions::ReadPath(const Target& target,
                                                          const std::string& fieldPath) {
    if (fieldPath.empty()) {
        throw engine::ArgumentNullError("Value cannot be null. (Parameter 'fieldPath')");
    }
    // The walker is given the object's own address and copies nothing, which lets SetFieldValue
    // write through the returned leaf.
    PathWalker walker(target.object, target.type, fieldPath);
    for (const std::string& segment : SplitPath(fieldPath)) {
        walker.Step(segment);
    }
    return walker.Finish();
}

bool ReflectionExtensions::ConvertInto(const Leaf& leaf, const engine::ValueShape& target, void* out) {
    if (leaf.value.shape == nullptr) {
        return false; // the path named no field ("Array" alone)
    }
    // Only a ContentError counts as a mismatch of forms; other exceptions pass to the caller. On
    // false, Convert throws an InvalidCastError and drops its value, so nothing that Read may have
    // left in it is used.
    try {
        engine::WriteContext write;
        engine::ReadContext read;
        target.Read(out, leaf.value.shape->Write(leaf.value.address, write), read);
        return true;
    } catch (const engine::ContentError&) {
        return false;
    }
}

std::optional<std::string> ReflectionExtensions::NamespaceOf(std::string_view qualifiedName) {
    int depth = 0;
    std::size_t lastSeparator = std::string_view::npos;
    // Written as i + 1 < size because size() - 1 would wrap round for an empty name. In
    // "A::B::C<D::E>" separators are noted at 1 and 4, the one inside the angle brackets is passed
    // over at depth 1, and the first 4 characters, "A::B", are returned.
    for (std::size_t i = 0; i + 1 < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && qualifiedName[i + 1] == ':') {
            lastSeparator = i;
            // Steps over the second colon, so that a pair is counted once.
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
        // Compares optionals: none equals only none, so an empty string does not select the global
        // namespace. Types of nested namespaces are left out, as "A::B" is not equal to "A".
        if (NamespaceOf(type->name()) != ns) {
            continue;
        }
        if (!predicate || predicate(*type)) {
            result.push_back(type);
        }
    }
    return result;
}
