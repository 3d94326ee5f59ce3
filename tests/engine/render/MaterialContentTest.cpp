/*
 * Checks that materials survive the trip between JSON and memory, and that a mesh renderer keeps
 * shared materials apart from its own copies. The first tests build a Material straight from a
 * JSON string and read it through typed getters, or expect a ContentError. The later ones write a
 * small content folder, boot a world from it and look at the materials the scene gave its
 * renderer. Every test has a testing::World alive and calls RegisterRenderTypes before it parses
 * anything.
 */
#include "tests/support/TempFolderTestSupport.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonUtility.h"
#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The text is pasted in as it stands, so it must be valid JSON by itself: usually an object, but
// null or an array when a test wants the wrong shape.
Material Read(const std::string& properties) {
    return JsonUtility::FromJson<Material>(R"({"shaderName": "Standard", "properties": )" + properties + "}");
}

struct ValueCase {
    const char* name;
    const char* json;
    // What the property reads as through the getter that matches its form.
    std::variant<float, Vector4, std::string, Matrix4x4> expected;
};

class MaterialValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(MaterialValueTest, ReadsEachFormOfValue) {
    testing::World world;
    RegisterRenderTypes();
    const Material m = Read(std::string(R"({"_P": )") + GetParam().json + "}");
    ASSERT_TRUE(m.HasProperty("_P"));
    // get_if gives null unless the variant holds that type, so one branch runs per case. The
    // matrix is what remains after three misses; a new alternative in the variant would land in
    // the last branch, where std::get throws.
    if (const float* f = std::get_if<float>(&GetParam().expected)) {
        EXPECT_FLOAT_EQ(m.GetFloat("_P"), *f);
    } else if (const Vector4* v = std::get_if<Vector4>(&GetParam().expected)) {
        EXPECT_EQ(m.GetVector("_P"), *v);
    } else if (const std::string* t = std::get_if<std::string>(&GetParam().expected)) {
        EXPECT_EQ(m.GetTexture("_P"), *t);
    } else {
        EXPECT_EQ(m.GetMatrix(Shader::PropertyToID("_P")), std::get<Matrix4x4>(GetParam().expected));
    }
}

// The length of an array decides its form: three numbers are a colour whose alpha becomes 1, four
// carry their own alpha, and sixteen are a matrix. The matrix is listed column by column, so the
// translation 5, 6, 7 sits in elements 12 to 14. The case names become part of the test names, so
// they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Forms, MaterialValueTest,
    ::testing::Values(ValueCase{"Float", "0.25", 0.25f}, ValueCase{"Integer", "3", 3.0f},
                      ValueCase{"ColourWithoutAlpha", "[1, 0.5, 0]", Vector4(1, 0.5f, 0, 1)},
                      ValueCase{"ColourWithAlpha", "[0.1, 0.2, 0.3, 0.4]", Vector4(0.1f, 0.2f, 0.3f, 0.4f)},
                      ValueCase{"Texture", R"("levels/textures/Road")", std::string("levels/textures/Road")},
                      ValueCase{"Matrix", "[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1]",
                                Matrix4x4::TRS({5, 6, 7}, Quaternion::identity(), Vector3::one())}),
    [](const auto& test) { return std::string(test.param.name); });

// What code sets comes back from the file, and the file does not depend on the order it was set in.
TEST(MaterialContent, WritesEveryValueSortedByNameAndReadsItBack) {
    testing::World world;
    RegisterRenderTypes();
    Material a("Standard");
    a.SetFloat("_Glossiness", 0.5f);
    a.SetInt("_Mode", 2);
    a.SetColor("_Color", Color(0.9f, 0.2f, 0.1f, 1.0f));
    a.SetTexture("_MainTex", "levels/textures/Cube");
    a.SetMatrix(Shader::PropertyToID("_Basis"),
                Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), Vector3::one()));
    // Same five values as the first material, set in another order, so equal text below can only
    // come from a fixed output order.
    Material b("Standard");
    b.SetTexture("_MainTex", "levels/textures/Cube");
    b.SetMatrix(Shader::PropertyToID("_Basis"),
                Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), Vector3::one()));
    b.SetColor("_Color", Color(0.9f, 0.2f, 0.1f, 1.0f));
    b.SetInt("_Mode", 2);
    b.SetFloat("_Glossiness", 0.5f);
    const std::string text = JsonUtility::ToJson(a);
    EXPECT_EQ(text, JsonUtility::ToJson(b));
    // The expected order is plain character order, which puts _MainTex before _Mode because 'a'
    // comes before 'o'.
    EXPECT_LT(text.find("_Basis"), text.find("_Color"));
    EXPECT_LT(text.find("_Glossiness"), text.find("_MainTex"));
    EXPECT_LT(text.find("_MainTex"), text.find("_Mode"));

    const auto back = JsonUtility::FromJson<Material>(text);
    EXPECT_FLOAT_EQ(back.GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(back.GetInt("_Mode"), 2);
    EXPECT_EQ(back.GetColor("_Color"), Color(0.9f, 0.2f, 0.1f, 1.0f));
    EXPECT_EQ(back.GetTexture("_MainTex"), "levels/textures/Cube");
    EXPECT_EQ(back.GetMatrix(Shader::PropertyToID("_Basis")), a.GetMatrix(Shader::PropertyToID("_Basis")));
    // The count catches entries that the getters above would not reveal, such as one value written
    // under two forms.
    EXPECT_EQ(back.values().size(), 5u);
}

struct BadCase {
    const char* name;
    const char* json;
};

