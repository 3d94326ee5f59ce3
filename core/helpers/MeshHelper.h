#pragma once
#include "engine/math/Matrix4x4.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
} // namespace engine

// Meshes made from other meshes.
class MeshHelper {
public:
    MeshHelper() = delete;

    using MeshAndMatrix = std::pair<std::shared_ptr<const engine::Mesh>, std::optional<engine::Matrix4x4>>;

    // The same surface seen from the other side: vertices and first uv channel copied, normals negated,
    // tangent handedness flipped, the triangle index array reversed.
    static std::shared_ptr<engine::Mesh> CreateInvertedMesh(const engine::Mesh& mesh);
    // One mesh of all parts (a missing matrix is the identity), or none with an error log when fewer
    // than two parts are given or a part cannot be read.
    static std::shared_ptr<engine::Mesh> CombineMeshes(const std::vector<MeshAndMatrix>& meshes);
    // The same with each filter's own mesh and its transform's local-to-world matrix.
    static std::shared_ptr<engine::Mesh> CombineMeshes(const std::vector<engine::MeshFilter*>& meshFilters);
};
