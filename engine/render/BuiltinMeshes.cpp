/*
 * Builds the six basic shapes in code and hands out one shared mesh for each name. Get looks in
 * the cache first; on a miss it runs the matching shape function, which fills a Builder and turns
 * it into a Mesh. Each shape samples a function over a grid, and the cylinder adds its two caps by
 * hand. Builder settles the winding from the normals, so shape code must supply outward normals
 * but need not care about corner order.
 */
#include "engine/render/BuiltinMeshes.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace engine {
namespace {

constexpr float k_Pi = 3.14159265358979f;
// Must stay in step with the names Get compares against: a name added only here would be listed by
// Names() yet give null.
constexpr std::array<std::string_view, 6> k_Names = {"Cube",     "Sphere", "Capsule",
                                                     "Cylinder", "Plane",  "Quad"};

// Collects vertices and turns every triangle so it faces along its corners' normals.
struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;

    // Keeps the three vertex arrays the same length, so the returned index is valid in all of
    // them.
    int32_t Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int32_t>(positions.size() - 1);
    }
    void Triangle(int32_t a, int32_t b, int32_t c) {
        const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        // Degenerate triangles (at a pole) carry nothing.
        if (face.sqrMagnitude() < 1e-12f) return;
        // The summed corner normals stand for the outward side. On the Quad mesh the first
        // triangle 0, 1, 3 has a face of (0, 0, 1) against a sum of (0, 0, -3); the dot product is
        // -3, so it is stored as 0, 3, 1.
        const Vector3 n = normals[a] + normals[b] + normals[c];
        if (Vector3::Dot(face, n) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // Two triangles over the corners of a quad given around its edge.
    void Quad(int32_t a, int32_t b, int32_t c, int32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A grid of (columns + 1) x (rows + 1) vertices from `at(u, v)`, u and v in [0, 1].
    template <class F> void Grid(int columns, int rows, F at) {
        // Indices start after the vertices already present, which lets Cube append six separate
        // grids to one builder.
        const auto base = static_cast<int32_t>(positions.size());
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c <= columns; ++c) {
                const float u = static_cast<float>(c) / static_cast<float>(columns);
                const float v = static_cast<float>(r) / static_cast<float>(rows);
                Vector3 p, n;
                at(u, v, p, n);
                Add(p, n, {u, v});
            }
        }
        const int32_t stride = columns + 1;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const int32_t i = base + r * stride + c;
                Quad(i, i + 1, i + stride + 1, i + stride);
            }
        }
    }
    // Moves the arrays out, so a builder makes one mesh. Tangents come after the normals, uv and
    // triangles they are derived from.
    std::shared_ptr<Mesh> Build(std::string_view name) {
        auto mesh = std::make_shared<Mesh>(std::string(name));
        mesh->contentKey(std::string(name));
        mesh->vertices(std::move(positions));
        mesh->normals(std::move(normals));
        mesh->uv(std::move(uv));
        mesh->triangles(std::move(triangles));
        mesh->RecalculateTangents();
        mesh->RecalculateBounds();
        return mesh;
    }
};

std::shared_ptr<Mesh> Cube() {
    Builder b;
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each face gets four vertices of its own, 24 in all, because corners shared between faces
    // could not carry a separate flat normal for each.
    for (const Vector3& n : axes) {
        // Two directions across the face.
        const Vector3 s = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        const Vector3 t = Vector3::Cross(n, s);
        b.Grid(1, 1, [&](float u, float v, Vector3& p, Vector3& normal) {
            p = n * 0.5f + t * (u - 0.5f) + s * (v - 0.5f);
            normal = n;
        });
    }
    return b.Build("Cube");
}

// A point on the unit sphere, which therefore serves as its own normal. v runs from the bottom
// pole at 0 through the equator at 0.5 to the top pole at 1; u = 0 and u = 1 meet at +x, giving
// the seam two columns with different texture u.
Vector3 OnSphere(float u, float v) {
    const float longitude = u * 2.0f * k_Pi;
    const float latitude = (v - 0.5f) * k_Pi;
    return {std::cos(latitude) * std::cos(longitude), std::sin(latitude),
            std::cos(latitude) * std::sin(longitude)};
}

