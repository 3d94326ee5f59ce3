#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Mesh;
class Material;

// The bones that move one vertex of a skinned mesh and how much each counts (weights add up to 1).
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

// One mesh placed by a matrix, for CombineMeshes.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 transform = Matrix4x4::identity();
};

// Triangle mesh data kept on the CPU. Attribute arrays are either empty or one entry per vertex;
// setting vertices drops per-vertex arrays of another length. Triangles index vertices in threes.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : m_Name(std::move(name)) {}

    const std::string& name() const { return m_Name; }
    void name(std::string n) { m_Name = std::move(n); }
    // Only readable meshes can be read back or combined.
    bool isReadable() const { return m_Readable; }
    void isReadable(bool r) { m_Readable = r; }
    bool isDynamic() const { return m_Dynamic; }
    void MarkDynamic() { m_Dynamic = true; }

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    void vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return m_Normals; }
    void normals(std::vector<Vector3> n);
    const std::vector<Vector4>& tangents() const { return m_Tangents; }
    void tangents(std::vector<Vector4> t);
    const std::vector<Vector2>& uv() const { return m_Uv; }
    void uv(std::vector<Vector2> uv);
    // Three-component texture coordinates of a channel (0..7); uv() is channel 0's x and y.
    void SetUVs(int channel, std::vector<Vector3> uvs);
    const std::vector<Vector3>& GetUVs(int channel) const;
    const std::vector<int32_t>& triangles() const { return m_Triangles; }
    // Throws ArgumentError when the count is not a multiple of 3 or an index is out of range.
    void triangles(std::vector<int32_t> t);
    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
    // Skinning: per-vertex bone weights (empty or one per vertex) and, per bone, the matrix from the
    // mesh's space to the bone's space in the bind pose.
    const std::vector<BoneWeight>& boneWeights() const { return m_BoneWeights; }
    void boneWeights(std::vector<BoneWeight> w) { m_BoneWeights = std::move(w); }
    const std::vector<Matrix4x4>& bindposes() const { return m_Bindposes; }
    void bindposes(std::vector<Matrix4x4> b) { m_Bindposes = std::move(b); }
    // The material a model file gave the mesh (base colour, base colour texture), or nullptr; a renderer
    // without a material of its own draws with it.
    const std::shared_ptr<const Material>& defaultMaterial() const { return m_DefaultMaterial; }
    void defaultMaterial(std::shared_ptr<const Material> m) { m_DefaultMaterial = std::move(m); }
    // Where content found the mesh ("Cube", "models/Hero.glb#Body"); empty for meshes made in code.
    const std::string& contentKey() const { return m_ContentKey; }
    void contentKey(std::string key) { m_ContentKey = std::move(key); }

    void Clear();
    // Smooth per-vertex normals: each vertex gets the normalised sum of its faces' area-weighted normals.
    void RecalculateNormals();
    // Per-vertex tangents from positions, normals and uv (w = handedness, ±1).
    void RecalculateTangents();
    void RecalculateBounds();
    const Vector3& boundsCenter() const { return m_BoundsCenter; }
    const Vector3& boundsSize() const { return m_BoundsSize; }

    // Replaces this mesh by the given meshes, each transformed by its matrix (normals and
    // tangents by its rotation and scale). Throws InvalidOperationError for an unreadable mesh.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool useMatrices = true);

private:
    void TrimAttributes();

    std::string m_Name;
    bool m_Readable = true;
    bool m_Dynamic = false;
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector4> m_Tangents;
    std::vector<Vector2> m_Uv;
    std::vector<Vector3> m_Uvs[8];
    std::vector<int32_t> m_Triangles;
    std::vector<BoneWeight> m_BoneWeights;
    std::vector<Matrix4x4> m_Bindposes;
    std::shared_ptr<const Material> m_DefaultMaterial;
    std::string m_ContentKey;
    Vector3 m_BoundsCenter;
    Vector3 m_BoundsSize;
};

} // namespace engine
