#pragma once
// Declaring a type to the registry. The header declares Reflect against the forward declaration in
// engine/assets/TypeBuilderFwd.h, so it does not pass this header (JSON and the object forms) on to
// everything that includes it:
//
//   #include "engine/assets/TypeBuilderFwd.h"
//   class CurrencySO : public engine::DataAsset {
//   public:
//       static void Reflect(engine::TypeBuilder<CurrencySO>& t);
//   };
//
// and the type's .cpp, which includes this header, defines it:
//
//   void CurrencySO::Reflect(engine::TypeBuilder<CurrencySO>& t) {
//       t.Base<engine::DataAsset>();
//       t.Field("m_Key", &CurrencySO::m_Key).Protected();
//       t.Method("Notify", &CurrencySO::Notify);
//   }
//   engine::Register<CurrencySO>();            // under its C++ qualified name
//   engine::Register<Variable<int>>("Variable<int>");  // a template instance under a chosen name
//
// Enums are declared with ZR_ENUM (engine/base/Enum.h) and registered with Register<E>(), which
// also enters them in the enum registry for lookups by name.
#include "engine/assets/JsonCodec.h"
#include "engine/assets/MathCodecs.h"
#include "engine/assets/ObjectCodecs.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Enum.h"
#include "engine/base/TypeName.h"

#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Object;

namespace detail {

template <class M> struct ShapeTraits { static constexpr bool k_Pointer = false; };
template <class P> struct ShapeTraits<std::shared_ptr<P>> {
    static constexpr bool k_Pointer = true;
    // A reflected polymorphic record is reached as its dynamic type (no shape of its own).
    static constexpr bool k_DynamicRecord = std::is_polymorphic_v<P> && Reflected<P>;
    using Held = P;
};
template <class P> struct ShapeTraits<std::optional<P>> {
    static constexpr bool k_Pointer = true;
    static constexpr bool k_DynamicRecord = false;
    using Held = P;
};

template <class M> const ValueShape& ShapeOf();

template <class K> bool KeyFromText(std::string_view text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = std::string(text);
        return true;
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        return error == std::errc() && end == text.data() + text.size();
    } else {
        return false;
    }
}

template <class M> ValueNode NodeOf(M& value) {
    ValueNode node{&value, &ShapeOf<M>(), nullptr};
    if constexpr (Reflected<M> && !std::is_base_of_v<Object, M>) {
        node.record = &TypeOf<M>();
    }
    return node;
}

// The shape of one field type: built from what the type is, with its JSON form from its codec.
template <class M> class FieldShape final : public ValueShape {
public:
    std::type_index type() const override { return std::type_index(typeid(M)); }
    bool IsNull(const void* value) const override {
        if constexpr (ShapeTraits<M>::k_Pointer || IsRef<M>::value) {
            return !*static_cast<const M*>(value);
        } else {
            (void)value;
            return false;
        }
    }
    ValueNode Resolve(void* value) const override {
        M& self = *static_cast<M*>(value);
        if constexpr (ShapeTraits<M>::k_Pointer) {
            using Held = typename ShapeTraits<M>::Held;
            if (!self) {
                return {};
            }
            if constexpr (ShapeTraits<M>::k_DynamicRecord) {
                const TypeInfo& dynamic = JsonCodec<M>::Dynamic(*self);
                return {const_cast<void*>(JsonCodec<M>::MostDerived(*self)), nullptr, &dynamic};
            } else {
                return NodeOf<Held>(*self);
            }
        } else {
            return NodeOf<M>(self);
        }
    }
    std::ptrdiff_t Count(const void* value) const override {
        if constexpr (IsList<M>::value) {
            return static_cast<std::ptrdiff_t>(static_cast<const M*>(value)->size());
        } else {
            (void)value;
            return -1;
        }
    }
    ValueNode Element(void* value, std::size_t index) const override {
        if constexpr (IsList<M>::value) {
            return NodeOf<typename M::value_type>((*static_cast<M*>(value))[index]);
        } else {
            (void)value;
            (void)index;
            return {};
        }
    }
    bool isMap() const override { return IsMap<M>::value; }
    ValueNode Entry(void* value, std::string_view key) const override {
        if constexpr (IsMap<M>::value) {
            typename M::key_type parsed{};
            if (!KeyFromText(key, parsed)) {
                return {};
            }
            auto& map = *static_cast<M*>(value);
            const auto it = map.find(parsed);
            return it == map.end() ? ValueNode{} : NodeOf<typename M::mapped_type>(it->second);
        } else {
            (void)value;
            (void)key;
            return {};
        }
    }
    Json Write(const void* value, WriteContext& ctx) const override {
        return JsonCodec<M>::Write(*static_cast<const M*>(value), ctx);
    }
    void Read(void* value, const Json& json, ReadContext& ctx) const override {
        JsonCodec<M>::Read(json, *static_cast<M*>(value), ctx);
    }

private:
    template <class V> struct IsRef : std::false_type {};
    template <class V> struct IsRef<Ref<V>> : std::true_type {};
    template <class V> struct IsList : std::false_type {};
    // Bits of a bool list have no address of their own: such a list is a leaf.
    template <class V, class A>
    struct IsList<std::vector<V, A>> : std::bool_constant<!std::is_same_v<V, bool>> {};
    template <class V> struct IsMap : std::false_type {};
    template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
    template <class K, class V, class H, class E, class A>
    struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
};

