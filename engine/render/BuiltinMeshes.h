#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// The meshes every game has without a model file, at the sizes a designer expects: "Cube" (1 x 1 x 1),
// "Sphere" (diameter 1), "Capsule" (height 2 end to end, diameter 1, along y), "Cylinder" (height 2,
// diameter 1, along y), "Plane" (10 x 10 in x and z, facing +y, 10 x 10 quads) and "Quad" (1 x 1 in x
// and y, facing -z: towards a camera that looks along +z). All are centred on their origin and carry
// normals and uv; seen from outside, each triangle's corners a, b, c have Cross(b - a, c - a) pointing
// out, as RecalculateNormals expects. One shared, readable mesh per name for the run (filters copy it
// before changing it).
class BuiltinMeshes {
public:
    // nullptr for a name that is not built in.
    static std::shared_ptr<Mesh> Get(std::string_view name);
    static std::span<const std::string_view> Names();
    static void Reset();
};

} // namespace engine
