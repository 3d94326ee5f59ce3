/*
 * Compiles JSON scene object trees into a flat list of nodes and builds live objects from that
 * list. Compile runs the Compiler once over the JSON, checking keys, types, tags, layers and ids,
 * and keeps field values as pointers into the document. Build then works in two passes: it creates
 * every object and component, and after that reads the fields, with a Resolver that maps ids to
 * what this build created. Parents stand before their children in the list, and both passes depend
 * on indices matching between the plan and the built objects. A plan is not changed by building,
 * so one plan can serve many copies.
 */
#include "engine/assets/ObjectTreePlan.h"

#include "engine/assets/AssetDatabase.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Tags.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

bool OneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
        if (key == k) {
            return true;
        }
    }
    return false;
}

// Turns a misspelled key into an error instead of a silently ignored setting. The key is pushed
// first so that the error path points at it.
void CheckKeys(const Json& j, std::initializer_list<const char*> keys, const char* what, ReadContext& ctx) {
    for (const auto& [key, value] : j.items()) {
        if (!OneOf(key, keys)) {
            auto scope = ctx.Push(key);
            ctx.Fail(std::string("unknown key '") + key + "' of " + what);
        }
    }
}

// Integer and text ids share one space: 7 becomes "7" and clashes with an id written as "7".
// References convert integers in the same way, so either spelling finds the object.
std::string IdOf(const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        return j.get<std::string>();
    }
    if (j.is_number_integer()) {
        return std::to_string(j.get<std::int64_t>());
    }
    detail::FailType(j, "an id (text or integer)", ctx);
}

// An absent key leaves `value` as it was, so whatever the caller put there beforehand is the
// default.
template <class T> void ReadKey(const Json& object, const char* key, T& value, ReadContext& ctx) {
    if (const auto it = object.find(key); it != object.end()) {
        auto scope = ctx.Push(key);
        JsonCodec<T>::Read(*it, value, ctx);
    }
}

} // namespace

// Walks the JSON depth first and fills the plan it was given. It holds references to the plan and
// the context, so both must outlive it.
class ObjectTreePlan::Compiler {
public:
    Compiler(ObjectTreePlan& plan, ReadContext& ctx) : m_Plan(plan), m_Ctx(ctx) {}