template <class M> const ValueShape& ShapeOf() {
    static const FieldShape<M> shape;
    return shape;
}

template <class T, class M> class MemberField final : public FieldAccessor {
public:
    explicit MemberField(M T::*member) : m_Member(member) {}
    void* Address(void* owner) const override { return &(static_cast<T*>(owner)->*m_Member); }
    void Read(void* owner, const Json& json, ReadContext& ctx) const override {
        JsonCodec<M>::Read(json, static_cast<T*>(owner)->*m_Member, ctx);
    }
    Json Write(const void* owner, WriteContext& ctx) const override {
        return JsonCodec<M>::Write(static_cast<const T*>(owner)->*m_Member, ctx);
    }
    void Copy(const void* source, void* target, CopyContext& ctx) const override {
        JsonCodec<M>::Copy(static_cast<const T*>(source)->*m_Member, static_cast<T*>(target)->*m_Member, ctx);
    }
    const ValueShape& shape() const override { return ShapeOf<M>(); }
    Boxed Get(const void* owner) const override {
        if constexpr (std::is_copy_constructible_v<M>) {
            return Boxed(M(static_cast<const T*>(owner)->*m_Member));
        } else {
            throw NotSupportedError("The field of type " + TypeName<M>() + " cannot be read as a value");
        }
    }
    void Set(void* owner, const Boxed& value) const override {
        if constexpr (std::is_copy_assignable_v<M>) {
            static_cast<T*>(owner)->*m_Member = value.Get<M>();
        } else {
            throw NotSupportedError("The field of type " + TypeName<M>() + " cannot be set as a value");
        }
    }

private:
    M T::*m_Member;
};

// A base class of T that is a plain value rather than a reflected type (a property sheet under a
// material), read and written as one field through its own codec.
template <class T, class B> class BaseSubobjectField final : public FieldAccessor {
public:
    void* Address(void* owner) const override { return static_cast<B*>(static_cast<T*>(owner)); }
    void Read(void* owner, const Json& json, ReadContext& ctx) const override {
        JsonCodec<B>::Read(json, Base(owner), ctx);
    }
    Json Write(const void* owner, WriteContext& ctx) const override {
        return JsonCodec<B>::Write(Base(owner), ctx);
    }
    void Copy(const void* source, void* target, CopyContext& ctx) const override {
        JsonCodec<B>::Copy(Base(source), Base(target), ctx);
    }
    const ValueShape& shape() const override { return ShapeOf<B>(); }
    Boxed Get(const void* owner) const override { return Boxed(B(Base(owner))); }
    void Set(void* owner, const Boxed& value) const override { Base(owner) = value.Get<B>(); }

private:
    static B& Base(void* owner) { return *static_cast<T*>(owner); }
    static const B& Base(const void* owner) { return *static_cast<const T*>(owner); }
};

