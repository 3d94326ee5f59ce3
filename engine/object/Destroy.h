#pragma once
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

// Ends an object at the end of the current frame's update phases (or `delaySeconds` of scaled time
// later): OnDisable of each live behaviour, then OnDestroy of each awoken one, over the whole subtree,
// before any of it is freed. Destroying a scene object ends its components and children; destroying a
// component removes that component only. Destroying twice, or a dead reference, is harmless.
void Destroy(Object* object, float delaySeconds = 0.0f);
inline void Destroy(Object& object, float delaySeconds = 0.0f) {
    Destroy(&object, delaySeconds);
}
template <class T> void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f) {
    if (T* object = ref.get()) {
        Destroy(dynamic_cast<Object*>(object), delaySeconds);
    }
}

// The same end, at once, inside the call.
void DestroyImmediate(Object* object);
inline void DestroyImmediate(Object& object) {
    DestroyImmediate(&object);
}
template <class T> void DestroyImmediate(const Ref<T>& ref) {
    if (T* object = ref.get()) {
        DestroyImmediate(dynamic_cast<Object*>(object));
    }
}

namespace detail {
// Ends objects that are neither scene objects nor components (data assets). The content layer installs
// it to run their end hooks and release them; without one such an object only stops being alive.
void SetOtherObjectDestroyer(void (*destroyer)(Object& object));
} // namespace detail

} // namespace engine
