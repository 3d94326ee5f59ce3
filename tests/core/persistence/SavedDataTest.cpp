#include "tests/support/ContentTestSupport.h"

#include "core/CoreTypes.h"
#include "core/persistence/SavedDataManager.h"
#include "core/persistence/SavedDataSO.h"
#include "engine/BuildConfig.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Error.h"
#include "engine/object/Destroy.h"
#include "engine/player/Application.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::SaveFile;
using engine::SaveFileEncryption;
using engine::SaveFileSettings;
using persistence_test::Asset;
using persistence_test::LoadContent;

namespace SavedDataTestTypes {

struct ProgressData : SavedData {
    int level = 1;
    std::vector<std::string> unlocked;
    static void Reflect(engine::TypeBuilder<ProgressData>& t) {
        t.Name("SavedDataTest::ProgressData");
        t.Base<SavedData>();
        t.Field("level", &ProgressData::level);
        t.Field("unlocked", &ProgressData::unlocked);
    }
};

class ProgressSO : public SavedDataSO<ProgressData> {
public:
    static void Reflect(engine::TypeBuilder<ProgressSO>& t) {
        t.Name("SavedDataTest::ProgressSO");
        t.Base<SavedDataSO<ProgressData>>();
    }
};

} // namespace SavedDataTestTypes

using SavedDataTestTypes::ProgressData;
using SavedDataTestTypes::ProgressSO;

