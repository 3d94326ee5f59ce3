/*
 * Builds a mesh by placing copies of a 2D profile at frames along the sibling Bezier and stitching
 * neighbouring copies together. GenerateMesh refreshes the profile, derives the working outline
 * once, then calls AppendRing for each frame in curve order. AppendRing relies on that order,
 * because it joins a new ring to the vertices directly before it. Build passes the finished mesh
 * to the sibling MeshFilter, and Update repeats this while autoUpdate is set.
 */
#include "ui/geometry/BezierLoft.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>

namespace Corvane {
namespace {

// The edge from a to b turned a quarter to the left.
engine::Vector2 EdgeNormal(const engine::Vector2& a, const engine::Vector2& b) {
    const engine::Vector2 edge = b - a;
    return {-edge.y, edge.x};
}

} // namespace

void BezierLoft::Reflect(engine::TypeBuilder<BezierLoft>& t) {
    t.Base<engine::Behaviour>();
    t.Field("profile", &BezierLoft::profile);
    t.Field("profilePath", &BezierLoft::profilePath);
    t.Field("thickness", &BezierLoft::thickness);
    t.Field("duplicationClose", &BezierLoft::duplicationClose);
    t.Field("close", &BezierLoft::close);
    t.Field("subCount", &BezierLoft::subCount);
    t.Field("autoUpdate", &BezierLoft::autoUpdate);
}

Bezier* BezierLoft::bezier() {
    if (!_bezier) {
        _bezier = engine::Ref<Bezier>(GetComponent<Bezier>());
    }
    return _bezier.get();
}

engine::MeshFilter* BezierLoft::meshFilter() {
    if (!_meshFilter) {
        _meshFilter = engine::Ref<engine::MeshFilter>(GetComponent<engine::MeshFilter>());
    }
    return _meshFilter.get();
}

void BezierLoft::Update() {
    if (autoUpdate) {
        Build();
    }
}

void BezierLoft::Build() {
    std::shared_ptr<engine::Mesh> built = GenerateMesh();
    if (engine::MeshFilter* filter = meshFilter()) {
        filter->sharedMesh = std::move(built);
    }
}

std::vector<engine::Vector2> BezierLoft::WorkingProfile() const {
    if (!duplicationClose) {
        return profile;
    }
    const std::size_t m = profile.size();
    std::vector<engine::Vector2> working(2 * m);
    for (std::size_t j = 0; j < m; ++j) {
        // Inner points add the normals of both adjoining edges, while the end points have just
        // one. The edge normals are not unit length, so a longer edge pulls the sum towards its
        // own side.
        engine::Vector2 normal = j + 1 < m ? EdgeNormal(profile[j], profile[j + 1]) : engine::Vector2(0, 0);
        if (j > 0) {
            normal = normal + EdgeNormal(profile[j - 1], profile[j]);
        }
        // Coincident points or opposing edges can cancel to almost nothing; such a point gets no
        // offset instead of a division by zero.
        normal = normal.magnitude() > 0.00001f ? normal / normal.magnitude() : engine::Vector2(0, 0);
        working[j] = profile[j];
        // The offset copy is stored backwards so the outline runs out and returns. For (0, 0), (1,
        // 1) and thickness 0.1 the result is (0, 0), (1, 1), (0.93, 1.07), (-0.07, 0.07).
        working[2 * m - 1 - j] = profile[j] + normal * thickness;
    }
    return working;
}

void BezierLoft::AppendRing(const engine::Matrix4x4& frame, const std::vector<engine::Vector2>& working,
                            float v, std::vector<engine::Vector3>& vertices,
                            std::vector<engine::Vector3>& uvs, std::vector<std::int32_t>& triangles) const {
    const int k = static_cast<int>(working.size());
    const int b = static_cast<int>(vertices.size());
    // Each ring has k + 1 vertices: the first point is repeated at the end so that u can reach 1
    // there while it is 0 at the start.
    for (int q = 0; q <= k; ++q) {
        const engine::Vector2& p = working[static_cast<std::size_t>(q % k)];
        vertices.push_back(frame.MultiplyPoint3x4(engine::Vector3(p.x, p.y, 0)));
        uvs.emplace_back(static_cast<float>(q) / static_cast<float>(k), v, 0.0f);
    }
    if (b == 0) {
        return;
    }
    // The previous ring starts k + 1 vertices back, so every ring must use the same outline size.
    // With k = 4, the second ring starts at 5 and its first quad is (5, 0, 1) and (5, 1, 6).
    // Closing adds the quad that ends at the repeated vertex.
    const int quads = close ? k : k - 1;
    for (int q = 0; q < quads; ++q) {
        const int vertex = b + q;
        triangles.insert(triangles.end(),
                         {vertex, vertex - k - 1, vertex - k, vertex, vertex - k, vertex + 1});
    }
}

std::shared_ptr<engine::Mesh> BezierLoft::GenerateMesh() {
    if (const PolyPath* path = profilePath.get()) {
        // The path overwrites the profile field itself, so points entered there by hand are
        // replaced.
        profile.clear();
        for (const PolyPath::Point& point : path->points()) {
            profile.emplace_back(point.position.x, point.position.y);
        }
    }
    const Bezier* curve = bezier();
    if (!ValidateProfile() || curve == nullptr) {
        return mesh;
    }
    const std::vector<engine::Vector2> working = WorkingProfile();
    const int n = static_cast<int>(curve->controlPoints.size());
    // A ring count below one and a one-point curve would give NaN parameters and texture coordinates.
    const int rings = std::max(subCount, 1);
    // For three unlooped points and 20 rings the span is 40: ring 5 of the second segment gets v =
    // 25 / 40 = 0.625, and the last ring gets 1.
    const float vSpan = static_cast<float>(rings * std::max(n - 1, 1));

    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> uvs;
    std::vector<std::int32_t> triangles;
    for (int i = 0; i < n; ++i) {
        // A segment normally stops one ring short, since the next one begins at the same place.
        // Segment n - 2, the last of an unlooped curve, also adds its end ring.
        const int last = i == n - 2 ? rings : rings - 1;
        for (int r = 0; r <= last; ++r) {
            engine::Matrix4x4 frame;
            // On an unlooped curve the final control point starts no segment, so LocalEvaluate
            // returns false and no ring is added.
            if (curve->LocalEvaluate(i, static_cast<float>(r) / static_cast<float>(rings), frame)) {
                AppendRing(frame, working, static_cast<float>(rings * i + r) / vSpan, vertices, uvs,
                           triangles);
            }
        }
    }

    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>();
    }
    mesh->MarkDynamic();
    // Emptied before refilling, because old triangles could index past the end of a shorter vertex
    // list.
    mesh->Clear();
    mesh->vertices(std::move(vertices));
    mesh->triangles(std::move(triangles));
    mesh->SetUVs(0, std::move(uvs));
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace Corvane
