#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Bakes the navigation mesh when its scene has loaded (at its Start, once every collider of the load
// is in the physics world), from the colliders on `layerMask` with its agent settings.
class NavMeshSurface : public Behaviour {
public:
    NavMeshBuildSettings& settings() noexcept { return m_Settings; }
    bool BuildNavMesh() { return NavMesh::Bake(m_Settings); }

    static void Reflect(TypeBuilder<NavMeshSurface>& t);

protected:
    void Start() override { BuildNavMesh(); }

private:
    NavMeshBuildSettings m_Settings;
};

} // namespace engine
