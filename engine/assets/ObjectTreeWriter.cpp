/*
 * Writes live objects as JSON in two passes over the same tree. The first pass walks objects,
 * components and children and gives them ids. The second builds the nodes and looks those ids up,
 * both for "id" keys and, through the write context, for references found in fields. The first
 * pass has to finish before the second starts, because a field may refer to an object that comes
 * later in the tree.
 */
#include "engine/assets/ObjectTreeWriter.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Scene.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Ids are keyed by address and last for one write. The tree must not change between Collect and
// WriteNode: an object added in between has no id, and IdOf would throw std::out_of_range.
class Namer final : public IObjectNamer {
public:
    void Collect(const SceneObject& object) {
        Assign(object);
        // The transform is not written as a component: references to it name its object, and
        // reading adapts them back to the transform.
        m_Ids.emplace(&object.transform(), m_Ids.at(&object));
        // If the transform turns up here as a component, emplace finds its key already present and
        // keeps the object's id.
        for (int i = 0; i < object.componentCount(); ++i) {
            Assign(object.GetComponentAt(i));
        }
        const Transform& transform = object.transform();
        for (int i = 0; i < transform.childCount(); ++i) {
            Collect(transform.GetChild(i).sceneObject());
        }
    }
    std::string RefId(const Object& object) override {
        const auto it = m_Ids.find(&object);
        return it == m_Ids.end() ? std::string() : it->second;
    }
    const std::string& IdOf(const Object& object) const { return m_Ids.at(&object); }

private:
    // The transform's entry counts in the size too, so numbers can skip. The first object gets
    // "1", its transform shares that id as the second entry, and the next component gets "3".
    void Assign(const Object& object) { m_Ids.emplace(&object, std::to_string(m_Ids.size() + 1)); }
    std::unordered_map<const Object*, std::string> m_Ids;
};

// Writes one object and, by recursion, its children in child order. The namer must already have
// collected this whole subtree.
Json WriteNode(const SceneObject& object, Namer& namer, WriteContext& ctx) {
    Json node = Json::object();
    node["name"] = object.name();
    node["id"] = namer.IdOf(object);
    // Active, tag and layer are left out when they equal the values a NodePlan starts with, so
    // reading the node gives the same state.
    if (!object.activeSelf()) {
        node["active"] = false;
    }
    if (object.tag() != "Untagged") {
        node["tag"] = object.tag();
    }
    if (object.layer() != 0) {
        node["layer"] = object.layer();
    }
    const Transform& transform = object.transform();
    Json placement = Json::object();
    if (transform.localPosition() != Vector3::zero()) {
        placement["position"] = JsonCodec<Vector3>::Write(transform.localPosition(), ctx);
    }
    if (transform.localRotation() != Quaternion::identity()) {
        placement["rotation"] = JsonCodec<Quaternion>::Write(transform.localRotation(), ctx);
    }
    if (transform.localScale() != Vector3::one()) {
        placement["scale"] = JsonCodec<Vector3>::Write(transform.localScale(), ctx);
    }
    if (!placement.empty()) {
        node["transform"] = std::move(placement);
    }
    Json components = Json::array();
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.GetComponentAt(i);
        const TypeInfo* type = detail::RegisteredTypeOf(component);
        // A plain Transform in first place is already covered by "transform" above. A registered
        // type derived from Transform falls through and gets an entry of its own, so its fields
        // are kept.
        if (i == 0 && (type == nullptr || typeid(component) == typeid(Transform))) {
            continue;
        }
        if (type == nullptr || !component.IsAlive()) {
            continue; // not content: the registry cannot name it
        }
        Json entry = Json::object();
        entry["type"] = type->name();
        entry["id"] = namer.IdOf(component);
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
            behaviour && !behaviour->enabled()) {
            entry["enabled"] = false;
        }
        // Writing is not purely a read: WriteFields may call the component's OnBeforeSerialize,
        // which can change it.
        entry["fields"] =
            Serializer::WriteFields(*type, type->FromExactObject(const_cast<Component*>(&component)), ctx);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) {
        node["components"] = std::move(components);
    }
    Json children = Json::array();
    for (int i = 0; i < transform.childCount(); ++i) {
        children.push_back(WriteNode(transform.GetChild(i).sceneObject(), namer, ctx));
    }
    if (!children.empty()) {
        node["children"] = std::move(children);
    }
    return node;
}

} // namespace

Json ObjectTreeWriter::WriteTemplate(const SceneObject& root) {
    Namer namer;
    namer.Collect(root);
    WriteContext ctx({}, &namer);
    return Json{{"object", WriteNode(root, namer, ctx)}};
}

Json ObjectTreeWriter::WriteScene(const Scene& scene) {
    Namer namer;
    // Both loops use this one list. Every root is collected before any is written, so a field in
    // the first root can refer to an object under the last.
    const auto roots = scene.GetRootObjects();
    for (const SceneObject* root : roots) {
        namer.Collect(*root);
    }
    WriteContext ctx({}, &namer);
    Json objects = Json::array();
    for (const SceneObject* root : roots) {
        objects.push_back(WriteNode(*root, namer, ctx));
    }
    return Json{{"objects", std::move(objects)}};
}

} // namespace engine
