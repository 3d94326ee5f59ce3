#pragma once
#include "engine/object/Object.h"

#include <memory>
#include <string>

namespace engine {

class ObjectTreePlan;
class TypeInfo;

// An object template: a scene object tree stored as content (assets/<path>.template.json,
// {"object": {...}}), copied into the scene by engine::Instantiate. Templates are loaded by the
// asset database; fields name them with {"$asset": "<path>"} and hold them as Ref<ObjectTemplate>.
// The template itself is not a scene object: it has no hooks and is never in a scene.
class ObjectTemplate final : public Object {
public:
    ObjectTemplate(std::string name, std::shared_ptr<const ObjectTreePlan> plan)
        : Object(std::move(name)), m_Plan(std::move(plan)) {}

    const ObjectTreePlan& plan() const { return *m_Plan; }
    // The root object's name (copies are named this + "(Clone)").
    const std::string& rootName() const;
    // The registered type of the root object's first component of type T, when it has one.
    const TypeInfo* FindRootComponentType(const TypeInfo& wanted) const;

private:
    std::shared_ptr<const ObjectTreePlan> m_Plan;
};

} // namespace engine
