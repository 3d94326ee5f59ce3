#pragma once
#include "engine/assets/Attributes.h"
#include "engine/base/Boxed.h"
#include "engine/base/Json.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class ReadContext;
class WriteContext;
class CopyContext;
class ISerializationCallbackReceiver;
class Object;
class TypeInfo;

enum class MemberAccess { Public, Protected, Private };

enum class TypeKind {
    Record, // a plain serialisable object, held by value or by shared_ptr
    Object, // an engine object (data asset, component, scene object), held by Ref<T>
    Enum,
};

class ValueShape;

// A value inside an object, reached in place: its address and what it is. `record` is set when the
// value is a reflected record (its dynamic type for records behind a pointer).
struct ValueNode {
    void* address = nullptr;
    const ValueShape* shape = nullptr;
    const TypeInfo* record = nullptr;
};

// What a value of one field type is, for walks into it by field name, index or key without copying:
// records (by value or behind a shared pointer), lists, maps, optional values and leaves.
class ValueShape {
public:
    virtual ~ValueShape() = default;
    virtual std::type_index type() const = 0;
    // Pointer-like values (shared pointers, optionals, references to engine objects) that hold nothing.
    virtual bool IsNull(const void* value) const = 0;
    // The value itself as a node (a record names its registered type). A shared pointer or an
    // optional gives the value it holds (an empty node when it holds none); a leaf gives itself.
    virtual ValueNode Resolve(void* value) const = 0;
    // Lists: the element count (-1 for values that are not lists) and the element at an index.
    virtual std::ptrdiff_t Count(const void* value) const = 0;
    virtual ValueNode Element(void* value, std::size_t index) const = 0;
    // Maps: whether the value is one, and the entry of a key given as text (an empty node when the
    // key is absent or not of the key type).
    virtual bool isMap() const = 0;
    virtual ValueNode Entry(void* value, std::string_view key) const = 0;
    // The serialised form, and reading one into a value of this type (conversions between types).
    virtual Json Write(const void* value, WriteContext& ctx) const = 0;
    virtual void Read(void* value, const Json& json, ReadContext& ctx) const = 0;
};

// Type-erased operations on one field, made from a member pointer of the declaring type.
// `owner` always points at an object of the declaring type (see TypeInfo::Cast).
class FieldAccessor {
public:
    virtual ~FieldAccessor() = default;
    virtual void* Address(void* owner) const = 0;
    virtual void Read(void* owner, const Json& json, ReadContext& ctx) const = 0;
    virtual Json Write(const void* owner, WriteContext& ctx) const = 0;
    virtual void Copy(const void* source, void* target, CopyContext& ctx) const = 0;
    // The value boxed (NotSupportedError for fields that cannot be copied, such as events).
    virtual Boxed Get(const void* owner) const = 0;
    // Sets the value from a box holding the field's type (or one Boxed converts to it);
    // InvalidCastError otherwise.
    virtual void Set(void* owner, const Boxed& value) const = 0;
    // What the field's value is, for walks into it in place.
    virtual const ValueShape& shape() const = 0;
};

class FieldInfo {
public:
    FieldInfo(std::string name, std::type_index type, const TypeInfo& owner,
              std::unique_ptr<FieldAccessor> accessor)
        : m_Name(std::move(name)), m_Type(type), m_Owner(&owner), m_Accessor(std::move(accessor)) {}

    const std::string& name() const { return m_Name; }
    std::type_index type() const { return m_Type; }
    // The type that declares the field.
    const TypeInfo& owner() const { return *m_Owner; }
    MemberAccess access() const { return m_Access; }
    // A static field belongs to the type: its accessor ignores `owner`; it is never serialised.
    bool isStatic() const { return m_Static; }
    bool serialized() const { return m_Serialized; }
    const Attributes& attributes() const { return m_Attributes; }
    const FieldAccessor& accessor() const { return *m_Accessor; }