// An argument (or property value) unboxed as V; a box of another type is an argument error.
template <class V> V UnboxArgument(const Boxed& value) {
    try {
        return value.Get<V>();
    } catch (const InvalidCastError&) {
    } catch (const NullReferenceError&) {
    }
    throw ArgumentError("Object of type '" + value.typeName() + "' cannot be converted to type '" +
                        TypeName<V>() + "'.");
}

// Unboxes the arguments (all before the call, so the call's own errors pass unchanged) and calls `call`
// with them; the result boxed, none for void.
template <class... Args, class Call>
Boxed InvokeBoxed(const std::string& name, const std::vector<Boxed>& args, Call&& call) {
    if (args.size() != sizeof...(Args)) {
        throw ArgumentError("Parameter count mismatch: method '" + name + "' takes " +
                            std::to_string(sizeof...(Args)) + " argument(s), " + std::to_string(args.size()) +
                            " given");
    }
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        std::tuple<std::decay_t<Args>...> values{UnboxArgument<std::decay_t<Args>>(args[I])...};
        using R = decltype(call(std::move(std::get<I>(values))...));
        if constexpr (std::is_void_v<R>) {
            call(std::move(std::get<I>(values))...);
            return Boxed();
        } else {
            return Boxed(call(std::move(std::get<I>(values))...));
        }
    }
    (std::index_sequence_for<Args...>{});
}

// Reads the JSON arguments of a wired call into their parameter types.
template <class... Args>
std::tuple<std::decay_t<Args>...> ReadJsonArgs(const std::string& name, const Json& args, ReadContext& ctx) {
    if (!args.is_null() && !args.is_array()) {
        FailType(args, "an array of arguments", ctx);
    }
    const std::size_t given = args.is_array() ? args.size() : 0;
    if (given != sizeof...(Args)) {
        ctx.Fail("method '" + name + "' takes " + std::to_string(sizeof...(Args)) + " argument(s), " +
                 std::to_string(given) + " given");
    }
    std::tuple<std::decay_t<Args>...> values{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (([&] {
             auto scope = ctx.Push(I);
             JsonCodec<std::decay_t<Args>>::Read(args[I], std::get<I>(values), ctx);
         }()),
         ...);
    }
    (std::index_sequence_for<Args...>{});
    return values;
}

template <class T, class Fn, class... Args> class MemberMethod final : public MethodInfo {
public:
    MemberMethod(std::string name, Fn fn)
        : MethodInfo(std::move(name), {std::type_index(typeid(std::decay_t<Args>))...}), m_Fn(fn) {}

    std::function<void()> BindJson(void* target, const Json& args, ReadContext& ctx) const override {
        auto values = ReadJsonArgs<Args...>(name(), args, ctx);
        T* self = static_cast<T*>(target);
        Fn fn = m_Fn;
        return [self, fn, values]() mutable { std::apply([&](auto&... a) { (self->*fn)(a...); }, values); };
    }

    Boxed Invoke(void* target, const std::vector<Boxed>& args) const override {
        T* self = static_cast<T*>(target);
        return InvokeBoxed<Args...>(
            name(), args, [&](auto&&... a) { return (self->*m_Fn)(std::forward<decltype(a)>(a)...); });
    }

private:
    Fn m_Fn;
};

template <class R, class... Args> class StaticMethod final : public MethodInfo {
public:
    using Fn = R (*)(Args...);
    StaticMethod(std::string name, Fn fn)
        : MethodInfo(std::move(name), {std::type_index(typeid(std::decay_t<Args>))...}, true), m_Fn(fn) {}

    std::function<void()> BindJson(void*, const Json& args, ReadContext& ctx) const override {
        auto values = ReadJsonArgs<Args...>(name(), args, ctx);
        Fn fn = m_Fn;
        return [fn, values]() mutable { std::apply([&](auto&... a) { fn(a...); }, values); };
    }

    Boxed Invoke(void*, const std::vector<Boxed>& args) const override {
        return InvokeBoxed<Args...>(name(), args,
                                    [&](auto&&... a) { return m_Fn(std::forward<decltype(a)>(a)...); });
    }

private:
    Fn m_Fn;
};

