#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Corvane::PoolManagement {

// Item callbacks for pools of visuals that should sit idle while free: created items start
// deactivated, and returned items leave whatever they were attached to and are deactivated.
struct PoolItemActivation {
    template <class T> static void Deactivate(const engine::Ref<T>& item) {
        if (engine::SceneObject* object = ObjectOf(item.get())) {
            object->SetActive(false);
        }
    }
    template <class T> static void DetachAndDeactivate(const engine::Ref<T>& item) {
        if (engine::SceneObject* object = ObjectOf(item.get())) {
            object->transform().SetParent(nullptr);
            object->SetActive(false);
        }
    }

private:
    static engine::SceneObject* ObjectOf(engine::Object* item) {
        if (auto* object = dynamic_cast<engine::SceneObject*>(item)) return object;
        if (auto* component = dynamic_cast<engine::Component*>(item)) return &component->sceneObject();
        return nullptr;
    }
};

} // namespace Corvane::PoolManagement