    // The field of an object of the declaring type, when the field is of type M.
    template <class M> M* TryGet(void* owner) const {
        return m_Type == std::type_index(typeid(M)) ? static_cast<M*>(m_Accessor->Address(owner)) : nullptr;
    }

    void access(MemberAccess a) { m_Access = a; }
    void serialized(bool s) { m_Serialized = s; }
    void isStatic(bool s) { m_Static = s; }
    Attributes& attributes() { return m_Attributes; }

private:
    std::string m_Name;
    std::type_index m_Type;
    const TypeInfo* m_Owner;
    std::unique_ptr<FieldAccessor> m_Accessor;
    MemberAccess m_Access = MemberAccess::Public;
    bool m_Serialized = true;
    bool m_Static = false;
    Attributes m_Attributes;
};

// A method content may wire to an event: called on a target with arguments read from JSON, or by
// name with boxed arguments. A static method ignores the target.
class MethodInfo {
public:
    MethodInfo(std::string name, std::vector<std::type_index> parameters, bool isStatic = false)
        : m_Name(std::move(name)), m_Parameters(std::move(parameters)), m_Static(isStatic) {}
    virtual ~MethodInfo() = default;

    const std::string& name() const { return m_Name; }
    bool isStatic() const { return m_Static; }
    const std::vector<std::type_index>& parameters() const { return m_Parameters; }
    // Reads `args` (an array, one element per parameter) and returns a call of the method on
    // `target` (an object of the declaring type) with those arguments.
    virtual std::function<void()> BindJson(void* target, const Json& args, ReadContext& ctx) const = 0;
    // Calls the method on `target` with boxed arguments (each unboxed to its parameter type) and
    // returns the boxed result (none for void). ArgumentError when the count differs or an argument
    // cannot be unboxed as its parameter's type; errors of the method itself reach the caller.
    virtual Boxed Invoke(void* target, const std::vector<Boxed>& args) const = 0;

private:
    std::string m_Name;
    std::vector<std::type_index> m_Parameters;
    bool m_Static;
};

// A value reached through a getter and/or a setter of the declaring type; not serialised.
class PropertyInfo {
public:
    PropertyInfo(std::string name, std::type_index type, bool canRead, bool canWrite)
        : m_Name(std::move(name)), m_Type(type), m_CanRead(canRead), m_CanWrite(canWrite) {}
    virtual ~PropertyInfo() = default;

    const std::string& name() const { return m_Name; }
    std::type_index type() const { return m_Type; }
    bool canRead() const { return m_CanRead; }
    bool canWrite() const { return m_CanWrite; }
    // The getter's result boxed; `owner` is an object of the declaring type. ArgumentError without
    // a getter.
    virtual Boxed Get(void* owner) const = 0;
    // Calls the setter with the value unboxed as the property's type. ArgumentError without a setter
    // or for a value of another type.
    virtual void Set(void* owner, const Boxed& value) const = 0;

private:
    std::string m_Name;
    std::type_index m_Type;
    bool m_CanRead;
    bool m_CanWrite;
};

// One field of a type's serialised layout, base fields first: `depth` is the number of base
// casts from the described type to the field's declaring type.
struct LayoutField {
    const FieldInfo* field;
    int depth;
};

class TypeInfo {
public:
    using Factory = std::shared_ptr<void> (*)();
    using Cast = void* (*)(void*);
    using ReceiverCast = ISerializationCallbackReceiver* (*)(void*);
    using ObjectCast = Object* (*)(void*);
    using FromObject = void* (*)(Object*);
    using ObjectFactory = std::unique_ptr<Object> (*)();

    TypeInfo(std::type_index type, std::string name, TypeKind kind)
        : m_Type(type), m_Name(std::move(name)), m_Kind(kind) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& name() const { return m_Name; }
    // False while the type is known only by its C++ name (reached as a base before its own registration).
    bool nameChosen() const { return m_NameChosen; }
    std::type_index type() const { return m_Type; }
    TypeKind kind() const { return m_Kind; }
    const TypeInfo* base() const { return m_Base; }
    bool isAbstract() const { return m_Factory == nullptr; }
    const Attributes& attributes() const { return m_Attributes; }