namespace {

std::string AssetFile(const std::string& file, const std::string& key, const std::string& encryption = "None",
                      const std::string& guid = "") {
    static int s_Guid = 0;
    const std::string id = guid.empty() ? "g" + std::to_string(++s_Guid) : guid;
    return R"({"type": "SavedDataTest::ProgressSO", "fields": {"m_guid": ")" + id +
           R"(", "m_SaveFileName": ")" + file + R"(", "m_Key": ")" + key + R"(", "m_EncryptionType": ")" +
           encryption + R"("}})";
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SavedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFile::SetDataFolder(world.dataPath());
        RegisterCoreTypes();
        engine::Register<ProgressSO>();
    }

    ProgressSO& Make(const std::string& path, const std::string& file, const std::string& key,
                     const std::string& encryption = "None") {
        LoadContent({{path + ".asset.json", AssetFile(file, key, encryption)}});
        return Asset<ProgressSO>(path);
    }

    // A manager object made from content, listing the assets at `paths` in order.
    SavedDataManager& MakeManager(const std::vector<std::string>& paths) {
        std::string list;
        for (const auto& path : paths) {
            list += (list.empty() ? "" : ", ") + std::string(R"({"$asset": ")") + path + R"("})";
        }
        LoadContent({{"m/Manager.template.json", R"({"object": {"name": "Manager", "components": [
            {"type": "SavedDataManager", "fields": {"m_SavedDataSOs": [)" +
                                                     list + "]}}]}}"}});
        auto& copy = engine::Instantiate(Asset<engine::ObjectTemplate>("m/Manager"));
        return *copy.GetComponent<SavedDataManager>();
    }

    engine::testing::World world;
};

TEST_F(SavedDataTest, MissingFileGivesAFreshDefaultAndOneLoadedEvent) {
    auto& asset = Make("s/Progress", "progress.json", "main");
    int loaded = 0;
    asset.onDataLoaded.Add([&] { ++loaded; });
    EXPECT_FALSE(asset.IsLoaded());
    const auto data = asset.data();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->level, 1);
    EXPECT_EQ(asset.GetData(), data);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(asset.IsLoaded());
    EXPECT_FALSE(asset.IsSaveFileExist());

    data->level = 4;
    asset.Save();
    EXPECT_TRUE(asset.IsSaveFileExist());
    EXPECT_EQ(
        SaveFile::Load<std::shared_ptr<ProgressData>>("main", nullptr, SaveFileSettings("progress.json"))
            ->level,
        4);
}

TEST_F(SavedDataTest, DefaultDataIsFreshOnEveryRead) {
    auto& asset = Make("s/Progress", "progress.json", "main");
    EXPECT_NE(asset.defaultData(), asset.defaultData());
}

TEST_F(SavedDataTest, SaveBeforeAnyReadWritesNothing) {
    auto& asset = Make("s/Progress", "progress.json", "main");
    asset.Save();
    EXPECT_FALSE(asset.IsSaveFileExist());
    EXPECT_FALSE(std::filesystem::exists(world.dataPath() / "progress.json"));
}

TEST_F(SavedDataTest, WritingDataKeepsItInMemoryOnly) {
    auto& asset = Make("s/Progress", "progress.json", "main");
    auto record = std::make_shared<ProgressData>();
    record->level = 9;
    asset.data(record);
    EXPECT_FALSE(asset.IsSaveFileExist());
    EXPECT_EQ(asset.data()->level, 9);
    asset.Save();
    EXPECT_TRUE(asset.IsSaveFileExist());
}

TEST_F(SavedDataTest, LoadAgainReplacesTheRecordAndNotifiesAgain) {
    auto& asset = Make("s/Progress", "progress.json", "main");
    int loaded = 0;
    asset.onDataLoaded.Add([&] { ++loaded; });
    asset.data()->level = 2;
    asset.Save();
    asset.data()->level = 3;
    asset.Load();
    EXPECT_EQ(asset.data()->level, 2);
    EXPECT_EQ(loaded, 2);
}

TEST_F(SavedDataTest, TwoAssetsShareAFileAndDeleteRemovesBoth) {
    auto& a = Make("s/A", "shared.json", "a");
    auto& b = Make("s/B", "shared.json", "b");
    a.data()->level = 10;
    b.data()->level = 20;
    a.Save();
    b.Save();
    const SaveFileSettings file("shared.json");
    EXPECT_EQ(SaveFile::GetKeys(file), (std::vector<std::string>{"a", "b"}));

    a.Delete();
    EXPECT_FALSE(a.IsLoaded());
    EXPECT_FALSE(SaveFile::FileExists(file));
    a.Save(); // not loaded: nothing
    EXPECT_FALSE(SaveFile::FileExists(file));

    // B keeps its record in memory and writes it back.
    EXPECT_EQ(b.data()->level, 20);
    b.Save();
    EXPECT_EQ(SaveFile::GetKeys(file), (std::vector<std::string>{"b"}));
    // A reads the default again.
    EXPECT_EQ(a.data()->level, 1);
}

TEST_F(SavedDataTest, DeleteWithoutAFileOnlyForgetsTheRecord) {
    auto& asset = Make("s/Progress", "progress.json", "main");
    asset.data()->level = 5;
    asset.Delete();
    EXPECT_FALSE(asset.IsLoaded());
    EXPECT_EQ(asset.data()->level, 1);
}

TEST_F(SavedDataTest, EncryptedAssetsUseTheBuildPassword) {
    EXPECT_EQ(SavedDataSO<>::k_EncryptionPassword, engine::build::k_SaveFilePassword);
    auto& asset = Make("s/Secret", "secret.json", "main", "AES");
    asset.data()->unlocked = {"hidden-island"};
    asset.Save();
    const std::string text = ReadText(world.dataPath() / "secret.json");
    EXPECT_EQ(text.find("hidden-island"), std::string::npos);
    EXPECT_EQ(text.find(engine::build::k_SaveFilePassword), std::string::npos);
    asset.Load();
    EXPECT_EQ(asset.data()->unlocked, (std::vector<std::string>{"hidden-island"}));
    // A plain entry read by an asset that expects encryption is refused, and nothing is loaded.
    auto& plain = Make("s/Plain", "open.json", "main");
    plain.data()->level = 3;
    plain.Save();
    auto& expectsSecret = Make("s/ExpectsSecret", "open.json", "main", "AES");
    EXPECT_THROW(expectsSecret.Load(), engine::SaveFileError);
    EXPECT_FALSE(expectsSecret.IsLoaded());
}

TEST_F(SavedDataTest, ALibraryFailureReachesTheCallerAndChangesNothing) {
    auto& asset = Make("s/Progress", "progress.json", "main");
    asset.data()->level = 7;
    { std::ofstream(world.dataPath() / "progress.json") << "{ not json"; }
    int loaded = 0;
    asset.onDataLoaded.Add([&] { ++loaded; });
    EXPECT_THROW(asset.Load(), engine::SaveFileError);
    EXPECT_EQ(asset.data()->level, 7);
    EXPECT_EQ(loaded, 0);
}

TEST_F(SavedDataTest, ManagerLoadsAtCreationAndSavesOnPauseAndDestroy) {
    auto& a = Make("s/A", "a.json", "main");
    auto& b = Make("s/B", "b.json", "main");
    int loadedA = 0;
    a.onDataLoaded.Add([&] { ++loadedA; });
    auto& manager = MakeManager({"s/A", "s/B"});
    EXPECT_TRUE(a.IsLoaded());
    EXPECT_TRUE(b.IsLoaded());
    EXPECT_EQ(loadedA, 1);

    a.data()->level = 2;
    engine::Application::NotifyPause(false); // a resume saves nothing
    EXPECT_FALSE(a.IsSaveFileExist());
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(a.IsSaveFileExist());
    EXPECT_TRUE(b.IsSaveFileExist());

    a.data()->level = 3;
    engine::DestroyImmediate(manager.sceneObject());
    EXPECT_EQ(
        SaveFile::Load<std::shared_ptr<ProgressData>>("main", nullptr, SaveFileSettings("a.json"))->level, 3);
}

// A record read and changed before the manager exists keeps its changes: the manager loads only what is
// not loaded yet. An explicit Load still replaces and notifies.
TEST_F(SavedDataTest, ManagerKeepsARecordLoadedBeforeIt) {
    auto& a = Make("s/A", "a.json", "main");
    int loaded = 0;
    a.onDataLoaded.Add([&] { ++loaded; });
    a.data()->level = 42;
    MakeManager({"s/A"});
    EXPECT_EQ(a.data()->level, 42);
    EXPECT_EQ(loaded, 1);
    a.Load();
    EXPECT_EQ(a.data()->level, 1);
    EXPECT_EQ(loaded, 2);
}

// One failing asset is logged with its name and file; the others load and save, and the failed one
// stays unloaded so it never overwrites its file with a default record.
TEST_F(SavedDataTest, AFailingAssetDoesNotEndTheManagersPass) {
    auto& broken = Make("s/Broken", "broken.json", "main");
    auto& fine = Make("s/Fine", "fine.json", "main");
    const std::string damaged = "{ damaged";
    { std::ofstream(world.dataPath() / "broken.json") << damaged; }
    MakeManager({"s/Broken", "s/Fine"});
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_TRUE(fine.IsLoaded());
    const auto errors = world.log().Texts(engine::LogLevel::Error);
    const bool named = std::any_of(errors.begin(), errors.end(), [](const std::string& text) {
        return text.find("Broken") != std::string::npos && text.find("broken.json") != std::string::npos;
    });
    EXPECT_TRUE(named);

    fine.data()->level = 8;
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(fine.IsSaveFileExist());
    EXPECT_EQ(ReadText(world.dataPath() / "broken.json"), damaged);
}

TEST_F(SavedDataTest, AFailingSaveDoesNotStopTheOthers) {
    auto& first = Make("s/First", "first.json", "main");
    auto& second = Make("s/Second", "second.json", "main");
    MakeManager({"s/First", "s/Second"});
    first.data();
    second.data()->level = 6;
    std::filesystem::create_directory(world.dataPath() / "first.json"); // a folder where the file should go
    engine::Application::NotifyPause(true);
    EXPECT_EQ(SaveFile::Load<std::shared_ptr<ProgressData>>("main", nullptr, SaveFileSettings("second.json"))
                  ->level,
              6);
}

} // namespace
