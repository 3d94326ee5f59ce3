#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace engine {
namespace {

template <class T>
void DropIfMismatched(std::vector<T>& v, size_t n) {
    if (!v.empty() && v.size() != n) v.clear();
}

void CheckChannel(int channel) {
    if (channel < 0 || channel > 7) throw ArgumentOutOfRangeError("uv channel must be 0..7");
}

}  // namespace

void Mesh::vertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    TrimAttributes();
    for (int32_t i : triangles_) {
        if (i < 0 || i >= vertexCount()) {
            triangles_.clear();
            break;
        }
    }
}

void Mesh::TrimAttributes() {
    const size_t n = vertices_.size();
    DropIfMismatched(normals_, n);
    DropIfMismatched(tangents_, n);
    DropIfMismatched(uv_, n);
    for (auto& c : uvs_) DropIfMismatched(c, n);
}

void Mesh::normals(std::vector<Vector3> n) { normals_ = std::move(n); }
void Mesh::tangents(std::vector<Vector4> t) { tangents_ = std::move(t); }

void Mesh::uv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    uvs_[0].clear();
    for (const auto& p : uv_) uvs_[0].push_back({p.x, p.y, 0.0f});
}

void Mesh::SetUVs(int channel, std::vector<Vector3> uvs) {
    CheckChannel(channel);
    uvs_[channel] = std::move(uvs);
    if (channel == 0) {
        uv_.clear();
        for (const auto& p : uvs_[0]) uv_.push_back({p.x, p.y});
    }
}

const std::vector<Vector3>& Mesh::GetUVs(int channel) const {
    CheckChannel(channel);
    return uvs_[channel];
}

void Mesh::triangles(std::vector<int32_t> t) {
    if (t.size() % 3 != 0) throw ArgumentError("Triangle index count must be a multiple of 3");
    for (int32_t i : t)
        if (i < 0 || i >= vertexCount()) throw ArgumentError("Triangle index out of range of the vertices");
    triangles_ = std::move(t);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    for (auto& c : uvs_) c.clear();
    triangles_.clear();
    boundsCenter_ = {};
    boundsSize_ = {};
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n) v = v.normalized();
    normals_ = std::move(n);
}

void Mesh::RecalculateTangents() {
    const size_t count = vertices_.size();
    std::vector<Vector3> tan(count), bit(count);
    if (uv_.size() == count) {
        for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
            const auto a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
            const Vector3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
            const Vector2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
            const float det = d1.x * d2.y - d2.x * d1.y;
            if (std::fabs(det) < 1e-12f) continue;
            const float r = 1.0f / det;
            const Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
            const Vector3 s = (e2 * d1.x - e1 * d2.x) * r;
            for (auto k : {a, b, c}) {
                tan[k] += t;
                bit[k] += s;
            }
        }
    }
    tangents_.assign(count, Vector4{1.0f, 0.0f, 0.0f, 1.0f});
    for (size_t i = 0; i < count; ++i) {
        const Vector3 n = i < normals_.size() ? normals_[i] : Vector3{0.0f, 0.0f, 1.0f};
        Vector3 t = tan[i] - n * Vector3::Dot(n, tan[i]);
        if (t.sqrMagnitude() < 1e-12f) continue;
        t = t.normalized();
        const float w = Vector3::Dot(Vector3::Cross(n, t), bit[i]) < 0.0f ? -1.0f : 1.0f;
        tangents_[i] = Vector4{t.x, t.y, t.z, w};
    }
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        boundsCenter_ = {};
        boundsSize_ = {};
        return;
    }
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    boundsCenter_ = (lo + hi) * 0.5f;
    boundsSize_ = hi - lo;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool useMatrices) {
    Mesh out(name_);
    std::vector<Vector3> verts, norms;
    std::vector<Vector4> tans;
    std::vector<Vector2> uvs;
    std::vector<int32_t> tris;
    bool allNormals = true, allTangents = true, allUv = true;
    for (const auto& part : parts) {
        if (!part.mesh) continue;
        if (!part.mesh->isReadable()) throw InvalidOperationError("Mesh " + part.mesh->name() + " is not Readable");
        allNormals = allNormals && part.mesh->normals().size() == part.mesh->vertices().size();
        allTangents = allTangents && part.mesh->tangents().size() == part.mesh->vertices().size();
        allUv = allUv && part.mesh->uv().size() == part.mesh->vertices().size();
    }
    for (const auto& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        const Matrix4x4 mat = useMatrices ? part.transform : Matrix4x4::identity();
        const auto base = static_cast<int32_t>(verts.size());
        for (const auto& v : m.vertices()) verts.push_back(mat.MultiplyPoint3x4(v));
        if (allNormals)
            for (const auto& n : m.normals()) norms.push_back(mat.MultiplyVector(n).normalized());
        if (allTangents)
            for (const auto& t : m.tangents()) {
                const Vector3 d = mat.MultiplyVector(Vector3{t.x, t.y, t.z}).normalized();
                tans.push_back({d.x, d.y, d.z, t.w});
            }
        if (allUv) uvs.insert(uvs.end(), m.uv().begin(), m.uv().end());
        for (int32_t i : m.triangles()) tris.push_back(base + i);
    }
    Clear();
    vertices_ = std::move(verts);
    if (allNormals) normals_ = std::move(norms);
    if (allTangents) tangents_ = std::move(tans);
    if (allUv) uv(std::move(uvs));
    triangles_ = std::move(tris);
    RecalculateBounds();
}

}  // namespace engine
