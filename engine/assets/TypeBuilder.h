#pragma once
// Declaring a type to the registry:
//
//   class CurrencySO : public engine::DataAsset {
//   public:
//       static void Reflect(engine::TypeBuilder<CurrencySO>& t) {
//           t.Base<engine::DataAsset>();
//           t.Field("m_Key", &CurrencySO::m_Key).Protected();
//           t.Method("Notify", &CurrencySO::Notify);
//       }
//   };
//   engine::Register<CurrencySO>();            // under its C++ qualified name
//   engine::Register<Variable<int>>("Variable<int>");  // a template instance under a chosen name
//
// Enums are declared with ZR_ENUM (engine/base/Enum.h) and registered with Register<E>(), which
// also enters them in the enum registry for lookups by name.
#include "engine/assets/JsonCodec.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Enum.h"
#include "engine/base/TypeName.h"

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

namespace detail {
template <class T, class M>
class MemberField final : public FieldAccessor {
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

template <class T, class Fn, class... Args>
class MemberMethod final : public MethodInfo {
public:
    MemberMethod(std::string name, Fn fn)
        : MethodInfo(std::move(name), {std::type_index(typeid(std::decay_t<Args>))...}), m_Fn(fn) {}

    std::function<void()> BindJson(void* target, const Json& args, ReadContext& ctx) const override {
        if (!args.is_null() && !args.is_array()) {
            FailType(args, "an array of arguments", ctx);
        }
        const std::size_t given = args.is_array() ? args.size() : 0;
        if (given != sizeof...(Args)) {
            ctx.Fail("method '" + name() + "' takes " + std::to_string(sizeof...(Args)) + " argument(s), " +
                     std::to_string(given) + " given");
        }
        auto values = ReadArgs(args, ctx, std::index_sequence_for<Args...>{});
        T* self = static_cast<T*>(target);
        Fn fn = m_Fn;
        return [self, fn, values]() mutable { std::apply([&](auto&... a) { (self->*fn)(a...); }, values); };
    }

    Boxed Invoke(void* target, const std::vector<Boxed>& args) const override {
        if (args.size() != sizeof...(Args)) {
            throw ArgumentError("Parameter count mismatch: method '" + name() + "' takes " +
                                std::to_string(sizeof...(Args)) + " argument(s), " + std::to_string(args.size()) +
                                " given");
        }
        return Call(static_cast<T*>(target), args, std::index_sequence_for<Args...>{});
    }

private:
    template <std::size_t... I>
    Boxed Call(T* self, const std::vector<Boxed>& args, std::index_sequence<I...>) const {
        using R = std::invoke_result_t<Fn, T*, Args...>;
        if constexpr (std::is_void_v<R>) {
            (self->*m_Fn)(args[I].template Get<std::decay_t<Args>>()...);
            return Boxed();
        } else {
            return Boxed((self->*m_Fn)(args[I].template Get<std::decay_t<Args>>()...));
        }
    }

    template <std::size_t... I>
    static std::tuple<std::decay_t<Args>...> ReadArgs(const Json& args, ReadContext& ctx, std::index_sequence<I...>) {
        std::tuple<std::decay_t<Args>...> values{};
        (ReadArg<I>(args, ctx, std::get<I>(values)), ...);
        return values;
    }
    template <std::size_t I, class V>
    static void ReadArg(const Json& args, ReadContext& ctx, V& value) {
        auto scope = ctx.Push(I);
        JsonCodec<V>::Read(args[I], value, ctx);
    }

    Fn m_Fn;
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
    template <class A>
    FieldBuilder& Attribute(A attribute) {
        m_Field->attributes().Add(std::move(attribute));
        return *this;
    }

private:
    FieldInfo* m_Field;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_Info(&info) {}

    TypeInfo& info() { return *m_Info; }

    // The content name of the type (defaults to the C++ qualified name).
    TypeBuilder& Name(std::string name) {
        m_Info->m_Name = std::move(name);
        m_Info->m_NameChosen = true;
        return *this;
    }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
        m_Info->m_Base = &TypeOf<B>();
        m_Info->m_ToBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    template <class M, class C>
    FieldBuilder Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must be a member of T or of a base of T");
        M T::*own = member;
        auto field = std::make_unique<FieldInfo>(std::move(name), std::type_index(typeid(M)), *m_Info,
                                                 std::make_unique<detail::MemberField<T, M>>(own));
        auto& ref = *field;
        m_Info->m_Fields.push_back(std::move(field));
        return FieldBuilder(ref);
    }

    // The text field that holds a guid: the asset database requires it non-empty and unique
    // among loaded assets.
    template <class C>
    FieldBuilder GuidField(std::string name, std::string C::*member) {
        auto builder = Field(std::move(name), member);
        m_Info->m_GuidField = m_Info->m_Fields.back().get();
        return builder;
    }

    template <class C, class R, class... A>
    TypeBuilder& Method(std::string name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        using Fn = R (C::*)(A...);
        m_Info->m_Methods.push_back(std::make_unique<detail::MemberMethod<T, Fn, A...>>(std::move(name), fn));
        return *this;
    }
    template <class C, class R, class... A>
    TypeBuilder& Method(std::string name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T>);
        using Fn = R (C::*)(A...) const;
        m_Info->m_Methods.push_back(std::make_unique<detail::MemberMethod<T, Fn, A...>>(std::move(name), fn));
        return *this;
    }

    template <class A>
    TypeBuilder& Attribute(A attribute) {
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
    TypeInfo* m_Info;
};

// The reflection of a type that cannot hold a static Reflect (the engine's own object types):
// specialise with `static void Reflect(TypeBuilder<T>&)`.
template <class T>
struct ExternalReflect;

template <class T>
concept ExternallyReflected = requires(TypeBuilder<T>& builder) { ExternalReflect<T>::Reflect(builder); };

namespace detail {
// Casts and creation of engine object types (defined with the object codecs).
template <class T>
void SetupObjectType(TypeBuilder<T>& builder);
} // namespace detail

template <class T>
const TypeInfo& Register(std::string name = {}) {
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
    const TypeKind kind = std::is_enum_v<T>                ? TypeKind::Enum
                          : std::is_base_of_v<Object, T> ? TypeKind::Object
                                                         : TypeKind::Record;
    if constexpr (DeclaredEnum<T>) {
        if (name.empty()) {
            name = std::string(EnumTraits<T>::kQualifiedName);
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
        builder.SetReceiverCast([](void* p) -> ISerializationCallbackReceiver* { return static_cast<T*>(p); });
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
        builder.Name(chosen); // an explicit registration name wins over the one Reflect sets
    }
    registry.Finish(info);
    RegisterTypeName(typeid(T), info.name());
    return info;
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo* const info = &Register<T>();
    return *info;
}

} // namespace engine

// The forms of the engine's own value types and references, so every Reflect sees them.
#include "engine/assets/MathCodecs.h"
#include "engine/assets/ObjectCodecs.h"
