#pragma once
// JSON forms that involve engine objects:
//   Ref<T>             {"$asset": "path/in/assets"}, {"$ref": "id"} (an object of the same file), null
//   WiredEvent<...>    [{"target": <reference>, "method": "Name", "args": [...]}, ...]
// A reference of a component type to a scene object (or template) resolves to its first component
// of that type; a reference of type SceneObject to a component resolves to the component's object.
#include "engine/assets/JsonCodec.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class SceneObject;
class Transform;

namespace detail {

Object* ReadObjectReference(const Json& j, ReadContext& ctx);
Json WriteObjectReference(const Object* object, WriteContext& ctx);
// The registered type of an object's dynamic type (walking nothing: the type itself), or nullptr.
const TypeInfo* RegisteredTypeOf(const Object& object);
[[noreturn]] void FailReferenceType(const Object& found, const std::string& wanted, ReadContext& ctx);
// The scene object of a component; nullptr for other objects.
SceneObject* OwnerSceneObject(Object* object);
// The first live component of a scene object that `cast` accepts; nullptr when `object` is not a
// scene object or has none.
void* FindComponentOn(Object* object, void* (*cast)(Object*));

template <class T>
Object* ToObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        return dynamic_cast<Object*>(pointer);
    }
}

template <class T>
T* AdaptReference(Object* object) {
    if (T* direct = dynamic_cast<T*>(object)) {
        return direct;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        return OwnerSceneObject(object);
    } else if constexpr (!std::is_base_of_v<Object, T> || std::is_base_of_v<Component, T>) {
        return static_cast<T*>(FindComponentOn(object, [](Object* o) -> void* { return dynamic_cast<T*>(o); }));
    }
    return nullptr;
}

template <class T>
void SetupObjectType(TypeBuilder<T>& builder) {
    builder.SetObjectCasts([](void* p) -> Object* { return static_cast<T*>(p); },
                           [](Object* o) -> void* { return dynamic_cast<T*>(o); },
                           [](Object* o) -> void* { return static_cast<T*>(o); });
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if constexpr (std::is_default_constructible_v<T>) {
                builder.SetObjectFactory([]() -> std::unique_ptr<Object> { return MakeComponent<T>(); });
            }
        } else if constexpr (std::is_default_constructible_v<T>) {
            builder.SetObjectFactory([]() -> std::unique_ptr<Object> { return std::make_unique<T>(); });
        }
    }
}

} // namespace detail

template <>
struct ExternalReflect<Component> {
    static void Reflect(TypeBuilder<Component>& t);
};
template <>
struct ExternalReflect<Behaviour> {
    static void Reflect(TypeBuilder<Behaviour>& t);
};
template <>
struct ExternalReflect<Transform> {
    static void Reflect(TypeBuilder<Transform>& t);
};
template <>
struct ExternalReflect<SceneObject> {
    static void Reflect(TypeBuilder<SceneObject>& t);
};

// Registers the engine's own object types (bases content types derive from).
void RegisterEngineTypes();

template <class T>
struct JsonCodec<Ref<T>> {
    static constexpr bool kPlainCopy = false;
    static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        Object* object = detail::ReadObjectReference(j, ctx);
        if (object == nullptr) {
            v.reset();
            return;
        }
        T* adapted = detail::AdaptReference<T>(object);
        if (adapted == nullptr) {
            detail::FailReferenceType(*object, TypeName<T>(), ctx);
        }
        v = Ref<T>(adapted);
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) {
        return detail::WriteObjectReference(detail::ToObject(v.get()), ctx);
    }
    static void Copy(const Ref<T>& s, Ref<T>& t, CopyContext& ctx) {
        Object* original = detail::ToObject(s.get());
        if (Object* copy = original ? ctx.Find(original) : nullptr) {
            t = Ref<T>(dynamic_cast<T*>(copy));
        } else {
            t = s;
        }
    }
};

