/*
 * Filters null and, for immediate destruction, already ended objects before passing them to the
 * lifecycle code, and holds the installable destroyer for other kinds of object.
 */
#include "engine/object/Destroy.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"

namespace engine {

namespace {
void (*g_OtherDestroyer)(Object&) = nullptr;
}

void detail::SetOtherObjectDestroyer(void (*destroyer)(Object& object)) {
    g_OtherDestroyer = destroyer;
}

bool detail::DestroyOtherObject(Object& object) {
    // False tells the caller that nothing was done: no destroyer is installed, or the object is a
    // scene object or component.
    if (g_OtherDestroyer == nullptr || dynamic_cast<SceneObject*>(&object) != nullptr ||
        dynamic_cast<Component*>(&object) != nullptr) {
        return false;
    }
    g_OtherDestroyer(object);
    ObjectAccess::EndLife(object);
    return true;
}

void Destroy(Object* object, float delaySeconds) {
    if (object != nullptr) {
        detail::LifecycleAccess::Destroy(*object, delaySeconds);
    }
}

void DestroyImmediate(Object* object) {
    if (object != nullptr && object->IsAlive()) {
        detail::LifecycleAccess::DestroyImmediate(*object);
    }
}

} // namespace engine
