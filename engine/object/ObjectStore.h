#pragma once
#include "engine/object/SceneObject.h"

#include <memory>
#include <string>

namespace engine::detail {

// Owns every scene object. Destroyed objects are not freed at once: they wait in a graveyard until the
// frame loop reaches a point where no hook is running, so a hook that destroys its own object can still
// return safely.
struct ObjectStore {
    static SceneObject& NewSceneObject(std::string name);
    // Takes the object (already ended) out of the live set; it is freed at the next flush.
    static void Retire(SceneObject& object);
    static void Retire(std::unique_ptr<Component> component);
    static void FlushGraveyard();
    static int liveCount() noexcept;
    // Frees everything without running hooks (a fresh engine).
    static void Clear();
};

} // namespace engine::detail
