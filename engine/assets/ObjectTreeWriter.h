#pragma once
#include "engine/base/Json.h"

#include <string>

namespace engine {

class SceneObject;
class Scene;

// The JSON form of live objects, the inverse of templates and scene files: every object and
// component gets an id so references inside the written set become {"$ref": id}; references to
// loaded assets become {"$asset": path}; other references are written as null.
class ObjectTreeWriter {
public:
    // {"object": {...}}, the form of a template file.
    static Json WriteTemplate(const SceneObject& root);
    // {"objects": [...]}, the form of a scene file.
    static Json WriteScene(const Scene& scene);
};

} // namespace engine