template <class M> class StaticFieldAccessor final : public FieldAccessor {
public:
    explicit StaticFieldAccessor(M* field) : m_Field(field) {}
    void* Address(void*) const override { return m_Field; }
    void Read(void*, const Json& json, ReadContext& ctx) const override {
        JsonCodec<M>::Read(json, *m_Field, ctx);
    }
    Json Write(const void*, WriteContext& ctx) const override { return JsonCodec<M>::Write(*m_Field, ctx); }
    void Copy(const void*, void*, CopyContext&) const override {} // one value for the type: nothing to copy
    const ValueShape& shape() const override { return ShapeOf<M>(); }
    Boxed Get(const void*) const override {
        if constexpr (std::is_copy_constructible_v<M>) {
            return Boxed(M(*m_Field));
        } else {
            throw NotSupportedError("The field of type " + TypeName<M>() + " cannot be read as a value");
        }
    }
    void Set(void*, const Boxed& value) const override {
        if constexpr (std::is_copy_assignable_v<M>) {
            *m_Field = value.Get<M>();
        } else {
            throw NotSupportedError("The field of type " + TypeName<M>() + " cannot be set as a value");
        }
    }

private:
    M* m_Field;
};

// A property from member function pointers; G or S is std::nullptr_t when the accessor is missing.
template <class T, class V, class G, class S> class MemberProperty final : public PropertyInfo {
public:
    MemberProperty(std::string name, G getter, S setter)
        : PropertyInfo(std::move(name), std::type_index(typeid(V)), !std::is_same_v<G, std::nullptr_t>,
                       !std::is_same_v<S, std::nullptr_t>),
          m_Getter(getter), m_Setter(setter) {}

    Boxed Get(void* owner) const override {
        if constexpr (std::is_same_v<G, std::nullptr_t>) {
            throw ArgumentError("Property get method was not found for property '" + name() + "'.");
        } else {
            return Boxed(V((static_cast<T*>(owner)->*m_Getter)()));
        }
    }
    void Set(void* owner, const Boxed& value) const override {
        if constexpr (std::is_same_v<S, std::nullptr_t>) {
            throw ArgumentError("Property set method was not found for property '" + name() + "'.");
        } else {
            V unboxed = UnboxArgument<V>(value);
            (static_cast<T*>(owner)->*m_Setter)(std::move(unboxed));
        }
    }

private:
    G m_Getter;
    S m_Setter;
};
} // namespace detail

