/*
 * Keeps a mesh's vertex arrays and triangle list and computes normals, tangents and bounds from
 * them. Order matters: vertices come before triangles, whose indices are checked against them, and
 * normals and uv before RecalculateTangents, which reads both. Changing positions does not refresh
 * the computed data. Channel 0 is stored twice, in m_Uv and m_Uvs[0], and a write to one refills
 * the other.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace engine {
namespace {

// An empty array means the attribute is absent, so it is left alone at any vertex count.
template <class T> void DropIfMismatched(std::vector<T>& v, size_t n) {
    if (!v.empty() && v.size() != n) v.clear();
}

void CheckChannel(int channel) {
    if (channel < 0 || channel > 7) throw ArgumentOutOfRangeError("uv channel must be 0..7");
}

} // namespace

void Mesh::vertices(std::vector<Vector3> v) {
    m_Vertices = std::move(v);
    TrimAttributes();
    // One index out of range empties the whole list: going from 4 vertices to 3 drops every
    // triangle if one of them uses vertex 3.
    for (int32_t i : m_Triangles) {
        if (i < 0 || i >= vertexCount()) {
            m_Triangles.clear();
            break;
        }
    }
}

void Mesh::TrimAttributes() {
    const size_t n = m_Vertices.size();
    DropIfMismatched(m_Normals, n);
    DropIfMismatched(m_Tangents, n);
    DropIfMismatched(m_Uv, n);
    DropIfMismatched(m_BoneWeights, n);
    for (auto& c : m_Uvs)
        DropIfMismatched(c, n);
}

void Mesh::normals(std::vector<Vector3> n) {
    m_Normals = std::move(n);
}
void Mesh::tangents(std::vector<Vector4> t) {
    m_Tangents = std::move(t);
}

// Refills m_Uvs[0] with z = 0, so a third component set earlier through SetUVs is lost.
void Mesh::uv(std::vector<Vector2> uv) {
    m_Uv = std::move(uv);
    m_Uvs[0].clear();
    for (const auto& p : m_Uv)
        m_Uvs[0].push_back({p.x, p.y, 0.0f});
}

void Mesh::SetUVs(int channel, std::vector<Vector3> uvs) {
    CheckChannel(channel);
    m_Uvs[channel] = std::move(uvs);
    if (channel == 0) {
        m_Uv.clear();
        for (const auto& p : m_Uvs[0])
            m_Uv.push_back({p.x, p.y});
    }
}

const std::vector<Vector3>& Mesh::GetUVs(int channel) const {
    CheckChannel(channel);
    return m_Uvs[channel];
}

void Mesh::triangles(std::vector<int32_t> t) {
    if (t.size() % 3 != 0) throw ArgumentError("Triangle index count must be a multiple of 3");
    // All indices are checked before the assignment, so a throw leaves the old triangles in place.
    for (int32_t i : t)
        if (i < 0 || i >= vertexCount()) throw ArgumentError("Triangle index out of range of the vertices");
    m_Triangles = std::move(t);
}

// Name, flags, default material and content key stay.
void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Tangents.clear();
    m_Uv.clear();
    for (auto& c : m_Uvs)
        c.clear();
    m_Triangles.clear();
    m_BoneWeights.clear();
    m_Bindposes.clear();
    m_BoundsCenter = {};
    m_BoundsSize = {};
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(m_Vertices.size());
    for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        const auto a = m_Triangles[i], b = m_Triangles[i + 1], c = m_Triangles[i + 2];
        // The cross product is left unnormalised: its length is twice the triangle's area, which
        // is what weights large faces more in the sum.
        const Vector3 face = Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n)
        v = v.normalized();
    m_Normals = std::move(n);
}

void Mesh::RecalculateTangents() {
    const size_t count = m_Vertices.size();
    std::vector<Vector3> tan(count), bit(count);
    if (m_Uv.size() == count) {
        for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
            const auto a = m_Triangles[i], b = m_Triangles[i + 1], c = m_Triangles[i + 2];
            const Vector3 e1 = m_Vertices[b] - m_Vertices[a], e2 = m_Vertices[c] - m_Vertices[a];
            const Vector2 d1 = m_Uv[b] - m_Uv[a], d2 = m_Uv[c] - m_Uv[a];
            // Solves the two uv edges for the directions in which u and v grow. With d1 = (1, 0)
            // and d2 = (0, 1), det is 1, t is e1 and s is e2. A triangle with no uv area has det
            // near 0 and is skipped, as dividing by it would blow up.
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
    // The fallback for vertices that get no usable direction, including all of them when uv is
    // missing.
    m_Tangents.assign(count, Vector4{1.0f, 0.0f, 0.0f, 1.0f});
    for (size_t i = 0; i < count; ++i) {
        const Vector3 n = i < m_Normals.size() ? m_Normals[i] : Vector3{0.0f, 0.0f, 1.0f};
        // Takes out the part of the tangent along the normal, so the two are perpendicular before
        // it is normalised.
        Vector3 t = tan[i] - n * Vector3::Dot(n, tan[i]);
        if (t.sqrMagnitude() < 1e-12f) continue;
        t = t.normalized();
        // Negative when the uv are mirrored: with n = (0, 0, 1) and t = (1, 0, 0) the cross
        // product is (0, 1, 0), so a summed v direction of (0, -1, 0) gives w = -1.
        const float w = Vector3::Dot(Vector3::Cross(n, t), bit[i]) < 0.0f ? -1.0f : 1.0f;
        m_Tangents[i] = Vector4{t.x, t.y, t.z, w};
    }
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_BoundsCenter = {};
        m_BoundsSize = {};
        return;
    }
    // Starts from a real vertex, not zero, so the box need not reach the origin: x from 5 to 7
    // gives centre 6 and size 2.
    Vector3 lo = m_Vertices[0], hi = m_Vertices[0];
    for (const auto& v : m_Vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_BoundsCenter = (lo + hi) * 0.5f;
    m_BoundsSize = hi - lo;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool useMatrices) {
    Mesh out(m_Name);
    std::vector<Vector3> verts, norms;
    std::vector<Vector4> tans;
    std::vector<Vector2> uvs;
    std::vector<int32_t> tris;
    bool allNormals = true, allTangents = true, allUv = true;
    // A first pass over all parts, before anything is built: an attribute is kept only if each
    // mesh has it for all its vertices, and an unreadable mesh throws while this mesh is still
    // untouched.
    for (const auto& part : parts) {
        if (!part.mesh) continue;
        if (!part.mesh->isReadable())
            throw InvalidOperationError("Mesh " + part.mesh->name() + " is not Readable");
        allNormals = allNormals && part.mesh->normals().size() == part.mesh->vertices().size();
        allTangents = allTangents && part.mesh->tangents().size() == part.mesh->vertices().size();
        allUv = allUv && part.mesh->uv().size() == part.mesh->vertices().size();
    }
    for (const auto& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        const Matrix4x4 mat = useMatrices ? part.transform : Matrix4x4::identity();
        // Shifts the part's indices past the vertices already added: after a part of 24 vertices,
        // index 0 becomes 24.
        const auto base = static_cast<int32_t>(verts.size());
        for (const auto& v : m.vertices())
            verts.push_back(mat.MultiplyPoint3x4(v));
        if (allNormals)
            for (const auto& n : m.normals())
                norms.push_back(mat.MultiplyVector(n).normalized());
        if (allTangents)
            for (const auto& t : m.tangents()) {
                const Vector3 d = mat.MultiplyVector(Vector3{t.x, t.y, t.z}).normalized();
                tans.push_back({d.x, d.y, d.z, t.w});
            }
        if (allUv) uvs.insert(uvs.end(), m.uv().begin(), m.uv().end());
        for (int32_t i : m.triangles())
            tris.push_back(base + i);
    }
    // Cleared only now, because this mesh may itself be one of the parts. Bone weights, bind poses
    // and uv channels 1 to 7 are not carried over.
    Clear();
    m_Vertices = std::move(verts);
    if (allNormals) m_Normals = std::move(norms);
    if (allTangents) m_Tangents = std::move(tans);
    if (allUv) uv(std::move(uvs));
    m_Triangles = std::move(tris);
    RecalculateBounds();
}

} // namespace engine
