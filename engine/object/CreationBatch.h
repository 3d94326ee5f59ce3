#pragma once
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Scene.h"

#include <vector>

namespace engine::detail {

// Builds a whole load (a scene, an instantiated tree) before any of its creation hooks run: objects
// created while a batch is open get their components and fields set without Awake or OnEnable; Commit
// (or the end of the outermost batch) then runs them in hierarchy order, so a hook can find an object
// of the same load whose own hook has not run yet. Batches nest; only the outermost commits.
class CreationBatch {
public:
    // New root objects go to `target` when it is valid, else to the active scene.
    explicit CreationBatch(Scene target = Scene());
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

    // Runs the creation hooks now (idempotent).
    void Commit();
    // Drops everything this batch created, without running any hook (a load that failed half-way).
    // Only the outermost batch can discard.
    void Discard();

    static bool IsOpen() noexcept;
    // Called by SceneObject::Create.
    static void Record(SceneObject& object);

private:
    bool m_Outermost;
    bool m_HasTarget;
    bool m_Committed = false;
};

} // namespace engine::detail
