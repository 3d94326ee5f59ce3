/*
 * Checks that scenes stored as JSON files load into live objects and can be written back in the
 * same form. The fixture writes a small content folder, installs it, registers the component types
 * and boots a world, which loads the first scene of the build list. The tests then compare the
 * live objects, the order of lifecycle calls in the shared log, and the errors from files that
 * cannot be loaded.
 */
#include "tests/support/ContentTypesTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTreeWriter.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneFiles.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

using namespace ContentTest;
using engine::SceneManager;

namespace {

class SceneFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The position in this list is the build index: Main is 0 and is loaded at boot, Second is
        // 1. Bad and Broken are left out, and a test asks for them by name.
        Write("settings/BuildSettings.json", R"({"scenes": ["Main", "Second"]})");
        Write("Gold.asset.json", R"({"type": "CurrencySO", "fields": {"m_Key": "gold"}})");
        // The references cross: Player's counter names camCounter, which appears only later in the
        // file, and Camera's counter names p, which came earlier. One points at a component and
        // the other at an object, so loading has to cope with both kinds and both directions.
        Write("scenes/Main.scene.json", R"({"objects": [
            {"name": "Player", "id": "p", "components": [{"type": "Counter", "fields": {
                "m_Count": 2, "m_Buddy": {"$ref": "camCounter"}, "m_Currency": {"$asset": "Gold"}}}]},
            {"name": "Camera", "children": [{"name": "Lens"}],
             "components": [{"type": "Counter", "id": "camCounter",
             "fields": {"m_Target": {"$ref": "p"}}}]}]})");
        Write("scenes/Second.scene.json", R"({"objects": [{"name": "Only"}]})");
        // Valid JSON with a value of the wrong type, unlike Broken below, which ends in the middle
        // of an array.
        Write("scenes/Bad.scene.json", R"({"objects": [{"name": "X", "components": [
            {"type": "Counter", "fields": {"m_Count": "three"}}]}]})");
        Write("scenes/Broken.scene.json", R"({"objects": [)");
        engine::InstallContent(m_Folder.path());
        RegisterContentTestTypes();
        // Cleared just before the boot, so the log holds only what happens from loading the first
        // scene on.
        Log().clear();
        m_World.Boot();
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((m_Folder.path() / path).parent_path());
        engine::test::WriteText(m_Folder.path() / path, text);
    }
    // Declared before the world and therefore destroyed after it, so the content folder outlasts
    // the world that uses it.
    engine::test::TempFolder m_Folder;
    engine::testing::World m_World;
};

// Names of the top-level objects in scene order; children such as Lens do not appear.
std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (auto* root : SceneManager::GetActiveScene().GetRootObjects()) {
        names.push_back(root->name());
    }
    return names;
}

} // namespace

TEST_F(SceneFilesTest, BootLoadsBuildIndexZeroFromItsFileWithReferencesResolved) {
    EXPECT_EQ(engine::SceneFiles::buildList(), (std::vector<std::string>{"Main", "Second"}));
    EXPECT_EQ(SceneManager::SceneNameAt(1), "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Player", "Camera"}));
    auto* player = engine::SceneObject::Find("Player");
    auto* camera = engine::SceneObject::Find("Camera");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(camera, nullptr);
    auto* counter = player->GetComponent<Counter>();
    EXPECT_EQ(counter->m_Count, 2);
    EXPECT_EQ(counter->m_Buddy.get(), camera->GetComponent<Counter>());
    EXPECT_EQ(camera->GetComponent<Counter>()->m_Target.get(), player);
    EXPECT_EQ(counter->m_Currency.get(), engine::AssetDatabase::Load<CurrencySO>("Gold"));
    EXPECT_EQ(engine::SceneObject::Find("Camera/Lens")->name(), "Lens");
    // Player's Awake already sees its buddy, although Camera wakes after it: references are
    // connected before the first Awake runs. The Gold asset is ready earlier still, and each
    // object is enabled right after its own Awake.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"after Gold", "enable Gold", "awake Player buddy=Camera",
                                        "onenable Player", "awake Camera buddy=none", "onenable Camera"}));
}

TEST_F(SceneFilesTest, LoadByBuildIndexReplacesTheScene) {
    SceneManager::LoadScene(1);
    m_World.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Only"}));
}

TEST_F(SceneFilesTest, MissingOrInvalidFilesAreReportedAndTheCurrentSceneStays) {
    struct Case {
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {"Bad",
         "Scene file failed to load: scenes/Bad.scene.json: $.objects[0].components[0].fields.m_Count: "
         "expected an integer, found a string"},
        {"Broken", "Scene file failed to load: scenes/Broken.scene.json: line 1, column 14: malformed JSON: "
                   "syntax error "
                   "while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"Nope", "Scene file scenes/Nope.scene.json is missing"},
    };
    // The log is not cleared between cases, which works because each expected message names a
    // different scene file.
    for (const auto& c : cases) {
        SceneManager::LoadScene(c.scene);
        m_World.Step();
        EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Error, c.error)) << c.scene;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
        // The objects are checked as well as the name, since a load that failed halfway could have
        // removed Main's objects or added some of its own.
        EXPECT_EQ(RootNames(), (std::vector<std::string>{"Player", "Camera"}));
    }
}

TEST_F(SceneFilesTest, ALoadedSceneWritesBackInTheSceneFileForm) {
    const engine::Json scene = engine::ObjectTreeWriter::WriteScene(SceneManager::GetActiveScene());
    // The size is asserted first because the lines below index both objects.
    ASSERT_EQ(scene["objects"].size(), 2u);
    const auto& player = scene["objects"][0];
    const auto& camera = scene["objects"][1];
    EXPECT_EQ(player["name"], "Player");
    EXPECT_EQ(camera["children"][0]["name"], "Lens");
    const auto& fields = player["components"][0]["fields"];
    EXPECT_EQ(fields["m_Count"], 2);
    // Compared with the id the writer gave the target, not with the "camCounter" of the source
    // file. What matters is that reference and target agree within the written scene.
    EXPECT_EQ(fields["m_Buddy"]["$ref"], camera["components"][0]["id"]);
    EXPECT_EQ(fields["m_Currency"]["$asset"], "Gold");
    EXPECT_EQ(camera["components"][0]["fields"]["m_Target"]["$ref"], player["id"]);
}
