/*
 * Writes a layer or tag to an object and, on request, recurses through its children.
 */
#include "levels/gameplay/GameObjectExt.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

void GameObjectExt::SetLayer(engine::SceneObject& object, int layer, bool setChildren) {
    object.layer(layer);
    // Without the flag only the object itself changes. The recursion passes true, so grandchildren
    // and deeper levels follow, each parent before its children.
    if (!setChildren) return;
    for (int i = 0; i < object.transform().childCount(); ++i) {
        SetLayer(object.transform().GetChild(i).sceneObject(), layer, true);
    }
}

void GameObjectExt::SetTag(engine::SceneObject& object, const std::string& tag, bool setChildren) {
    object.tag(tag);
    if (!setChildren) return;
    for (int i = 0; i < object.transform().childCount(); ++i) {
        SetTag(object.transform().GetChild(i).sceneObject(), tag, true);
    }
}