    // Takes the node's slot before descending, which places a parent ahead of its children. A root
    // with children A and B, where A has a child C, is stored as root 0, A 1, C 2, B 3. `parent`
    // is -1 for a root, and `sibling` is the position in the array the node came from.
    void Node(const Json& j, int parent, int sibling) {
        if (!j.is_object()) {
            detail::FailType(j, "a scene object", m_Ctx);
        }
        CheckKeys(j, {"name", "id", "active", "tag", "layer", "transform", "components", "children"},
                  "a scene object", m_Ctx);
        // The node is known by index from here on, because the recursion for children grows the
        // vector and may move its elements.
        const int index = static_cast<int>(m_Plan.m_Nodes.size());
        m_Plan.m_Nodes.emplace_back();
        {
            NodePlan node;
            node.parent = parent;
            node.sibling = sibling;
            node.name = "New Object";
            ReadKey(j, "name", node.name, m_Ctx);
            ReadKey(j, "active", node.active, m_Ctx);
            ReadKey(j, "tag", node.tag, m_Ctx);
            if (!node.tag.empty() && !Tags::IsDefined(node.tag)) {
                auto scope = m_Ctx.Push("tag");
                m_Ctx.Fail("unknown tag '" + node.tag + "' (tags are named in settings/BuildSettings.json)");
            }
            // A layer is its index or its name.
            if (const auto it = j.find("layer"); it != j.end() && it->is_string()) {
                auto scope = m_Ctx.Push("layer");
                node.layer = Layers::NameToLayer(it->get<std::string>());
                // Checked apart from the range test below so that an unknown name is reported as
                // such, not as a number out of range.
                if (node.layer < 0) {
                    m_Ctx.Fail("unknown layer '" + it->get<std::string>() +
                               "' (layers are named in settings/BuildSettings.json)");
                }
            } else {
                ReadKey(j, "layer", node.layer, m_Ctx);
            }
            // Applies to numbers as well as names: 31 is accepted, 32 is not.
            if (node.layer < 0 || node.layer > 31) {
                auto scope = m_Ctx.Push("layer");
                m_Ctx.Fail("a layer is 0 to 31");
            }
            if (const auto it = j.find("transform"); it != j.end()) {
                auto scope = m_Ctx.Push("transform");
                if (!it->is_object()) {
                    detail::FailType(*it, "an object", m_Ctx);
                }
                CheckKeys(*it, {"position", "rotation", "scale"}, "a transform", m_Ctx);
                ReadKey(*it, "position", node.position, m_Ctx);
                ReadKey(*it, "rotation", node.rotation, m_Ctx);
                ReadKey(*it, "scale", node.scale, m_Ctx);
            }
            m_Plan.m_Nodes[static_cast<std::size_t>(index)] = std::move(node);
        }
        if (const auto it = j.find("id"); it != j.end()) {
            // A component index of -1 makes the id stand for the scene object itself.
            AddId(*it, {index, -1});
        }
        if (const auto it = j.find("components"); it != j.end()) {
            auto scope = m_Ctx.Push("components");
            if (!it->is_array()) {
                detail::FailType(*it, "an array of components", m_Ctx);
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto item = m_Ctx.Push(i);
                Component((*it)[i], index);
            }
        }
        if (const auto it = j.find("children"); it != j.end()) {
            auto scope = m_Ctx.Push("children");
            if (!it->is_array()) {
                detail::FailType(*it, "an array of scene objects", m_Ctx);
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto item = m_Ctx.Push(i);
                // The index `i` is kept as the sibling number so that NodePath can rebuild the
                // JSON path later.
                Node((*it)[i], index, static_cast<int>(i));
            }
        }
    }

private:
    void Component(const Json& j, int node) {
        if (!j.is_object()) {
            detail::FailType(j, "a component", m_Ctx);
        }
        CheckKeys(j, {"type", "id", "enabled", "fields"}, "a component", m_Ctx);
        ComponentPlan plan;
        {
            auto scope = m_Ctx.Push("type");
            const auto it = j.find("type");
            if (it == j.end() || !it->is_string()) {
                m_Ctx.Fail("a component needs a type name");
            }
            plan.type = TypeRegistry::Instance().Find(it->get_ref<const std::string&>());
            if (plan.type == nullptr) {
                m_Ctx.Fail("unknown type '" + it->get<std::string>() + "'");
            }
            // Besides deriving from Component, the type needs an object factory. SetupObjectType
            // sets none for types that are abstract or cannot be default constructed, so those are
            // refused here and Build can create the rest without asking again.
            if (!plan.type->IsA(TypeOf<engine::Component>()) || !plan.type->canCreateObject()) {
                m_Ctx.Fail("'" + plan.type->name() + "' is not a component type content can add");
            }
        }
        // Stored as 0 or 1 only when the key is present; otherwise the plan keeps its initial
        // value. Build applies values of 0 and above.
        if (const auto it = j.find("enabled"); it != j.end()) {
            bool enabled = true;
            ReadKey(j, "enabled", enabled, m_Ctx);
            plan.enabled = enabled ? 1 : 0;
        }
        // The reference stays valid to the end of the method because nothing in between adds a
        // node.
        auto& components = m_Plan.m_Nodes[static_cast<std::size_t>(node)].components;
        if (const auto it = j.find("id"); it != j.end()) {
            // The size before the push is the index this component will get: with two components
            // already stored, the id maps to 2. The id must therefore be added before the
            // push_back at the end.
            AddId(*it, {node, static_cast<int>(components.size())});
        }
        if (const auto it = j.find("fields"); it != j.end()) {
            auto scope = m_Ctx.Push("fields");
            if (!it->is_object()) {
                detail::FailType(*it, "an object of fields", m_Ctx);
            }
            for (const auto& [key, value] : it->items()) {
                auto field = m_Ctx.Push(key);
                const LayoutField* entry = plan.type->FindLayoutField(key);
                if (entry == nullptr) {
                    m_Ctx.Fail("unknown field '" + key + "' of " + plan.type->name());
                }
                // Stores the address of the value inside the document, not a copy, so the document
                // must stay alive and unchanged as long as the plan does. The depth is kept
                // because a field may be declared in a base of the component's type.
                plan.fields.push_back(
                    {&entry->field->accessor(), entry->depth, &value, entry->field->name()});
            }
        }
        components.push_back(std::move(plan));
    }

