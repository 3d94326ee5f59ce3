/*
 * Checks the meshes a scene can name: the built-in shapes, and meshes read from glTF files in the
 * content folder. The built-in tests fetch a shape by name and check its geometry. The model tests
 * write small .gltf or .glb files with the GltfWriter helpers, load them through ModelFiles and
 * compare the result in the engine's axes. The last test goes the whole way, from mesh names in
 * scene files to the components of a booted world and the errors it logs.
 */
#include "tests/engine/render/GltfWriter.h"
#include "tests/support/TempFolderTestSupport.h"

#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Material.h"
#include "engine/render/ModelFiles.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextureImages.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The size is the full extent along each axis, not half of it; a flat mesh has 0 on the axis it
// lacks.
struct BuiltinCase {
    const char* name;
    Vector3 size;
};

class BuiltinMeshTest : public ::testing::TestWithParam<BuiltinCase> {};

// Sizes as a designer expects them; normals of unit length pointing out, each triangle facing its way.
TEST_P(BuiltinMeshTest, HasItsSizeNormalsUvAndOutwardTriangles) {
    testing::World world;
    const auto mesh = BuiltinMeshes::Get(GetParam().name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->contentKey(), GetParam().name);
    EXPECT_EQ(BuiltinMeshes::Get(GetParam().name), mesh); // one shared mesh per name
    const Vector3 size = mesh->boundsSize();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-4f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-4f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-4f);
    // With the size already checked, a centre at the origin fixes the bounds completely: the 2
    // high capsule must run from -1 to 1.
    EXPECT_NEAR(mesh->boundsCenter().magnitude(), 0.0f, 1e-4f);
    // The loops below index normals and uv by vertex number, so unequal lengths must end the test
    // here.
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
    ASSERT_FALSE(mesh->triangles().empty());
    for (size_t i = 0; i < mesh->vertices().size(); ++i) {
        EXPECT_NEAR(mesh->normals()[i].magnitude(), 1.0f, 1e-4f) << i;
        // The small margin allows for rounding at the seams, where a computed coordinate can land
        // just past 0 or 1.
        EXPECT_GE(mesh->uv()[i].x, -1e-5f);
        EXPECT_LE(mesh->uv()[i].x, 1.0f + 1e-5f);
        EXPECT_GE(mesh->uv()[i].y, -1e-5f);
        EXPECT_LE(mesh->uv()[i].y, 1.0f + 1e-5f);
    }
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    // Every three indices form a triangle. The cross product of two edges gives the side its
    // winding faces, and the sum of the corner normals gives the side it should face. Summing lets
    // curved shapes pass, where the three normals differ. A triangle without area has a zero cross
    // product and fails too, since the dot product must be above 0.
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        const Vector3 normal = mesh->normals()[t[i]] + mesh->normals()[t[i + 1]] + mesh->normals()[t[i + 2]];
        EXPECT_GT(Vector3::Dot(face, normal), 0.0f) << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, BuiltinMeshTest,
                         ::testing::Values(BuiltinCase{"Cube", {1, 1, 1}}, BuiltinCase{"Sphere", {1, 1, 1}},
                                           BuiltinCase{"Capsule", {1, 2, 1}},
                                           BuiltinCase{"Cylinder", {1, 2, 1}},
                                           BuiltinCase{"Plane", {10, 0, 10}}, BuiltinCase{"Quad", {1, 1, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BuiltinMeshes, PlaneFacesUpAndQuadFacesTheCamera) {
    testing::World world;
    for (const Vector3& n : BuiltinMeshes::Get("Plane")->normals())
        EXPECT_EQ(n, (Vector3{0, 1, 0}));
    for (const Vector3& n : BuiltinMeshes::Get("Quad")->normals())
        EXPECT_EQ(n, (Vector3{0, 0, -1}));
    // An unknown name gives null instead of an exception, so callers have to check the result.
    EXPECT_EQ(BuiltinMeshes::Get("Teapot"), nullptr);
    EXPECT_EQ(BuiltinMeshes::Names().size(), 6u);
}

// A triangle of glTF's right-handed axes, its third corner on +x.
test::GltfMesh Triangle() {
    test::GltfMesh mesh;
    mesh.name = "Body";
    mesh.positions = {0, 0, 0, 0, 1, 0, 1, 0, 0};
    mesh.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    mesh.uv = {0, 0, 0, 1, 1, 0};
    // Counter-clockwise seen from +z, as glTF wants: the edges to corners 2 and 1 are (1, 0, 0)
    // and (0, 1, 0), whose cross product is +z, the same as the normals.
    mesh.indices = {0, 2, 1};
    mesh.baseColor = {1, 0.5f, 0.25f, 1};
    return mesh;
}

// Sets up an empty content folder without booting the world. A test that needs scenes has to write
// its files first and then call Boot itself.
class ModelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallContent(m_Folder.path());
        RegisterRenderTypes();
    }
    // The path is relative to the content folder, and its parent folders are made on the way, so
    // tests can write in any order.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((m_Folder.path() / path).parent_path());
        test::WriteText(m_Folder.path() / path, text);
    }
    test::TempFolder m_Folder;
    testing::World m_World;
};

