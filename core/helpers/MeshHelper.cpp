/*
 * Builds new meshes and leaves the sources unchanged. The filter overload only gathers meshes and
 * matrices; the checks and the combining happen in the pair overload.
 */
#include "core/helpers/MeshHelper.h"

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <algorithm>

std::shared_ptr<engine::Mesh> MeshHelper::CreateInvertedMesh(const engine::Mesh& mesh) {
    auto inverted = std::make_shared<engine::Mesh>(mesh.name());
    inverted->vertices(mesh.vertices());
    inverted->uv(mesh.uv());
    std::vector<engine::Vector3> normals = mesh.normals();
    for (engine::Vector3& n : normals)
        n = -n;
    inverted->normals(std::move(normals));
    // The bitangent is the cross product of normal and tangent times w, so flipping w along with
    // the normal keeps its direction.
    std::vector<engine::Vector4> tangents = mesh.tangents();
    for (engine::Vector4& t : tangents)
        t.w = -t.w;
    inverted->tangents(std::move(tangents));
    std::vector<int32_t> triangles = mesh.triangles();
    // Reversing the whole array turns 0 1 2 3 4 5 into 5 4 3 2 1 0: each triangle keeps its
    // corners but winds the other way, so it faces the other side.
    std::reverse(triangles.begin(), triangles.end());
    inverted->triangles(std::move(triangles));
    return inverted;
}

std::shared_ptr<engine::Mesh> MeshHelper::CombineMeshes(const std::vector<MeshAndMatrix>& meshes) {
    if (meshes.size() < 2) {
        engine::Log::Error("Meshes length need to greater than 2!!!");
        return nullptr;
    }
    std::vector<engine::CombineInstance> parts;
    parts.reserve(meshes.size());
    for (const auto& [mesh, matrix] : meshes) {
        // One missing or unreadable part drops the whole result.
        if (!mesh || !mesh->isReadable()) {
            engine::Log::Error("Mesh " + (mesh ? mesh->name() : std::string()) + " is not Readable");
            return nullptr;
        }
        parts.push_back({mesh, matrix.value_or(engine::Matrix4x4::identity())});
    }
    auto combined = std::make_shared<engine::Mesh>();
    combined->CombineMeshes(parts, true);
    return combined;
}

std::shared_ptr<engine::Mesh> MeshHelper::CombineMeshes(const std::vector<engine::MeshFilter*>& meshFilters) {
    std::vector<MeshAndMatrix> meshes;
    meshes.reserve(meshFilters.size());
    for (engine::MeshFilter* filter : meshFilters) {
        if (filter == nullptr) {
            // The empty entry makes the pair overload log an error and return none, instead of
            // silently skipping the filter.
            meshes.emplace_back(nullptr, std::nullopt);
            continue;
        }
        meshes.emplace_back(filter->mesh(), filter->transform().localToWorldMatrix());
    }
    return CombineMeshes(meshes);
}