std::shared_ptr<Mesh> Sphere() {
    Builder b;
    b.Grid(24, 16, [](float u, float v, Vector3& p, Vector3& n) {
        n = OnSphere(u, v);
        p = n * 0.5f;
    });
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Capsule() {
    Builder b;
    // Two half spheres of radius 0.5 moved 0.5 down and up; the rows between them are the straight part.
    constexpr int k_HalfRows = 8;
    b.Grid(24, 2 * k_HalfRows + 1, [](float u, float v, Vector3& p, Vector3& n) {
        // Recovers the whole row number from v; rounding guards against a float product just under
        // it. Of the 18 vertex rows, 8 and 9 both map to sphereV 8 / 16 = 0.5, the equator, one
        // moved down and one up, so the quads between them form the straight wall.
        const int row = static_cast<int>(std::lround(v * (2 * k_HalfRows + 1)));
        const bool top = row > k_HalfRows;
        const float sphereV = static_cast<float>(top ? row - 1 : row) / static_cast<float>(2 * k_HalfRows);
        n = OnSphere(u, sphereV);
        p = n * 0.5f + Vector3{0, top ? 0.5f : -0.5f, 0};
    });
    // Texture v runs with height, as on a cylinder.
    for (size_t i = 0; i < b.uv.size(); ++i)
        b.uv[i].y = (b.positions[i].y + 1.0f) * 0.5f;
    return b.Build("Capsule");
}

std::shared_ptr<Mesh> Cylinder() {
    Builder b;
    b.Grid(24, 1, [](float u, float v, Vector3& p, Vector3& n) {
        const float a = u * 2.0f * k_Pi;
        n = {std::cos(a), 0, std::sin(a)};
        p = n * 0.5f + Vector3{0, v * 2.0f - 1.0f, 0};
    });
    for (const float side : {1.0f, -1.0f}) {
        const Vector3 n{0, side, 0};
        // The caps need their own vertices, since the wall's rim normals point sideways. The 25th
        // rim point repeats the first position to close the fan.
        const int32_t centre = b.Add({0, side, 0}, n, {0.5f, 0.5f});
        int32_t previous = -1;
        for (int i = 0; i <= 24; ++i) {
            const float a = static_cast<float>(i) / 24.0f * 2.0f * k_Pi;
            const Vector3 rim{std::cos(a) * 0.5f, side, std::sin(a) * 0.5f};
            const int32_t current = b.Add(rim, n, {0.5f + rim.x, 0.5f + rim.z});
            if (previous >= 0) b.Triangle(centre, previous, current);
            previous = current;
        }
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Plane() {
    Builder b;
    b.Grid(10, 10, [](float u, float v, Vector3& p, Vector3& n) {
        p = {u * 10.0f - 5.0f, 0, v * 10.0f - 5.0f};
        n = {0, 1, 0};
    });
    return b.Build("Plane");
}

std::shared_ptr<Mesh> Quad() {
    Builder b;
    b.Grid(1, 1, [](float u, float v, Vector3& p, Vector3& n) {
        p = {u - 0.5f, v - 0.5f, 0};
        n = {0, 0, -1};
    });
    return b.Build("Quad");
}

// The transparent comparison lets Get search by string_view without building a string.
std::map<std::string, std::shared_ptr<Mesh>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
    return cache;
}

} // namespace

std::shared_ptr<Mesh> BuiltinMeshes::Get(std::string_view name) {
    auto& cache = Cache();
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Mesh> mesh;
    if (name == "Cube")
        mesh = Cube();
    else if (name == "Sphere")
        mesh = Sphere();
    else if (name == "Capsule")
        mesh = Capsule();
    else if (name == "Cylinder")
        mesh = Cylinder();
    else if (name == "Plane")
        mesh = Plane();
    else if (name == "Quad")
        mesh = Quad();
    else
        return nullptr;
    // Reached only for known names, so a failed lookup leaves no null entry behind.
    cache.emplace(std::string(name), mesh);
    return mesh;
}

std::span<const std::string_view> BuiltinMeshes::Names() {
    return k_Names;
}

// Drops only the cache's references: a mesh still held elsewhere lives on, and the next Get builds
// a new one.
void BuiltinMeshes::Reset() {
    Cache().clear();
}

} // namespace engine
