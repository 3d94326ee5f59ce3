#pragma once
#include <string>

namespace engine {
class SceneObject;
}

// Sets a layer or a tag on a scene object and, with `setChildren`, on its whole subtree, depth first in
// child order.
class GameObjectExt {
public:
    GameObjectExt() = delete;

    static void SetLayer(engine::SceneObject& object, int layer, bool setChildren);
    static void SetTag(engine::SceneObject& object, const std::string& tag, bool setChildren);
};
