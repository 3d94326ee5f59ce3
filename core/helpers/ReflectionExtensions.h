#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeInfo.h"
#include "engine/base/Error.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace core::detail {

// Where a field path ended, on the live objects: the value it names and what that value holds (the
// record behind a pointer, or the value itself).
struct ReflectionLeaf {
    engine::ValueNode value;
    engine::ValueNode held;
    std::string typeName;
};

} // namespace core::detail

// Reaches members of reflected objects by name at run time, through the type registry: the fields,
// properties and methods (instance and static) a type reflects. Lookups start at the object's run-time
// type (or the type given) and go on with its bases; a type that declares several methods of one name
// makes the call ambiguous (InvalidOperationError). All failures are thrown to the caller; errors of
// the called method or accessor pass unchanged.
class ReflectionExtensions {
public:
    // Instance, static, public and non-public members.
    static constexpr int BINDING_FLAGS = 60;

    using TypePredicate = std::function<bool(const engine::TypeInfo&)>;

    // Calls the named method of obj with the arguments in order (each boxed, and unboxed as its
    // parameter's exact type). With T given, returns the method's result as T: a box (engine::Boxed)
    // as is, otherwise as Boxed::Get<T> extracts it: none stays none for reference-like types (and is a
    // NullReferenceError for value types), a result of another type is an InvalidCastError.
    template <class T = void, class O, class... A>
    static T InvokeMethod(O* obj, const std::string& methodName, const A&... parameters) {
        const Target target = TargetOf(obj, "obj");
        return Result<T>(InvokeNamed(target, methodName, {engine::Boxed(parameters)...}));
    }

    // Calls the named static method found from `type` along its bases.
    template <class T = void, class... A>
    static T InvokeMethod(const engine::TypeInfo& type, const std::string& methodName,
                          const A&... parameters) {
        return Result<T>(InvokeNamed({nullptr, &type}, methodName, {engine::Boxed(parameters)...}));
    }

    // The named property's value read through its getter, as T (converted as InvokeMethod's result).
    template <class T, class O> static T GetPropertyValue(const O* obj, const std::string& propertyName) {
        const Target target = TargetOf(obj, "obj");
        return Result<T>(GetProperty(target, propertyName));
    }

    // Writes value through the named property's setter; the value must be of the property's type.
    template <class T, class O>
    static void SetPropertyValue(O* obj, const std::string& propertyName, T value) {
        const Target target = TargetOf(obj, "obj");
        SetProperty(target, propertyName, engine::Boxed(std::move(value)));
    }

    // The value at the end of a dotted path of fields ("a.b", "items[2].name", and the serialised
    // property form "items.Array.data[2].name"), as T.
    template <class T, class O> static T GetFieldValue(const O* obj, const std::string& fieldPath) {
        const Target target = TargetOf(obj, "obj");
        const Leaf leaf = ReadPath(target, fieldPath);
        return Convert<T>(leaf);
    }

    // Writes the named field of obj (a static field is written for the type); the value must be of the
    // field's exact type. A path (as GetFieldValue takes) writes the value it names in place.
    template <class T, class O> static void SetFieldValue(O* obj, const std::string& fieldName, T value) {
        const Target target = TargetOf(obj, "obj");
        if (fieldName.find_first_of(".[") != std::string::npos) {
            const Leaf leaf = ReadPath(target, fieldName);
            if (leaf.value.shape == nullptr || leaf.value.shape->type() != std::type_index(typeid(T))) {
                throw engine::ArgumentError("Object of type '" + engine::TypeName<T>() +
                                            "' cannot be converted to type '" + leaf.typeName + "'.");
            }
            *static_cast<T*>(leaf.value.address) = std::move(value);
            return;
        }
        const FieldSlot slot = FindFieldSlot(target, fieldName);
        T* field = slot.field->TryGet<T>(slot.owner);
        if (field == nullptr) {
            throw engine::ArgumentError("Object of type '" + engine::TypeName<T>() +
                                        "' cannot be converted to type '" + TypeNameOf(slot.field->type()) +
                                        "'.");
        }
        *field = std::move(value);
    }

    // Every registered type, in registration order, whose namespace is exactly `ns` (none: the global
    // namespace) and that the predicate (when given) accepts.
    static std::vector<const engine::TypeInfo*> GetAllTypesInNamespace(const std::optional<std::string>& ns,
                                                                       const TypePredicate& predicate = {});

    // The registered name of a type, else its demangled C++ name.
    static std::string TypeNameOf(std::type_index type);

    // The namespace part of a qualified type name ("A::B" of "A::B::C<D::E>"), or none.
    static std::optional<std::string> NamespaceOf(std::string_view qualifiedName);

private:
    // A reflected object: its most-derived address and its registered run-time type.
    struct Target {
        void* object;
        const engine::TypeInfo* type;
    };
    struct FieldSlot {
        const engine::FieldInfo* field;
        void* owner; // the object as the field's declaring type (null for a static field)
    };
    using Leaf = core::detail::ReflectionLeaf;

    template <class O> static Target TargetOf(const O* obj, const char* parameter) {
        if (obj == nullptr) {
            throw engine::ArgumentNullError(std::string("Value cannot be null. (Parameter '") + parameter +
                                            "')");
        }
        const engine::TypeInfo* type = &engine::TypeOf<O>();
        const void* object = obj;
        if constexpr (std::is_polymorphic_v<O>) {
            type = &engine::Serializer::DynamicType(typeid(*obj), *type);
            object = dynamic_cast<const void*>(obj);
        }
        return {const_cast<void*>(object), type};
    }

    template <class T> static T Convert(const Leaf& leaf) {
        for (const engine::ValueNode* node : {&leaf.value, &leaf.held}) {
            const bool exact =
                node->shape != nullptr
                    ? node->shape->type() == std::type_index(typeid(T))
                    : node->record != nullptr && node->record->type() == std::type_index(typeid(T));
            if (exact) {
                return *static_cast<const T*>(node->address);
            }
        }
        T value{};
        if (!ConvertInto(leaf, engine::detail::ShapeOf<T>(), &value)) {
            throw engine::InvalidCastError("Unable to cast object of type '" + leaf.typeName + "' to type '" +
                                           engine::TypeName<T>() + "'");
        }
        return value;
    }

    template <class T> static T Result(const engine::Boxed& result) {
        if constexpr (std::is_void_v<T>) {
            (void)result;
        } else {
            return result.Get<T>();
        }
    }

    static engine::Boxed InvokeNamed(const Target& target, const std::string& methodName,
                                     const std::vector<engine::Boxed>& args);
    static engine::Boxed GetProperty(const Target& target, const std::string& propertyName);
    static void SetProperty(const Target& target, const std::string& propertyName,
                            const engine::Boxed& value);
    static FieldSlot FindFieldSlot(const Target& target, const std::string& fieldName);
    static Leaf ReadPath(const Target& target, const std::string& fieldPath);
    // Reads the leaf's value into `out`, a value of the target shape, through its serialised form
    // (an int field read as a float, a record as another record); false when the forms do not fit.
    static bool ConvertInto(const Leaf& leaf, const engine::ValueShape& target, void* out);
};
