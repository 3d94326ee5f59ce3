#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "levels/PolyPath.h"
#include "ui/geometry/Bezier.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane {

// Sweeps a 2D profile (in the curve frame's x-y plane) along the Bezier curve of its object into a
// mesh: `subCount` rings per segment, each ring the profile placed by the curve's frame, joined to the
// previous ring by quads. The mesh is made once and rebuilt in place.
class BezierLoft : public engine::Behaviour {
public:
    std::vector<engine::Vector2> profile{engine::Vector2(0, 0), engine::Vector2(1, 1)};
    // When set, the profile is read from this path's point positions (x and y) at each build.
    engine::Ref<PolyPath> profilePath;
    float thickness = 0.1f;
    // Doubles the profile into a closed strip `thickness` wide.
    bool duplicationClose = false;
    // Also joins the last profile point to the first around each ring.
    bool close = false;
    std::int32_t subCount = 20;
    std::shared_ptr<engine::Mesh> mesh;
    bool autoUpdate = false;

    // Rebuilds the mesh and returns it; with a profile of one point or none, the mesh is left as it was.
    std::shared_ptr<engine::Mesh> GenerateMesh();
    // Generates the mesh and gives it to the mesh filter.
    void Build();

    // The working profile: the profile itself, or its closed strip with `duplicationClose`.
    std::vector<engine::Vector2> WorkingProfile() const;

    static void Reflect(engine::TypeBuilder<BezierLoft>& t);

protected:
    void Update() override;

private:
    bool ValidateProfile() const { return profile.size() > 1; }
    void AppendRing(const engine::Matrix4x4& frame, const std::vector<engine::Vector2>& working, float v,
                    std::vector<engine::Vector3>& vertices, std::vector<engine::Vector3>& uvs,
                    std::vector<std::int32_t>& triangles) const;
    Bezier* bezier();
    engine::MeshFilter* meshFilter();

    engine::Ref<Bezier> _bezier;
    engine::Ref<engine::MeshFilter> _meshFilter;
};

} // namespace Corvane