// Options of one reflected field, chained after TypeBuilder::Field.
class FieldBuilder {
public:
    explicit FieldBuilder(FieldInfo& field) : m_Field(&field) {}
    FieldBuilder& Public() { return Access(MemberAccess::Public); }
    FieldBuilder& Protected() { return Access(MemberAccess::Protected); }
    FieldBuilder& Private() { return Access(MemberAccess::Private); }
    FieldBuilder& Access(MemberAccess access) {
        m_Field->access(access);
        return *this;
    }
    // Reachable by name through the registry but not written to or read from content.
    FieldBuilder& NotSerialized() {
        m_Field->serialized(false);
        return *this;
    }
    template <class A> FieldBuilder& Attribute(A attribute) {
        m_Field->attributes().Add(std::move(attribute));
        return *this;
    }

private:
    FieldInfo* m_Field;
};

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_Info(&info) {}

    TypeInfo& info() { return *m_Info; }

    // The content name of the type, only where it differs from the C++ qualified name (the default):
    // restating the default is refused, so the types that keep a content name of their own stand out.
    TypeBuilder& Name(std::string name) {
        if (name == DemangledTypeName(typeid(T))) {
            detail::RefuseDefaultTypeName(name);
        }
        return ChooseName(std::move(name));
    }
    // The name a registration call gives, whatever it is.
    TypeBuilder& ChooseName(std::string name) {
        m_Info->m_Name = std::move(name);
        m_Info->m_NameChosen = true;
        return *this;
    }

    template <class B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
        m_Info->m_Base = &TypeOf<B>();
        m_Info->m_ToBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    template <class M, class C> FieldBuilder Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must be a member of T or of a base of T");
        M T::*own = member;
        auto field = std::make_unique<FieldInfo>(std::move(name), std::type_index(typeid(M)), *m_Info,
                                                 std::make_unique<detail::MemberField<T, M>>(own));
        auto& ref = *field;
        m_Info->m_Fields.push_back(std::move(field));
        return FieldBuilder(ref);
    }

    // The part of T that is its base B, as one field named `name` in B's JSON form (B is a value with a
    // codec of its own, not a reflected type).
    template <class B> FieldBuilder BaseField(std::string name) {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                      "BaseField<B>() needs a base class of T");
        auto field = std::make_unique<FieldInfo>(std::move(name), std::type_index(typeid(B)), *m_Info,
                                                 std::make_unique<detail::BaseSubobjectField<T, B>>());
        auto& ref = *field;
        m_Info->m_Fields.push_back(std::move(field));
        return FieldBuilder(ref);
    }

    // The text field that holds a guid: the asset database requires it non-empty and unique
    // among loaded assets.
    template <class C> FieldBuilder GuidField(std::string name, std::string C::*member) {
        auto builder = Field(std::move(name), member);
        m_Info->m_GuidField = m_Info->m_Fields.back().get();
        return builder;
    }

    template <class C, class R, class... A> TypeBuilder& Method(std::string name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        using Fn = R (C::*)(A...);
        m_Info->m_Methods.push_back(std::make_unique<detail::MemberMethod<T, Fn, A...>>(std::move(name), fn));
        return *this;
    }
    template <class C, class R, class... A> TypeBuilder& Method(std::string name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T>);
        using Fn = R (C::*)(A...) const;
        m_Info->m_Methods.push_back(std::make_unique<detail::MemberMethod<T, Fn, A...>>(std::move(name), fn));
        return *this;
    }

    template <class R, class... A> TypeBuilder& StaticMethod(std::string name, R (*fn)(A...)) {
        m_Info->m_Methods.push_back(std::make_unique<detail::StaticMethod<R, A...>>(std::move(name), fn));
        return *this;
    }

    // A field of the type itself (a static member): reachable by name, never serialised.
    template <class M> FieldBuilder StaticField(std::string name, M* field) {
        auto info = std::make_unique<FieldInfo>(std::move(name), std::type_index(typeid(M)), *m_Info,
                                                std::make_unique<detail::StaticFieldAccessor<M>>(field));
        info->isStatic(true);
        info->serialized(false);
        auto& ref = *info;
        m_Info->m_StaticFields.push_back(std::move(info));
        return FieldBuilder(ref);
    }

    // A property read through a getter and written through a setter; either may be nullptr. The
    // engine's `value()` / `value(v)` pair works as is: t.Property("value", &T::value, &T::value).
    template <class C, class R, class D, class S, class V>
    TypeBuilder& Property(std::string name, R (C::*getter)() const, S (D::*setter)(V)) {
        static_assert(std::is_same_v<std::decay_t<R>, std::decay_t<V>>,
                      "getter and setter disagree on the type");
        return AddProperty<std::decay_t<R>>(std::move(name), getter, setter);
    }
    template <class C, class R, class D, class S, class V>
    TypeBuilder& Property(std::string name, R (C::*getter)(), S (D::*setter)(V)) {
        static_assert(std::is_same_v<std::decay_t<R>, std::decay_t<V>>,
                      "getter and setter disagree on the type");
        return AddProperty<std::decay_t<R>>(std::move(name), getter, setter);
    }
    template <class C, class R>
    TypeBuilder& Property(std::string name, R (C::*getter)() const, std::nullptr_t = nullptr) {
        return AddProperty<std::decay_t<R>>(std::move(name), getter, nullptr);
    }
    template <class C, class R>
    TypeBuilder& Property(std::string name, R (C::*getter)(), std::nullptr_t = nullptr) {
        return AddProperty<std::decay_t<R>>(std::move(name), getter, nullptr);
    }
    template <class D, class S, class V>
    TypeBuilder& Property(std::string name, std::nullptr_t, S (D::*setter)(V)) {
        return AddProperty<std::decay_t<V>>(std::move(name), nullptr, setter);
    }

    template <class A> TypeBuilder& Attribute(A attribute) {
        m_Info->m_Attributes.Add(std::move(attribute));
        return *this;
    }

    // Hooks for Register<T>() and other engine parts (objects set their own casts).
    void SetEnum(const EnumType& type) {
        m_Info->m_EnumValues.clear();
        for (const auto& entry : type.entries()) {
            m_Info->m_EnumValues.emplace_back(std::string(entry.name), entry.value);
        }
    }
    void SetFactory(TypeInfo::Factory factory) { m_Info->m_Factory = factory; }
    void SetReceiverCast(TypeInfo::ReceiverCast cast) { m_Info->m_ReceiverCast = cast; }
    void SetObjectCasts(TypeInfo::ObjectCast toObject, TypeInfo::FromObject fromObject,
                        TypeInfo::FromObject fromExactObject) {
        m_Info->m_ObjectCast = toObject;
        m_Info->m_FromObject = fromObject;
        m_Info->m_FromExactObject = fromExactObject;
    }
    void SetObjectFactory(TypeInfo::ObjectFactory factory) { m_Info->m_ObjectFactory = factory; }