TEST_F(ModelFileTest, ReadsAMeshInTheEnginesAxesWithItsMaterial) {
    // The text and binary containers go through the same checks, so both must give the same mesh.
    for (const char* file : {"models/Tri.gltf", "models/Tri.glb"}) {
        const std::string path(file);
        path.ends_with(".glb") ? test::WriteGlb(m_Folder / path, Triangle())
                               : test::WriteGltf(m_Folder / path, Triangle());
        const auto mesh = ModelFiles::LoadMesh(m_Folder.path(), path);
        ASSERT_NE(mesh, nullptr) << file;
        EXPECT_EQ(mesh->contentKey(), path);
        // The part after # picks a mesh by name. Body is the only mesh in the file, so the bare
        // path and the named key must lead to the very same object, not to two equal ones.
        EXPECT_EQ(ModelFiles::LoadMesh(m_Folder.path(), path + "#Body"), mesh);
        ASSERT_EQ(mesh->vertexCount(), 3);
        // x mirrored: the corner on glTF's +x is on the engine's -x; the normal that looked at +z still does.
        EXPECT_EQ(mesh->vertices()[2], (Vector3{-1, 0, 0}));
        EXPECT_EQ(mesh->normals()[0], (Vector3{0, 0, 1}));
        // v flipped: glTF's top-left origin becomes the engine's bottom-left.
        EXPECT_EQ(mesh->uv()[1], (Vector2{0, 0}));
        const auto& t = mesh->triangles();
        ASSERT_EQ(t.size(), 3u);
        // Mirroring one axis turns every triangle over. With the file's order 0, 2, 1 the edges
        // would now be (-1, 0, 0) and (0, 1, 0), whose cross product is -z, so the loader has to
        // reverse the order as well to keep +z.
        const Vector3 face = Vector3::Cross(mesh->vertices()[t[1]] - mesh->vertices()[t[0]],
                                            mesh->vertices()[t[2]] - mesh->vertices()[t[0]]);
        EXPECT_GT(face.z, 0.0f) << "winding follows the normal";
        ASSERT_NE(mesh->defaultMaterial(), nullptr);
        EXPECT_EQ(mesh->defaultMaterial()->shaderName(), "Standard");
        EXPECT_EQ(mesh->defaultMaterial()->renderQueue(), 2000);
        // The base colour factor of the glTF material arrives as the _Color property.
        EXPECT_EQ(mesh->defaultMaterial()->GetColor("_Color"), (Color{1, 0.5f, 0.25f, 1}));
        // The triangle has no joints, so the mesh must not carry made-up weights.
        EXPECT_TRUE(mesh->boneWeights().empty());
        EXPECT_EQ(ModelFiles::MeshNames(m_Folder.path(), path), (std::vector<std::string>{"Body"}));
    }
}