namespace detail {

// One wired listener as content wrote it, kept so Instantiate can rewire it to the copies and
// the writer can write it back.
// A call without "args" to a method whose parameters are the event's is dynamic: it passes the
// event's own arguments.
struct WiredCall {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    Json args;
    bool dynamic = false;
};

std::function<void()> BindWiredCall(Object& target, const std::string& method, const Json& args, ReadContext& ctx,
                                    const MethodInfo*& found);
// `eventParameters` are the event's argument types. `call` is the bound call of a static listener.
WiredCall ReadWiredCall(const Json& j, const std::vector<std::type_index>& eventParameters, ReadContext& ctx,
                        std::function<void()>& call);
Json WriteWiredCall(const WiredCall& call, WriteContext& ctx);
void* WiredTargetSelf(Object& target);

template <class... Args>
struct WiredTable {
    struct Entry {
        std::vector<WiredCall> calls;
        std::vector<Delegate<void(Args...)>> listeners;
        std::weak_ptr<const void> ownerLife; // the object holding the event
        bool hasOwner = false;
    };
    static std::unordered_map<const WiredEvent<Args...>*, Entry>& Map() {
        static std::unordered_map<const WiredEvent<Args...>*, Entry> map;
        return map;
    }
    // Keeps the entry of an event; entries of events whose holder has ended are dropped now and then,
    // so copies made and destroyed over a long run do not pile up.
    static void Keep(const WiredEvent<Args...>& event, Entry entry, Object* owner) {
        if (owner != nullptr) {
            entry.ownerLife = owner->LifeToken();
            entry.hasOwner = true;
        }
        auto& map = Map();
        map[&event] = std::move(entry);
        static std::size_t pruneAt = 256;
        if (map.size() >= pruneAt) {
            std::erase_if(map, [](const auto& item) { return item.second.hasOwner && item.second.ownerLife.expired(); });
            pruneAt = std::max<std::size_t>(256, map.size() * 2);
        }
    }
    // The content calls of an event, when its persistent listeners are still the ones read.
    static const Entry* Find(const WiredEvent<Args...>& event) {
        const auto it = Map().find(&event);
        if (it == Map().end() || it->second.listeners.size() != event.PersistentListenerCount()) {
            return nullptr;
        }
        for (std::size_t i = 0; i < it->second.listeners.size(); ++i) {
            if (!(it->second.listeners[i] == event.GetPersistentListener(i))) {
                return nullptr;
            }
        }
        return &it->second;
    }
    static void Add(WiredEvent<Args...>& event, Entry& entry, WiredCall call, std::function<void()> bound) {
        Object& target = *call.target.get();
        Delegate<void(Args...)> listener;
        if (call.dynamic) {
            void* self = WiredTargetSelf(target);
            const MethodInfo* method = call.method;
            listener = Delegate<void(Args...)>::Bound(
                target, [self, method](Args... args) { method->Invoke(self, std::vector<Boxed>{Boxed(args)...}); });
        } else {
            listener = Delegate<void(Args...)>::Bound(target, [bound = std::move(bound)](Args...) { bound(); });
        }
        event.AddPersistentListener(listener);
        entry.listeners.push_back(listener);
        entry.calls.push_back(std::move(call));
    }
};

} // namespace detail

template <class... Args>
struct JsonCodec<WiredEvent<Args...>> {
    using Table = detail::WiredTable<Args...>;
    static constexpr bool kPlainCopy = false;

    static const std::vector<std::type_index>& Parameters() {
        static const std::vector<std::type_index> parameters{std::type_index(typeid(std::decay_t<Args>))...};
        return parameters;
    }

    static void Read(const Json& j, WiredEvent<Args...>& v, ReadContext& ctx) {
        v.ClearPersistentListeners();
        typename Table::Entry entry;
        if (!j.is_null()) {
            if (!j.is_array()) {
                detail::FailType(j, "an array of listeners", ctx);
            }
            for (std::size_t i = 0; i < j.size(); ++i) {
                auto scope = ctx.Push(i);
                std::function<void()> bound;
                detail::WiredCall call = detail::ReadWiredCall(j[i], Parameters(), ctx, bound);
                Table::Add(v, entry, std::move(call), std::move(bound));
            }
        }
        Table::Keep(v, std::move(entry), ctx.owner());
    }
    static Json Write(const WiredEvent<Args...>& v, WriteContext& ctx) {
        Json out = Json::array();
        if (const auto* entry = Table::Find(v)) {
            for (std::size_t i = 0; i < entry->calls.size(); ++i) {
                auto scope = ctx.Push(i);
                out.push_back(detail::WriteWiredCall(entry->calls[i], ctx));
            }
        }
        return out;
    }
    static void Copy(const WiredEvent<Args...>& s, WiredEvent<Args...>& t, CopyContext& ctx) {
        t.ClearPersistentListeners();
        typename Table::Entry entry;
        if (const auto* source = Table::Find(s)) {
            for (const detail::WiredCall& original : source->calls) {
                detail::WiredCall call = original;
                if (Object* copy = ctx.Find(original.target.get())) {
                    call.target = Ref<Object>(copy);
                }
                if (!call.target) {
                    continue;
                }
                std::function<void()> bound;
                if (!call.dynamic) {
                    ReadContext rebind;
                    const MethodInfo* method = nullptr;
                    bound = detail::BindWiredCall(*call.target.get(), original.method->name(), original.args, rebind,
                                                  method);
                }
                Table::Add(t, entry, std::move(call), std::move(bound));
            }
        }
        Table::Keep(t, std::move(entry), ctx.owner());
    }
};

} // namespace engine