private:
    template <class V, class G, class S> TypeBuilder& AddProperty(std::string name, G getter, S setter) {
        m_Info->m_Properties.push_back(
            std::make_unique<detail::MemberProperty<T, V, G, S>>(std::move(name), getter, setter));
        return *this;
    }

    TypeInfo* m_Info;
};

template <class T>
concept ExternallyReflected = requires(TypeBuilder<T>& builder) {
    ExternalReflect<T>::Reflect(builder);
};

namespace detail {
// Casts and creation of engine object types (defined with the object codecs).
template <class T> void SetupObjectType(TypeBuilder<T>& builder);
} // namespace detail

template <class T> const TypeInfo& Register(std::string name = {}) {
    auto& registry = TypeRegistry::Instance();
    if (const TypeInfo* existing = registry.Find<T>()) {
        if (!name.empty() && name != existing->name()) {
            auto& entry = const_cast<TypeInfo&>(*existing);
            if (!entry.nameChosen()) {
                // First reached as a base under its C++ name; the name content uses wins.
                registry.Rename(entry, std::move(name));
                RegisterTypeName(typeid(T), entry.name());
            } else if (registry.Find(name) != existing) {
                registry.AddAlias(*existing, std::move(name));
            }
        }
        return *existing;
    }
    const TypeKind kind = std::is_enum_v<T>              ? TypeKind::Enum
                          : std::is_base_of_v<Object, T> ? TypeKind::Object
                                                         : TypeKind::Record;
    if constexpr (DeclaredEnum<T>) {
        if (name.empty()) {
            name = std::string(EnumTraits<T>::k_QualifiedName);
        }
    }
    const bool named = !name.empty();
    TypeInfo& info = registry.Begin(std::type_index(typeid(T)),
                                    named ? std::move(name) : DemangledTypeName(typeid(T)), kind);
    TypeBuilder<T> builder(info);
    if constexpr (!std::is_enum_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                  !std::is_base_of_v<Object, T>) {
        builder.SetFactory([]() -> std::shared_ptr<void> { return std::make_shared<T>(); });
    }
    if constexpr (std::is_base_of_v<ISerializationCallbackReceiver, T>) {
        builder.SetReceiverCast(
            [](void* p) -> ISerializationCallbackReceiver* { return static_cast<T*>(p); });
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        detail::SetupObjectType<T>(builder);
    }
    const std::string chosen = info.name();
    if constexpr (Reflected<T>) {
        T::Reflect(builder);
    } else if constexpr (ExternallyReflected<T>) {
        ExternalReflect<T>::Reflect(builder);
    } else if constexpr (DeclaredEnum<T>) {
        builder.SetEnum(RegisterEnum<T>());
    }
    if (named) {
        builder.ChooseName(chosen); // an explicit registration name wins over the one Reflect sets
    }
    registry.Finish(info);
    RegisterTypeName(typeid(T), info.name());
    return info;
}

template <class T> const TypeInfo& TypeOf() {
    static const TypeInfo* const info = &Register<T>();
    return *info;
}

} // namespace engine