    void AddId(const Json& json, Target target) {
        auto scope = m_Ctx.Push("id");
        const std::string id = IdOf(json, m_Ctx);
        // One map holds the ids of objects and components alike, so the two cannot share an id.
        // emplace leaves the first entry in place and reports the clash.
        if (!m_Plan.m_Ids.emplace(id, target).second) {
            m_Ctx.Fail("the id '" + id + "' is used twice in this file");
        }
    }

    ObjectTreePlan& m_Plan;
    ReadContext& m_Ctx;
};

// `roots` must be part of `document`, since the compiled fields point into it and the plan keeps
// only `document` alive. An object gives one root and an array gives one per element; an empty
// array yields a plan with no nodes.
std::shared_ptr<const ObjectTreePlan> ObjectTreePlan::Compile(std::string file,
                                                              std::shared_ptr<const Json> document,
                                                              const Json& roots,
                                                              const std::string& rootsPath) {
    auto plan = std::make_shared<ObjectTreePlan>();
    plan->m_File = std::move(file);
    plan->m_Document = std::move(document);
    plan->m_RootsPath = rootsPath;
    // Remembered for NodePath, because a single root adds no index to the path.
    plan->m_SingleRoot = roots.is_object();
    ReadContext ctx(plan->m_File);
    ctx.prefix(rootsPath);
    Compiler compiler(*plan, ctx);
    if (roots.is_object()) {
        compiler.Node(roots, -1, 0);
    } else if (roots.is_array()) {
        for (std::size_t i = 0; i < roots.size(); ++i) {
            auto scope = ctx.Push(i);
            compiler.Node(roots[i], -1, static_cast<int>(i));
        }
    } else {
        detail::FailType(roots, "scene objects", ctx);
    }
    return plan;
}

// Climbs from the node to its root, then writes the steps in reverse. With the roots path "object"
// and a single root, the second child of the root's first child gives
// "object.children[0].children[1]". With an array at "objects", the third root gives "objects[2]".
std::string ObjectTreePlan::NodePath(int node) const {
    std::vector<int> chain;
    for (int at = node; at >= 0; at = m_Nodes[static_cast<std::size_t>(at)].parent) {
        chain.push_back(at);
    }
    std::string path = m_RootsPath;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const NodePlan& plan = m_Nodes[static_cast<std::size_t>(*it)];
        const std::string index = "[" + std::to_string(plan.sibling) + "]";
        if (plan.parent >= 0) {
            path += ".children" + index;
        } else if (!m_SingleRoot) {
            path += index;
        }
    }
    return path;
}

std::string ObjectTreePlan::ComponentPath(int node, int component) const {
    return NodePath(node) + ".components[" + std::to_string(component) + "]";
}

namespace {

// The path of the component whose fields a build reads, worked out only for an error.
class ComponentPathSource final : public IJsonPathSource {
public:
    explicit ComponentPathSource(const ObjectTreePlan& plan) : m_Plan(plan) {}
    // Must be called before a component's fields are read, or an error would carry the path of the
    // component before it.
    void at(std::size_t node, std::size_t component) {
        m_Node = static_cast<int>(node);
        m_Component = static_cast<int>(component);
    }
    std::string JsonPath() const override { return m_Plan.ComponentPath(m_Node, m_Component); }

private:
    const ObjectTreePlan& m_Plan;
    int m_Node = 0;
    int m_Component = 0;
};

} // namespace

// Resolves ids against the objects of one build, so a "$ref" inside a copy leads to that same copy
// and not to another one. It keeps references to Build's local data and must not outlive that
// call.
class ObjectTreePlan::Resolver final : public IObjectResolver {
public:
    Resolver(const ObjectTreePlan& plan, const Built& built,
             const std::vector<std::vector<engine::Component*>>& components)
        : m_Plan(plan), m_Built(built), m_Components(components) {}
    Object* ResolveAsset(std::string_view path) override { return AssetDatabase::Find(path); }
    Object* ResolveRef(std::string_view id) override {
        const auto it = m_Plan.m_Ids.find(id);
        if (it == m_Plan.m_Ids.end()) {
            return nullptr;
        }
        const auto node = static_cast<std::size_t>(it->second.node);
        if (it->second.component < 0) {
            return m_Built.objects[node];
        }
        // Both indices come from the plan, which works because Build fills `components` in plan
        // order and throws if a component cannot be added.
        return m_Components[node][static_cast<std::size_t>(it->second.component)];
    }

private:
    const ObjectTreePlan& m_Plan;
    const Built& m_Built;
    const std::vector<std::vector<engine::Component*>>& m_Components;
};

