#include "engine/object/Destroy.h"

#include "engine/object/Lifecycle.h"

namespace engine {

namespace {
void (*g_OtherDestroyer)(Object&) = nullptr;
}

void detail::SetOtherObjectDestroyer(void (*destroyer)(Object& object)) { g_OtherDestroyer = destroyer; }

void detail::DestroyOtherObject(Object& object) {
    if (g_OtherDestroyer != nullptr) {
        g_OtherDestroyer(object);
    }
    ObjectAccess::EndLife(object);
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
