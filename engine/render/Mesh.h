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
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    // Only readable meshes can be read back or combined.
    bool isReadable() const { return readable_; }
    void isReadable(bool r) { readable_ = r; }
    bool isDynamic() const { return dynamic_; }
    void MarkDynamic() { dynamic_ = true; }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    void normals(std::vector<Vector3> n);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void tangents(std::vector<Vector4> t);
    const std::vector<Vector2>& uv() const { return uv_; }
    void uv(std::vector<Vector2> uv);
    // Three-component texture coordinates of a channel (0..7); uv() is channel 0's x and y.
    void SetUVs(int channel, std::vector<Vector3> uvs);
    const std::vector<Vector3>& GetUVs(int channel) const;
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // Throws ArgumentError when the count is not a multiple of 3 or an index is out of range.
    void triangles(std::vector<int32_t> t);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void Clear();
    // Smooth per-vertex normals: each vertex gets the normalised sum of its faces' area-weighted normals.
    void RecalculateNormals();
    // Per-vertex tangents from positions, normals and uv (w = handedness, ±1).
    void RecalculateTangents();
    void RecalculateBounds();
    const Vector3& boundsCenter() const { return boundsCenter_; }
    const Vector3& boundsSize() const { return boundsSize_; }

    // Replaces this mesh by the given meshes, each transformed by its matrix (normals and
    // tangents by its rotation and scale). Throws InvalidOperationError for an unreadable mesh.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool useMatrices = true);

private:
    void TrimAttributes();

    std::string name_;
    bool readable_ = true;
    bool dynamic_ = false;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> uvs_[8];
    std::vector<int32_t> triangles_;
    Vector3 boundsCenter_;
    Vector3 boundsSize_;
};

}  // namespace engine
