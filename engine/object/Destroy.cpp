#include "engine/object/Destroy.h"

#include "engine/object/Lifecycle.h"

namespace engine {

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