TEST_F(ModelFileTest, ReadsASkinsWeightsAndBindPosesAndItsTexture) {
    test::GltfMesh mesh = Triangle();
    // Each vertex has four joint slots with a weight for each. Vertex 1 follows bone 0 by 0.25 and
    // bone 1 by 0.75; vertex 2 follows bone 1 with a weight of 2, which has to come out as 1.
    mesh.joints = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0};
    mesh.weights = {1, 0, 0, 0, 0.25f, 0.75f, 0, 0, 2, 0, 0, 0}; // the last one is normalised
    // Bone 1 sits at glTF x = 2: its inverse bind matrix moves by -2 along x.
    mesh.inverseBindMatrices = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0, 0, 1,
                                1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -2, 0, 0, 1};
    // A 1 x 1 red PNG.
    mesh.png = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
                0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
                0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9, 0xFE, 0x92,
                0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    test::WriteGlb(m_Folder / "models/Arm.glb", mesh);
    const auto loaded = ModelFiles::LoadMesh(m_Folder.path(), "models/Arm.glb");
    ASSERT_EQ(loaded->boneWeights().size(), 3u);
    EXPECT_EQ(loaded->boneWeights()[1].boneIndex1, 1);
    EXPECT_FLOAT_EQ(loaded->boneWeights()[1].weight1, 0.75f);
    EXPECT_FLOAT_EQ(loaded->boneWeights()[2].weight0, 1.0f);
    // One bind pose for each 16 numbers given above.
    ASSERT_EQ(loaded->bindposes().size(), 2u);
    // In the engine's axes the bone is at x = -2, so its bind pose moves by +2.
    EXPECT_EQ(loaded->bindposes()[1].MultiplyPoint3x4({-2, 0, 0}), (Vector3{0, 0, 0}));
    const std::string texture = loaded->defaultMaterial()->GetTexture("_MainTex");
    // An embedded image has no file of its own, so its key is the model's path plus #image and its
    // index. The same key finds the pixels in TextureImages once the mesh is loaded.
    EXPECT_EQ(texture, "models/Arm.glb#image0");
    const auto image = TextureImages::Find(texture);
    ASSERT_NE(image, nullptr);
    // A single pixel takes four bytes, so index 3 is the alpha.
    ASSERT_EQ(image->rgba.size(), 4u);
    EXPECT_EQ(image->rgba[0], 255);
    EXPECT_EQ(image->rgba[1], 0);
    EXPECT_EQ(image->rgba[3], 255);
}

TEST_F(ModelFileTest, BrokenMissingOrEscapingFilesAreContentErrorsNamingTheFile) {
    // This file is valid, so the Head case below gets past reading and fails on the mesh name
    // alone.
    test::WriteGltf(m_Folder / "models/Tri.gltf", Triangle());
    Write("models/Broken.gltf", R"({"asset": {"version": "2.0"}, "meshes": [)");
    Write("models/Empty.glb", "glTF");
    Write("models/Outside.gltf",
          R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 4, "uri": "../../secret.bin"}]})");
    Write("secret.bin", "abcd");
    // Each key is paired with the start of its message. Where the text ends in a colon and a
    // space, a reason follows that the test leaves open. For a key with a # part the message names
    // just the file.
    const std::pair<const char*, const char*> cases[] = {
        {"models/Broken.gltf", "models/Broken.gltf: cannot read the model: "},
        {"models/Empty.glb", "models/Empty.glb: cannot read the model: "},
        {"models/Gone.glb", "models/Gone.glb: the model file is missing"},
        {"models/Tri.gltf#Head", "models/Tri.gltf: the model has no mesh 'Head'"},
        {"../Tri.gltf", "../Tri.gltf: a model file is a path inside the content folder"},
        {"/etc/Tri.gltf", "/etc/Tri.gltf: a model file is a path inside the content folder"},
        {"models/Outside.gltf", "models/Outside.gltf: cannot read the model: "},
    };
    for (const auto& [key, error] : cases) {
        try {
            ModelFiles::LoadMesh(m_Folder.path(), key);
            // ADD_FAILURE does not leave the function, so one key that loads by mistake does not
            // hide the results of the others.
            ADD_FAILURE() << key << " loaded";
        } catch (const ContentError& e) {
            // rfind with position 0 can match only at the very start, which makes this a
            // starts-with test.
            EXPECT_EQ(std::string(e.what()).rfind(error, 0), 0u) << e.what();
        }
    }
}