class MaterialBadValueTest : public ::testing::TestWithParam<BadCase> {};

// A value of no known form stops the load and names the property.
TEST_P(MaterialBadValueTest, IsAContentErrorNamingTheProperty) {
    testing::World world;
    RegisterRenderTypes();
    try {
        // The valid _Fine comes first, so the message has to pick out the property that failed and
        // not just the first one.
        Read(std::string(R"({"_Fine": 1, "_Bad": )") + GetParam().json + "}");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("properties._Bad"), std::string::npos) << e.what();
    }
}

// Two and five numbers lie just outside the accepted lengths of three and four. The text array has
// a valid length, so it fails on the type of its elements.
INSTANTIATE_TEST_SUITE_P(Values, MaterialBadValueTest,
                         ::testing::Values(BadCase{"Boolean", "true"}, BadCase{"TwoNumbers", "[1, 2]"},
                                           BadCase{"FiveNumbers", "[1, 2, 3, 4, 5]"},
                                           BadCase{"TextColour", R"(["red", "green", "blue"])"},
                                           BadCase{"Object", R"({"r": 1})"}, BadCase{"Null", "null"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MaterialContent, PropertiesMustBeAnObject) {
    testing::World world;
    RegisterRenderTypes();
    // As the value of one property these three numbers would be a colour; in place of the whole
    // object they are an error.
    EXPECT_THROW(Read("[1, 2, 3]"), ContentError);
    // Null is accepted here, unlike null as the value of a single property, which is one of the
    // bad cases above.
    EXPECT_TRUE(Read("null").isEmpty());
}

// Boots a one-object scene from a temporary folder. The folder is declared before the world, so it
// is destroyed after it and the files outlive the world that loaded them.
class RendererMaterialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallContent(m_Folder.path());
        RegisterRenderTypes();
        std::filesystem::create_directories(m_Folder.path() / "settings");
        std::filesystem::create_directories(m_Folder.path() / "scenes");
        // The scene name Main stands for scenes/Main.scene.json. Both files must be written before
        // Boot, which loads the scene.
        test::WriteText(m_Folder.path() / "settings/BuildSettings.json", R"({"scenes": ["Main"]})");
        test::WriteText(m_Folder.path() / "scenes/Main.scene.json", R"({"objects": [
            {"name": "Hurdle", "components": [
                {"type": "engine::MeshFilter", "fields": {"m_Mesh": "Cube"}},
                {"type": "engine::MeshRenderer", "fields": {"m_Materials": [
                    {"name": "Red", "shaderName": "Standard", "properties": {"_Color": [0.9, 0.1, 0.1]}},
                    {"name": "Stripe", "shaderName": "Unlit/Color", "properties": {"_Color": [1, 1, 1, 0.5]}}
                ]}}]}]})");
        m_World.Boot();
        m_Hurdle = SceneObject::Find("Hurdle");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use m_Hurdle
        // without a null check.
        ASSERT_NE(m_Hurdle, nullptr);
    }
    test::TempFolder m_Folder;
    testing::World m_World;
    SceneObject* m_Hurdle = nullptr;
};

TEST_F(RendererMaterialsTest, ContentGivesTheRendererItsMaterialsInOrder) {
    const auto& materials = m_Hurdle->GetComponent<MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->name(), "Red");
    // The file gives three numbers for this colour, so the alpha of 1 is filled in by the loader.
    EXPECT_EQ(materials[0]->GetColor("_Color"), Color(0.9f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(materials[1]->shaderName(), "Unlit/Color");
    EXPECT_FLOAT_EQ(materials[1]->GetColor("_Color").a, 0.5f);
}

// A content renderer's materials are shared ones: material() copies them on first use, and the copy's
// change stays with the renderer that asked.
TEST_F(RendererMaterialsTest, OwnCopiesLeaveTheSharedMaterialAlone) {
    auto& renderer = *m_Hurdle->GetComponent<MeshRenderer>();
    // Taken before material() is called, so it still points to the material from the scene file
    // when the copy is compared with it.
    const std::shared_ptr<Material> shared = renderer.sharedMaterial();
    const std::shared_ptr<Material> own = renderer.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    own->SetColor("_Color", Color::green());
    EXPECT_EQ(shared->GetColor("_Color"), Color(0.9f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(renderer.material(), own); // copied once
    // The list has to agree with material(): slot 0 holds the copy made above, not a second one.
    const auto all = renderer.materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], own);

    renderer.sharedMaterial(shared);
    EXPECT_EQ(renderer.sharedMaterial(), shared);
    EXPECT_NE(renderer.material(), shared); // set back to the shared one, it is copied again
}

TEST_F(RendererMaterialsTest, AnInstantiatedCopyHasTheSameLookInMaterialsOfItsOwn) {
    SceneObject& copy = Instantiate(*m_Hurdle);
    const auto& mine = m_Hurdle->GetComponent<MeshRenderer>()->sharedMaterials();
    const auto& theirs = copy.GetComponent<MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_NE(theirs[0], mine[0]);
    EXPECT_EQ(theirs[0]->GetColor("_Color"), mine[0]->GetColor("_Color"));
    EXPECT_EQ(theirs[1]->shaderName(), "Unlit/Color");
    // The scene file sets no _Glossiness, so its mere presence on the original would show that the
    // two objects share a material.
    theirs[0]->SetFloat("_Glossiness", 1.0f);
    EXPECT_FALSE(mine[0]->HasProperty("_Glossiness"));
}

} // namespace
} // namespace engine
