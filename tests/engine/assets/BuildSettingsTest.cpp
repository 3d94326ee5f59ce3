/*
 * Checks that settings/BuildSettings.json supplies the scene list, layer names and tags that
 * scenes and code then use. Tests write content into a temporary folder and then boot a world on
 * it, so every file has to exist before Boot is called. Valid settings are checked through Layers,
 * Tags and the objects of the booted scene, and broken ones through the error log and the absence
 * of any names taken. Names from content last only as long as the world that loaded them, while
 * the built-in ones are there in each.
 */
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Tags.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneFiles.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

using engine::Layers;
using engine::LogLevel;
using engine::Tags;

namespace {

class BuildSettingsTest : public ::testing::Test {
protected:
    // Writes the settings, points the engine at the folder and then boots. Scenes and templates
    // must be written before this call, since booting reads them.
    void Boot(const std::string& settings) {
        Write("settings/BuildSettings.json", settings);
        engine::InstallContent(m_Folder.path());
        m_World.Boot();
    }
    void Write(const std::string& path, const std::string& text) {
        // Paths such as scenes/Main.scene.json need their parent folder first, as writing a file
        // does not create it.
        std::filesystem::create_directories((m_Folder.path() / path).parent_path());
        engine::test::WriteText(m_Folder.path() / path, text);
    }
    // Declared before the world, so it is destroyed after it and the folder object outlives the
    // engine that reads from it.
    engine::test::TempFolder m_Folder;
    engine::testing::World m_World;
};

TEST_F(BuildSettingsTest, NamesLayersAndTagsThatScenesAndCodeUse) {
    // Covers the ways to give a layer: by content name, by number, and by built-in name.
    Write("scenes/Main.scene.json", R"({"objects": [
        {"name": "Hero", "tag": "Hero", "layer": "Hero"},
        {"name": "Rock", "tag": "Hurdle", "layer": 9},
        {"name": "Plain", "layer": "Ignore Raycast"}]})");
    Boot(R"({"scenes": ["Main"], "layers": [{"index": 31, "name": "Hero"}, {"index": 9, "name": "Hurdle"}],
             "tags": ["Hero", "Hurdle"]})");
    EXPECT_TRUE(m_World.log().Texts(LogLevel::Error).empty());
    EXPECT_EQ(Layers::NameToLayer("Hero"), 31);
    EXPECT_EQ(Layers::LayerToName(9), "Hurdle");
    // Built-in layers and tags stay available beside the ones from content.
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_TRUE(Tags::IsDefined("Hurdle"));
    EXPECT_TRUE(Tags::IsDefined("MainCamera"));

    auto* hero = engine::SceneObject::Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->layer(), 31);
    EXPECT_TRUE(hero->CompareTag("Hero"));
    EXPECT_EQ(engine::SceneObject::Find("Rock")->tag(), "Hurdle");
    // "Ignore Raycast" is built-in layer 2, which the settings above do not mention.
    EXPECT_EQ(engine::SceneObject::Find("Plain")->layer(), 2);

    // Code sets only defined tags; an unknown one is refused and the object keeps its tag.
    hero->tag("Hurdle");
    EXPECT_EQ(hero->tag(), "Hurdle");
    hero->tag("Heroo");
    EXPECT_EQ(hero->tag(), "Hurdle");
    EXPECT_TRUE(
        m_World.log().Contains(LogLevel::Error, "Tag \"Heroo\" is not defined; \"Hero\" keeps \"Hurdle\""));
    // An empty tag is not refused like an unknown one: it puts the object back to Untagged.
    hero->tag("");
    EXPECT_EQ(hero->tag(), "Untagged");
}

TEST(BuildSettings, AFreshEngineForgetsTheContentNames) {
    engine::test::TempFolder folder;
    std::filesystem::create_directories(folder / "settings");
    engine::test::WriteText(folder / "settings/BuildSettings.json",
                            R"({"layers": [{"index": 8, "name": "Enemy"}], "tags": ["Cube"]})");
    {
        engine::testing::World world;
        engine::InstallContent(folder.path());
        world.Boot();
        ASSERT_EQ(Layers::NameToLayer("Enemy"), 8);
        ASSERT_TRUE(Tags::IsDefined("Cube"));
    }
    // The first world has ended and this one is never booted, so Enemy or Cube could only be left
    // over from before. An unknown layer name gives -1.
    engine::testing::World fresh;
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);
    EXPECT_FALSE(Tags::IsDefined("Cube"));
    EXPECT_TRUE(Tags::IsDefined("Player"));
}

struct BadSettings {
    const char* name;
    const char* settings;
    // Only the part after the file name, starting at the JSON path; the test puts the common
    // prefix in front.
    const char* error;
};

class BadBuildSettingsTest : public BuildSettingsTest, public ::testing::WithParamInterface<BadSettings> {};

// A broken file is dropped whole: none of its scenes, layers or tags is taken.
TEST_P(BadBuildSettingsTest, IsAContentErrorNamingTheFileAndNothingOfItIsTaken) {
    Boot(GetParam().settings);
    const std::string expected =
        std::string("Build settings failed to load: settings/BuildSettings.json: ") + GetParam().error;
    EXPECT_TRUE(m_World.log().Contains(LogLevel::Error, expected))
        << ::testing::PrintToString(m_World.log().Texts(LogLevel::Error));
    // Many of the cases put a valid Enemy layer or Cube tag before the bad entry. A loader that
    // applied entries as it read them would leave those behind and fail here.
    EXPECT_TRUE(engine::SceneFiles::buildList().empty());
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);
    EXPECT_FALSE(Tags::IsDefined("Cube"));
}

