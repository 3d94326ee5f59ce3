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

template <class T> Object* ToObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        return dynamic_cast<Object*>(pointer);
    }
}

template <class T> T* AdaptReference(Object* object) {
    if (T* direct = dynamic_cast<T*>(object)) {
        return direct;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        return OwnerSceneObject(object);
    } else if constexpr (!std::is_base_of_v<Object, T> || std::is_base_of_v<Component, T>) {
        return static_cast<T*>(
            FindComponentOn(object, [](Object* o) -> void* { return dynamic_cast<T*>(o); }));
    }
    return nullptr;
}

template <class T> void SetupObjectType(TypeBuilder<T>& builder) {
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

template <> struct ExternalReflect<Component> { static void Reflect(TypeBuilder<Component>& t); };
template <> struct ExternalReflect<Behaviour> { static void Reflect(TypeBuilder<Behaviour>& t); };
template <> struct ExternalReflect<Transform> { static void Reflect(TypeBuilder<Transform>& t); };
template <> struct ExternalReflect<SceneObject> { static void Reflect(TypeBuilder<SceneObject>& t); };

// Registers the engine's own object types (bases content types derive from).
void RegisterEngineTypes();

template <class T> struct JsonCodec<Ref<T>> {
    static constexpr bool k_PlainCopy = false;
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

std::function<void()> BindWiredCall(Object& target, const std::string& method, const Json& args,
                                    ReadContext& ctx, const MethodInfo*& found);
// `eventParameters` are the event's argument types. `call` is the bound call of a static listener.
WiredCall ReadWiredCall(const Json& j, const std::vector<std::type_index>& eventParameters, ReadContext& ctx,
                        std::function<void()>& call);
Json WriteWiredCall(const WiredCall& call, WriteContext& ctx);
void* WiredTargetSelf(Object& target);

// The content call behind one persistent listener. The listener's closure owns it, so it travels
// with the listener however the event holding it is copied or moved (list elements are read into a
// temporary and moved; lists grow). The listener is bound to the anchor, which lends it its
// target's life, so it still reads as dead once the target ends.
class WiredCallAnchor {
public:
    // `owner` is the object holding the event, when there is one.
    WiredCallAnchor(WiredCall call, const Object* owner);
    WiredCallAnchor(const WiredCallAnchor&) = delete;
    WiredCallAnchor& operator=(const WiredCallAnchor&) = delete;
    ~WiredCallAnchor();

    const WiredCall& call() const { return m_Call; }
    // False once the object holding the event has ended: nothing looks the call up any more.
    bool HolderAlive() const { return !m_HasOwner || !m_OwnerLife.expired(); }
    std::weak_ptr<const void> LifeToken() const { return m_TargetLife; }

    // The anchor a listener is bound to, or nullptr for a listener content did not wire.
    static const WiredCallAnchor* Of(const void* receiver);
    // The anchors that can still be looked up, by address: an ended holder's are dropped now and
    // then, so copies made and destroyed over a long run do not pile up before they are freed.
    static const std::unordered_map<const void*, const WiredCallAnchor*>& Live();

private:
    WiredCall m_Call;
    std::weak_ptr<const void> m_TargetLife;
    std::weak_ptr<const void> m_OwnerLife;
    bool m_HasOwner = false;
};

template <class... Args> struct WiredTable {
    using Listener = Delegate<void(Args...)>;

    // The anchors alive: one per persistent listener content wired that still exists.
    static const std::unordered_map<const void*, const WiredCallAnchor*>& Map() {
        return WiredCallAnchor::Live();
    }

    // The content calls of an event's persistent listeners, in order (listeners added by code are
    // not content and are left out).
    static std::vector<const WiredCall*> Calls(const WiredEvent<Args...>& event) {
        std::vector<const WiredCall*> calls;
        calls.reserve(event.PersistentListenerCount());
        for (std::size_t i = 0; i < event.PersistentListenerCount(); ++i) {
            if (const WiredCallAnchor* anchor =
                    WiredCallAnchor::Of(event.GetPersistentListener(i).receiver())) {
                calls.push_back(&anchor->call());
            }
        }
        return calls;
    }

    static void Add(WiredEvent<Args...>& event, WiredCall call, std::function<void()> bound,
                    const Object* owner) {
        auto anchor = std::make_shared<const WiredCallAnchor>(std::move(call), owner);
        const WiredCall& wired = anchor->call();
        Listener listener;
        if (wired.dynamic) {
            void* self = WiredTargetSelf(*wired.target.get());
            const MethodInfo* method = wired.method;
            listener = Listener::Bound(*anchor, [anchor, self, method](Args... args) {
                method->Invoke(self, std::vector<Boxed>{Boxed(args)...});
            });
        } else {
            listener = Listener::Bound(*anchor, [anchor, bound = std::move(bound)](Args...) { bound(); });
        }
        event.AddPersistentListener(std::move(listener));
    }
};

} // namespace detail

template <class... Args> struct JsonCodec<WiredEvent<Args...>> {
    using Table = detail::WiredTable<Args...>;
    static constexpr bool k_PlainCopy = false;

    static const std::vector<std::type_index>& Parameters() {
        static const std::vector<std::type_index> parameters{std::type_index(typeid(std::decay_t<Args>))...};
        return parameters;
    }

    static void Read(const Json& j, WiredEvent<Args...>& v, ReadContext& ctx) {
        v.ClearPersistentListeners();
        if (j.is_null()) {
            return;
        }
        if (!j.is_array()) {
            detail::FailType(j, "an array of listeners", ctx);
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto scope = ctx.Push(i);
            std::function<void()> bound;
            detail::WiredCall call = detail::ReadWiredCall(j[i], Parameters(), ctx, bound);
            Table::Add(v, std::move(call), std::move(bound), ctx.owner());
        }
    }
    static Json Write(const WiredEvent<Args...>& v, WriteContext& ctx) {
        Json out = Json::array();
        const auto calls = Table::Calls(v);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            auto scope = ctx.Push(i);
            out.push_back(detail::WriteWiredCall(*calls[i], ctx));
        }
        return out;
    }
    static void Copy(const WiredEvent<Args...>& s, WiredEvent<Args...>& t, CopyContext& ctx) {
        // Read before clearing: the source and the target may be the same event.
        std::vector<detail::WiredCall> calls;
        for (const detail::WiredCall* original : Table::Calls(s)) {
            calls.push_back(*original);
        }
        t.ClearPersistentListeners();
        for (detail::WiredCall& call : calls) {
            if (Object* copy = ctx.Find(call.target.get())) {
                call.target = Ref<Object>(copy);
            }
            if (!call.target) {
                continue;
            }
            std::function<void()> bound;
            if (!call.dynamic) {
                ReadContext rebind;
                const MethodInfo* method = nullptr;
                bound =
                    detail::BindWiredCall(*call.target.get(), call.method->name(), call.args, rebind, method);
            }
            Table::Add(t, std::move(call), std::move(bound), ctx.owner());
        }
    }
};

} // namespace engine
