/*
 * Turns object references and wired event listeners into JSON and back, and registers the engine's
 * base object types. References are read through ReadObjectReference, which asks the context's
 * resolver first; ReadWiredCall reads its target the same way, then either binds fixed arguments
 * or marks the call dynamic. A call that was read ends up in a WiredCallAnchor, and the anchor
 * enters its own address in one shared map. Copying and writing an event later go from a
 * listener's receiver through that map back to the call.
 */
#include "engine/assets/ObjectCodecs.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/object/SceneObject.h"

namespace engine::detail {

namespace {
std::string IdText(const Json& id, ReadContext& ctx) {
    if (id.is_string()) {
        return id.get<std::string>();
    }
    if (id.is_number_integer()) {
        return std::to_string(id.get<std::int64_t>());
    }
    FailType(id, "an id", ctx);
}
} // namespace

Object* ReadObjectReference(const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        return nullptr;
    }
    // The type and size tests come first because begin().key() needs a non-empty object. An object
    // with both "$asset" and "$ref" has size 2 and is rejected here.
    if (!j.is_object() || j.size() != 1 || (j.begin().key() != "$asset" && j.begin().key() != "$ref")) {
        ctx.Fail(std::string("expected a reference ({\"$asset\": path}, {\"$ref\": id} or null), found ") +
                 JsonTypeName(j));
    }
    if (const auto it = j.begin(); it.key() == "$asset") {
        auto scope = ctx.Push("$asset");
        if (!it->is_string()) {
            FailType(*it, "an asset path", ctx);
        }
        const auto& path = it->get_ref<const std::string&>();
        // A resolver, when the context has one, replaces the database lookup entirely; there is no
        // second try in the database if it finds nothing.
        Object* found = ctx.resolver() ? ctx.resolver()->ResolveAsset(path) : AssetDatabase::Find(path);
        if (found == nullptr) {
            ctx.Fail("missing asset '" + path + "'" + WhyAssetIsMissing(path));
        }
        NoteAssetReference(path, ctx);
        return found;
    }
    auto scope = ctx.Push("$ref");
    const Json& ref = j.begin().value();
    const std::string number = ref.is_string() ? std::string() : IdText(ref, ctx);
    // The id is a view into the JSON for text and into `number` for an integer, so `number` has to
    // outlive it. {"$ref": 7} therefore looks up the same id as {"$ref": "7"}.
    const std::string_view id =
        ref.is_string() ? std::string_view(ref.get_ref<const std::string&>()) : number;
    // Ids have meaning only through a resolver: a context without one fails on every "$ref", while
    // "$asset" still works.
    Object* found = ctx.resolver() ? ctx.resolver()->ResolveRef(id) : nullptr;
    if (found == nullptr) {
        ctx.Fail("no object with id '" + std::string(id) + "' in this file");
    }
    return found;
}

Json WriteObjectReference(const Object* object, WriteContext& ctx) {
    if (object == nullptr) {
        return nullptr;
    }
    // The namer is asked before the asset database, so an object it can name is written as "$ref"
    // even if it also has an asset path. An empty id means the namer has no name for it.
    if (ctx.namer() != nullptr) {
        const std::string id = ctx.namer()->RefId(*object);
        if (!id.empty()) {
            return Json{{"$ref", id}};
        }
    }
    if (const std::string* path = AssetDatabase::PathOf(*object)) {
        return Json{{"$asset", *path}};
    }
    // An object made at run time has no name a file could use.
    return nullptr;
}

const TypeInfo* RegisteredTypeOf(const Object& object) {
    // typeid on a polymorphic reference gives the dynamic type, and the lookup is for exactly that
    // type. A derived type that was not registered is not found through its registered base.
    return TypeRegistry::Instance().Find(std::type_index(typeid(object)));
}

void FailReferenceType(const Object& found, const std::string& wanted, ReadContext& ctx) {
    ctx.Fail("the reference names " + found.ToString() + ", which is not a " + wanted);
}

SceneObject* OwnerSceneObject(Object* object) {
    auto* component = dynamic_cast<Component*>(object);
    return component != nullptr ? &component->sceneObject() : nullptr;
}

void* FindComponentOn(Object* object, void* (*cast)(Object*)) {
    auto* sceneObject = dynamic_cast<SceneObject*>(object);
    if (sceneObject == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < sceneObject->componentCount(); ++i) {
        Component& component = sceneObject->GetComponentAt(i);
        if (!component.IsAlive()) {
            continue;
        }
        // `cast` has to return a T* as void*, because AdaptReference casts the result straight
        // back to T*. Passing on the Object* instead could give a wrong address under multiple
        // inheritance.
        if (void* found = cast(&component)) {
            return found;
        }
    }
    return nullptr;
}

std::function<void()> BindWiredCall(Object& target, const std::string& method, const Json& args,
                                    ReadContext& ctx, const MethodInfo*& found) {
    const TypeInfo* type = RegisteredTypeOf(target);
    if (type == nullptr) {
        ctx.Fail("the target " + target.ToString() + " is of a type the registry does not know");
    }
    // Passed out through a reference so the caller can keep the method beside the bound closure;
    // ReadWiredCall stores it in the call, which is where the writer gets the name.
    found = type->FindMethod(method);
    if (found == nullptr) {
        ctx.Fail(type->name() + " has no method '" + method + "' content may wire");
    }
    auto scope = ctx.Push("args");
    return found->BindJson(type->FromObjectPtr(&target), args, ctx);
}