// Positions in the JSON paths count from 0, so $.layers[1] is the second layer. The values 32 and
// -1 lie just outside the allowed range on each side. Clashes are checked both within the file and
// against the built-in names and indexes.
const BadSettings k_BadSettings[] = {
    {.name = "DuplicateLayerName",
     .settings =
         R"({"scenes": ["Main"], "layers": [{"index": 8, "name": "Enemy"}, {"index": 9, "name": "Enemy"}],
                     "tags": ["Cube"]})",
     .error = "$.layers[1].name: duplicate layer name 'Enemy' (also layer 8)"},
    {.name = "BuiltInLayerName",
     .settings = R"({"layers": [{"index": 8, "name": "Enemy"}, {"index": 9, "name": "Water"}]})",
     .error = "$.layers[1].name: duplicate layer name 'Water' (built-in layer 4)"},
    {.name = "LayerIndexAbove31",
     .settings = R"({"layers": [{"index": 8, "name": "Enemy"}, {"index": 32, "name": "Far"}]})",
     .error = "$.layers[1].index: a layer index is 0 to 31"},
    {.name = "NegativeLayerIndex",
     .settings = R"({"layers": [{"index": -1, "name": "Enemy"}]})",
     .error = "$.layers[0].index: a layer index is 0 to 31"},
    {.name = "BuiltInLayerIndex",
     .settings = R"({"layers": [{"index": 2, "name": "Enemy"}]})",
     .error = "$.layers[0].index: layer 2 is built in (\"Ignore Raycast\")"},
    {.name = "LayerIndexTwice",
     .settings = R"({"layers": [{"index": 8, "name": "Enemy"}, {"index": 8, "name": "Hero"}]})",
     .error = "$.layers[1].index: layer 8 is named twice"},
    {.name = "EmptyLayerName",
     .settings = R"({"layers": [{"index": 8, "name": "Enemy"}, {"index": 9, "name": ""}]})",
     .error = "$.layers[1].name: a layer name is not empty"},
    {.name = "LayerWithoutName",
     .settings = R"({"layers": [{"index": 9}]})",
     .error = "$.layers[0]: a layer has an index and a name"},
    {.name = "UnknownLayerKey",
     .settings = R"({"layers": [{"index": 9, "name": "Enemy", "colour": 3}]})",
     .error = "$.layers[0].colour: unknown key 'colour' of a layer"},
    {.name = "EmptyTag",
     .settings = R"({"tags": ["Cube", ""]})",
     .error = "$.tags[1]: a tag name is not empty"},
    {.name = "DuplicateTag",
     .settings = R"({"tags": ["Cube", "Hurdle", "Cube"]})",
     .error = "$.tags[2]: duplicate tag 'Cube'"},
    {.name = "BuiltInTag",
     .settings = R"({"tags": ["Cube", "Player"]})",
     .error = "$.tags[1]: duplicate tag 'Player' (a built-in tag)"},
    {.name = "TagNotAText",
     .settings = R"({"tags": ["Cube", 4]})",
     .error = "$.tags[1]: expected a string, found an integer"},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BadBuildSettingsTest, ::testing::ValuesIn(k_BadSettings),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BuildSettingsTest, ScenesNamingUndefinedLayersOrTagsAreContentErrors) {
    // Main is valid and first in the scene list, so there is a working scene to stay in when the
    // others fail.
    Write("scenes/Main.scene.json", R"({"objects": [{"name": "Ok"}]})");
    Write("scenes/BadTag.scene.json", R"({"objects": [{"name": "X", "tag": "Enemyy"}]})");
    Write("scenes/BadLayer.scene.json", R"({"objects": [{"name": "X", "layer": "Enemyy"}]})");
    Write("resources/Foe.template.json", R"({"object": {"name": "Foe", "tag": "Foe"}})");
    Boot(R"({"scenes": ["Main", "BadTag", "BadLayer"], "layers": [{"index": 8, "name": "Enemy"}],
             "tags": ["Cube"]})");
    // The template's error is already logged after Boot, before any scene is asked for by name.
    EXPECT_TRUE(m_World.log().Contains(LogLevel::Error,
                                       "Content file failed to load: resources/Foe.template.json: "
                                       "$.object.tag: unknown tag 'Foe' (tags are named in "
                                       "settings/BuildSettings.json)"));
    const std::pair<const char*, const char*> cases[] = {
        {"BadTag", "Scene file failed to load: scenes/BadTag.scene.json: $.objects[0].tag: unknown tag "
                   "'Enemyy' (tags are named in settings/BuildSettings.json)"},
        {"BadLayer", "Scene file failed to load: scenes/BadLayer.scene.json: $.objects[0].layer: unknown "
                     "layer 'Enemyy' (layers are named in settings/BuildSettings.json)"},
    };
    for (const auto& [scene, error] : cases) {
        engine::SceneManager::LoadScene(scene);
        m_World.Step();
        EXPECT_TRUE(m_World.log().Contains(LogLevel::Error, error)) << scene;
        // A scene that fails to load does not replace the running one, so Main is still active
        // after each attempt.
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    }
}

} // namespace