// Roots are created under `parent`, other nodes under their built parent. Objects and components
// come first and field values second, so a field may refer to something that stands later in the
// file.
ObjectTreePlan::Built ObjectTreePlan::Build(Transform* parent) const {
    Built built;
    built.objects.reserve(m_Nodes.size());
    std::vector<std::vector<engine::Component*>> components(m_Nodes.size());
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        const NodePlan& node = m_Nodes[i];
        // The parent's index is always lower than `i`, so its object has been built by now.
        Transform* under =
            node.parent >= 0 ? &built.objects[static_cast<std::size_t>(node.parent)]->transform() : parent;
        SceneObject& object = SceneObject::Create(node.name, under);
        built.objects.push_back(&object);
        if (node.parent < 0) {
            built.roots.push_back(&object);
        }
        // From here to the scale, a setter runs only when the plan differs from the default, which
        // relies on a new object starting with these same defaults.
        if (node.tag != "Untagged") {
            object.tag(node.tag);
        }
        if (node.layer != 0) {
            object.layer(node.layer);
        }
        if (node.position != Vector3::zero() || node.rotation != Quaternion::identity()) {
            object.transform().SetLocalPositionAndRotation(node.position, node.rotation);
        }
        if (node.scale != Vector3::one()) {
            object.transform().localScale(node.scale);
        }
        components[i].reserve(node.components.size());
        for (const ComponentPlan& plan : node.components) {
            const auto place = static_cast<int>(components[i].size());
            std::unique_ptr<Object> made = plan.type->CreateObject();
            // Ownership passes to the object being built. The static_cast is valid because Compile
            // accepted only types that derive from Component.
            auto* component = object.AddComponent(
                std::unique_ptr<engine::Component>(static_cast<engine::Component*>(made.release())));
            if (component == nullptr) {
                throw ContentError(m_File + ": " + ComponentPath(static_cast<int>(i), place) +
                                   ": the component could not be added");
            }
            if (plan.enabled >= 0) {
                // Only a Behaviour has an enabled state to set; for other components the value has
                // no effect.
                if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                    behaviour->enabled(plan.enabled == 1);
                }
            }
            components[i].push_back(component);
        }
        // Comes after the object's own components are added but before its children exist, since
        // they have higher indices.
        if (!node.active) {
            object.SetActive(false);
        }
    }
    // The resolver sees complete tables from here on: neither `built` nor `components` changes in
    // the second pass.
    Resolver resolver(*this, built, components);
    ReadContext ctx(m_File, {}, &resolver);
    ComponentPathSource where(*this);
    ctx.prefix(&where);
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        const auto& plans = m_Nodes[i].components;
        for (std::size_t c = 0; c < plans.size(); ++c) {
            const ComponentPlan& plan = plans[c];
            where.at(i, c);
            // Wired events read below hand this owner to their anchors, which use its life to tell
            // when the event's holder has ended.
            ctx.owner(components[i][c]);
            auto fields = ctx.Push("fields");
            // The exact conversion fits because the component was made by this same type's
            // factory.
            void* self = plan.type->FromExactObject(components[i][c]);
            for (const Field& field : plan.fields) {
                auto scope = ctx.Push(field.name);
                // An inherited field's accessor needs a pointer to the base that declares it, so
                // `self` is converted by the field's depth first.
                field.accessor->Read(plan.type->CastUp(self, field.depth), *field.value, ctx);
            }
            // Runs once this component's own fields are in. Components later in plan order exist
            // and can be referred to, but their fields have not been read yet, so the hook cannot
            // count on them.
            if (auto* receiver = plan.type->AsReceiver(self)) {
                receiver->OnAfterDeserialize();
            }
        }
    }
    return built;
}

} // namespace engine