    // Is-a over the base chain (a type is itself).
    bool IsA(const TypeInfo& other) const;
    // Casts a pointer to an object of this type to a pointer to `target`, which must be this type
    // or one of its bases; nullptr otherwise.
    void* CastTo(void* object, const TypeInfo& target) const;
    const void* CastTo(const void* object, const TypeInfo& target) const {
        return CastTo(const_cast<void*>(object), target);
    }
    void* CastUp(void* object, int depth) const;

    // Lookups by name walk the base chain, this type first.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldInfo>>& ownFields() const { return m_Fields; }
    const std::vector<std::unique_ptr<MethodInfo>>& ownMethods() const { return m_Methods; }
    // Static fields, kept apart from the instance fields (not in the layout, not found by FindField).
    const std::vector<std::unique_ptr<FieldInfo>>& ownStaticFields() const { return m_StaticFields; }
    const std::vector<std::unique_ptr<PropertyInfo>>& ownProperties() const { return m_Properties; }
    const FieldInfo* FindStaticField(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    // Every serialised field, base fields first, each type's in declaration order.
    const std::vector<LayoutField>& layout() const { return m_Layout; }
    const LayoutField* FindLayoutField(std::string_view name) const;

    // A new default-constructed object (records only); nullptr for abstract types.
    std::shared_ptr<void> Create() const { return m_Factory ? m_Factory() : nullptr; }
    ISerializationCallbackReceiver* AsReceiver(void* object) const {
        return m_ReceiverCast ? m_ReceiverCast(object) : nullptr;
    }
    // A new engine object of this type (data assets, components); nullptr for abstract types.
    // The caller hands it to the engine part that owns such objects.
    std::unique_ptr<Object> CreateObject() const;
    bool canCreateObject() const { return m_ObjectFactory != nullptr; }
    Object* AsObject(void* object) const { return m_ObjectCast ? m_ObjectCast(object) : nullptr; }
    // The object as this type, or nullptr when it is not one.
    void* FromObjectPtr(Object* object) const { return m_FromObject ? m_FromObject(object) : nullptr; }
    // The same for an object known to be exactly of this type (no run-time check).
    void* FromExactObject(Object* object) const { return m_FromExactObject(object); }

    // The field that holds the type's guid, when the type (or a base) has one.
    const FieldInfo* guidField() const;

    // Enum value names in declaration order.
    const std::vector<std::pair<std::string, std::int64_t>>& enumValues() const { return m_EnumValues; }
    const std::string* EnumName(std::int64_t value) const;
    bool EnumValue(std::string_view name, std::int64_t& value) const;

private:
    template <class T> friend class TypeBuilder;
    friend class TypeRegistry;

    void BuildLayout();

    std::type_index m_Type;
    std::string m_Name;
    bool m_NameChosen = false; // named by Register<T>(name) or Reflect, not defaulted
    TypeKind m_Kind;
    const TypeInfo* m_Base = nullptr;
    Cast m_ToBase = nullptr;
    Factory m_Factory = nullptr;
    ReceiverCast m_ReceiverCast = nullptr;
    ObjectCast m_ObjectCast = nullptr;
    FromObject m_FromObject = nullptr;
    FromObject m_FromExactObject = nullptr;
    ObjectFactory m_ObjectFactory = nullptr;
    const FieldInfo* m_GuidField = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> m_Fields;
    std::vector<std::unique_ptr<MethodInfo>> m_Methods;
    std::vector<std::unique_ptr<FieldInfo>> m_StaticFields;
    std::vector<std::unique_ptr<PropertyInfo>> m_Properties;
    std::vector<LayoutField> m_Layout;
    std::unordered_map<std::string_view, std::size_t> m_LayoutIndex;
    std::vector<std::pair<std::string, std::int64_t>> m_EnumValues;
    Attributes m_Attributes;
};

} // namespace engine
