#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Transform;

// A tree of scene objects as a content file describes it (a template's "object", a scene's
// "objects"), checked and resolved once so building copies of it only creates objects and reads
// field values. A scene object in JSON:
//   {"name", "id", "active", "tag", "layer", "transform": {"position", "rotation", "scale"},
//    "components": [{"type", "id", "enabled", "fields": {...}}], "children": [...]}
class ObjectTreePlan {
public:
    struct Field {
        const FieldAccessor* accessor;
        int depth;
        const Json* value;
        std::string_view name;
    };
    struct ComponentPlan {
        const TypeInfo* type = nullptr;
        int enabled = -1; // -1: as constructed
        std::vector<Field> fields;
    };
    struct NodePlan {
        std::string name;
        bool active = true;
        std::string tag = "Untagged";
        int layer = 0;
        int parent = -1;
        int sibling = 0; // place among its parent's children (or the roots), for error paths
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::one();
        std::vector<ComponentPlan> components;
    };
    // What an id names: a node, and a component of it (or -1 for the object itself).
    struct Target {
        int node;
        int component;
    };

    // Checks the structure (keys, types, ids, component types and field names) and resolves it.
    // `roots` is the JSON array of root objects inside `document`, found under `rootsPath`.
    // Throws ContentError with the file and JSON path.
    static std::shared_ptr<const ObjectTreePlan> Compile(std::string file,
                                                         std::shared_ptr<const Json> document,
                                                         const Json& roots, const std::string& rootsPath);

    // The objects made by one build, in plan order.
    struct Built {
        std::vector<SceneObject*> objects;
        std::vector<SceneObject*> roots;
    };
    // Builds the tree's objects (inside the caller's creation batch), roots under `parent`, then
    // reads every component's fields. Throws ContentError on a field value that does not fit.
    Built Build(Transform* parent) const;

    const std::string& file() const { return m_File; }
    const std::vector<NodePlan>& nodes() const { return m_Nodes; }
    // The JSON path of a node ("$.objects[0].children[2]") and of one of its components.
    std::string NodePath(int node) const;
    std::string ComponentPath(int node, int component) const;

private:
    class Compiler;
    class Resolver;

    std::string m_File;
    std::string m_RootsPath;
    bool m_SingleRoot = false; // the roots' JSON is one object, not an array
    std::shared_ptr<const Json> m_Document;
    std::vector<NodePlan> m_Nodes;
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const noexcept {
            return std::hash<std::string_view>()(id);
        }
    };
    std::unordered_map<std::string, Target, IdHash, std::equal_to<>> m_Ids;
};

} // namespace engine