TEST_F(ModelFileTest, ScenesNameBuiltInAndModelMeshes) {
    test::WriteGltf(m_Folder / "models/Tri.gltf", Triangle());
    // Boot opens Main, the first scene in the list. The two faulty scenes are listed so that
    // LoadScene can ask for them by name later.
    Write("settings/BuildSettings.json", R"({"scenes": ["Main", "Bad", "Missing"]})");
    Write("scenes/Main.scene.json", R"({"objects": [
        {"name": "Box", "components": [{"type": "engine::MeshFilter", "fields": {"m_Mesh": "Cube"}},
                                       {"type": "engine::MeshRenderer"}]},
        {"name": "Body", "components": [{"type": "engine::SkinnedMeshRenderer",
                                         "fields": {"m_Mesh": "models/Tri.gltf#Body"}}]},
        {"name": "Empty", "components": [{"type": "engine::MeshFilter", "fields": {"m_Mesh": null}}]}]})");
    Write("scenes/Bad.scene.json", R"({"objects": [
        {"name": "X", "components": [{"type": "engine::MeshFilter", "fields": {"m_Mesh": "Cubee"}}]}]})");
    Write("scenes/Missing.scene.json", R"({"objects": [
        {"name": "X", "components": [{"type": "engine::MeshFilter", "fields": {"m_Mesh": "models/Gone.glb"}}]}]})");
    m_World.Boot();
    auto* box = SceneObject::Find("Box");
    ASSERT_NE(box, nullptr);
    // Compares pointers: the scene must use the one shared cube, not a copy of it.
    EXPECT_EQ(box->GetComponent<MeshFilter>()->sharedMesh, BuiltinMeshes::Get("Cube"));
    const auto& skinned = SceneObject::Find("Body")->GetComponent<SkinnedMeshRenderer>()->sharedMesh;
    ASSERT_NE(skinned, nullptr);
    EXPECT_EQ(skinned->vertexCount(), 3);
    // A null mesh in the file is allowed and leaves the field empty, without an error.
    EXPECT_EQ(SceneObject::Find("Empty")->GetComponent<MeshFilter>()->sharedMesh, nullptr);

    // The messages are built from the outside in: the scene file, the JSON path to the field, then
    // the reason given by the mesh lookup.
    const std::pair<const char*, const char*> cases[] = {
        {"Bad",
         "Scene file failed to load: scenes/Bad.scene.json: $.objects[0].components[0].fields.m_Mesh: "
         "unknown mesh 'Cubee' (a built-in mesh: Cube, Sphere, Capsule, Cylinder, Plane, Quad; or a .gltf "
         "or .glb file)"},
        {"Missing", "Scene file failed to load: scenes/Missing.scene.json: $.objects[0].components[0].fields."
                    "m_Mesh: models/Gone.glb: the model file is missing"},
    };
    for (const auto& [scene, error] : cases) {
        SceneManager::LoadScene(scene);
        // The load is judged after a step of the world. A scene that fails must leave an error in
        // the log and Main still active, for both cases in turn.
        m_World.Step();
        EXPECT_TRUE(m_World.log().Contains(LogLevel::Error, error)) << scene;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    }
}

} // namespace
} // namespace engine