void* WiredTargetSelf(Object& target) {
    const TypeInfo* type = RegisteredTypeOf(target);
    return type ? type->FromObjectPtr(&target) : nullptr;
}

WiredCall ReadWiredCall(const Json& j, const std::vector<std::type_index>& eventParameters, ReadContext& ctx,
                        std::function<void()>& call) {
    if (!j.is_object()) {
        FailType(j, "a listener object", ctx);
    }
    for (const auto& [key, value] : j.items()) {
        if (key != "target" && key != "method" && key != "args") {
            auto scope = ctx.Push(key);
            ctx.Fail("unknown key '" + key + "' of a listener");
        }
    }
    WiredCall out;
    {
        auto scope = ctx.Push("target");
        // A missing "target" is read as null, so both cases end in the same error below.
        Object* target = ReadObjectReference(j.contains("target") ? j["target"] : Json(), ctx);
        if (target == nullptr) {
            ctx.Fail("a listener needs a target");
        }
        out.target = Ref<Object>(target);
    }
    const auto method = j.find("method");
    if (method == j.end() || !method->is_string()) {
        auto scope = ctx.Push("method");
        ctx.Fail("a listener needs a method name");
    }
    // Without "args", a method whose parameter list equals the event's becomes dynamic, and `call`
    // stays empty. For an event of one int, a method taking an int is dynamic, while one taking
    // nothing falls through and is bound with an empty argument list.
    if (!j.contains("args") && !eventParameters.empty()) {
        const TypeInfo* type = RegisteredTypeOf(*out.target.get());
        const MethodInfo* found = type ? type->FindMethod(method->get<std::string>()) : nullptr;
        if (found != nullptr && found->parameters() == eventParameters) {
            out.method = found;
            out.dynamic = true;
            return out;
        }
    }
    out.args = j.contains("args") ? j["args"] : Json::array();
    call = BindWiredCall(*out.target.get(), method->get<std::string>(), out.args, ctx, out.method);
    return out;
}

namespace {
// Maps an anchor's address to the anchor without owning it. Being a local static, the map exists
// from the first call on, whichever caller that is.
std::unordered_map<const void*, const WiredCallAnchor*>& Anchors() {
    static std::unordered_map<const void*, const WiredCallAnchor*> anchors;
    return anchors;
}
} // namespace

WiredCallAnchor::WiredCallAnchor(WiredCall call, const Object* owner) : m_Call(std::move(call)) {
    if (Object* target = m_Call.target.get()) {
        m_TargetLife = target->LifeToken();
    }
    // The flag is needed because a default weak_ptr also counts as expired; without it HolderAlive
    // could not tell "no owner" from "owner ended".
    if (owner != nullptr) {
        m_OwnerLife = owner->LifeToken();
        m_HasOwner = true;
    }
    auto& anchors = Anchors();
    static std::size_t pruneAt = 256;
    // Pruning drops entries whose holder has ended, then moves the threshold so that the full scan
    // stays rare. With 200 entries left the next scan comes at 400; with 100 left it comes at 256.
    if (anchors.size() >= pruneAt) {
        std::erase_if(anchors, [](const auto& item) { return !item.second->HolderAlive(); });
        pruneAt = std::max<std::size_t>(256, anchors.size() * 2);
    }
    anchors[this] = this;
}

WiredCallAnchor::~WiredCallAnchor() {
    // Keeps the map free of dangling pointers, which the pruning scan would dereference. Erasing
    // does nothing if pruning has already removed the entry.
    Anchors().erase(this);
}

const WiredCallAnchor* WiredCallAnchor::Of(const void* receiver) {
    if (receiver == nullptr) {
        return nullptr;
    }
    // The receiver is compared as an address and not dereferenced, so it may point to an object of
    // any type.
    const auto it = Anchors().find(receiver);
    return it == Anchors().end() ? nullptr : it->second;
}

const std::unordered_map<const void*, const WiredCallAnchor*>& WiredCallAnchor::Live() {
    return Anchors();
}

Json WriteWiredCall(const WiredCall& call, WriteContext& ctx) {
    Json out = Json::object();
    out["target"] = WriteObjectReference(call.target.get(), ctx);
    out["method"] = call.method->name();
    // Leaving "args" out is what marks a call as dynamic when it is read again. A static call
    // without arguments is written with an empty array.
    if (!call.dynamic) {
        out["args"] = call.args;
    }
    return out;
}

} // namespace engine::detail

#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"

namespace engine {

// These four name just the direct base; Behaviour and Transform reach Object through Component.
void ExternalReflect<Component>::Reflect(TypeBuilder<Component>& t) {
    t.Base<Object>();
}
void ExternalReflect<Behaviour>::Reflect(TypeBuilder<Behaviour>& t) {
    t.Base<Component>();
}
void ExternalReflect<Transform>::Reflect(TypeBuilder<Transform>& t) {
    t.Base<Component>();
}
void ExternalReflect<SceneObject>::Reflect(TypeBuilder<SceneObject>& t) {
    t.Base<Object>();
}

void RegisterEngineTypes() {
    // Bases are registered ahead of the types that name them, for example Component before
    // Behaviour and Transform.
    Register<Object>();
    Register<Component>();
    Register<Behaviour>();
    Register<Transform>();
    Register<SceneObject>();
    Register<DataAsset>();
    Register<ObjectTemplate>();
}

} // namespace engine
