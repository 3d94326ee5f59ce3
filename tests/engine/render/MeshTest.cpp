/*
 * Checks Mesh and Material as plain objects in memory, with no world and no files. Most mesh tests
 * start from the same small quad and then recalculate, replace or combine its data, comparing the
 * result with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Error.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// A unit square in the xy plane with uv equal to xy. The vertices are set first, because the
// triangle indices are checked against them.
std::shared_ptr<Mesh> Quad() {
    auto m = std::make_shared<Mesh>("quad");
    m->vertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m->uv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->triangles({0, 1, 2, 0, 2, 3});
    return m;
}

TEST(Mesh, RecalculateNormalsFacesTheWindingSide) {
    auto m = Quad();
    m->RecalculateNormals();
    ASSERT_EQ(m->normals().size(), 4u);
    for (const auto& n : m->normals()) {
        EXPECT_NEAR(n.x, 0.0f, 1e-6f);
        EXPECT_NEAR(std::fabs(n.z), 1.0f, 1e-6f);
    }
    // The loop accepts either sign of z; this line settles it. The cross product of (0, 1, 0) and
    // (1, 1, 0) has z = -1, so the normals point to -z.
    EXPECT_FLOAT_EQ(m->normals()[0].z, Vector3::Cross({0, 1, 0}, {1, 1, 0}).normalized().z);
    m->RecalculateTangents();
    // u grows along x, so the tangent does too.
    EXPECT_NEAR(m->tangents()[0].x, 1.0f, 1e-5f);
}

TEST(Mesh, BoundsCoverEveryVertex) {
    auto m = Quad();
    m->vertices({{-1, 0, 2}, {3, 4, 2}, {1, -2, 6}});
    m->RecalculateBounds();
    // x runs from -1 to 3, y from -2 to 4 and z from 2 to 6, which gives the centre (1, 1, 4) and
    // the size (4, 6, 4).
    EXPECT_EQ(m->boundsCenter(), (Vector3{1, 1, 4}));
    EXPECT_EQ(m->boundsSize(), (Vector3{4, 6, 4}));
    EXPECT_TRUE(m->uv().empty()); // a new vertex count drops the old uv
}

TEST(Mesh, TrianglesAreValidated) {
    auto m = Quad();
    // Two indices do not make a triangle, and index 9 is past the last vertex, 3.
    EXPECT_THROW(m->triangles({0, 1}), ArgumentError);
    EXPECT_THROW(m->triangles({0, 1, 9}), ArgumentError);
}

TEST(Mesh, CombineMeshesOffsetsIndicesAndAppliesMatrices) {
    Mesh combined("combined");
    combined.CombineMeshes({{Quad(), Matrix4x4::identity()}, {Quad(), Matrix4x4::Translate({10, 0, 0})}});
    EXPECT_EQ(combined.vertexCount(), 8);
    ASSERT_EQ(combined.triangles().size(), 12u);
    // The first quad fills vertices 0 to 3 and indices 0 to 5, so the second quad's first index,
    // 0, becomes 4.
    EXPECT_EQ(combined.triangles()[6], 4);
    EXPECT_EQ(combined.vertices()[6], (Vector3{11, 1, 0}));
    EXPECT_EQ(combined.uv().size(), 8u);
    // The bounds follow from combining alone, with no call to RecalculateBounds: x runs from 0 to
    // 11.
    EXPECT_FLOAT_EQ(combined.boundsSize().x, 11.0f);
}

TEST(Mesh, CombineRefusesUnreadableMeshes) {
    auto q = Quad();
    q->isReadable(false);
    Mesh combined;
    try {
        combined.CombineMeshes({{q, Matrix4x4::identity()}});
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Mesh quad is not Readable");
    }
}

TEST(Material, CopyIsIndependentAndQueueDefaults) {
    Material m("Standard");
    m.SetFloat("_Fill", 0.5f);
    EXPECT_EQ(m.renderQueue(), Material::k_GeometryQueue);
    Material copy(m);
    copy.SetFloat("_Fill", 1.0f);
    copy.renderQueue(3000);
    EXPECT_FLOAT_EQ(m.GetFloat("_Fill"), 0.5f);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Fill"), 1.0f);
    EXPECT_EQ(copy.renderQueue(), 3000);
    EXPECT_EQ(copy.shaderName(), "Standard");
    EXPECT_EQ(Shader::PropertyToID("_Fill"), Shader::PropertyToID("_Fill"));
    // A property that was never set reads as 0 and does not throw.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
}

} // namespace
} // namespace engine
