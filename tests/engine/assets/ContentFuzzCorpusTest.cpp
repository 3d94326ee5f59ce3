// Replays the content fuzzers' seeds and every input a content fuzzer once crashed on
// (tests/data/fuzz/<reader>/).
#include "tests/fuzz/ContentFuzzHarness.h"
#include "tests/support/FuzzInputsTestSupport.h"
#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

std::string Seed(const std::string& reader, const std::string& name) {
    return engine::test::ReadText(std::filesystem::path(ZR_TEST_DATA_DIR) / "fuzz" / reader / name);
}

} // namespace

TEST(ContentFuzzCorpus, EveryContentReaderSurvivesEveryKeptInput) {
    struct Reader {
        const char* folder;
        void (*run)(std::string_view);
    };
    const Reader readers[] = {
        {"content", engine::fuzz::RunContentLoader},
        {"scene", engine::fuzz::RunSceneFile},
        {"serializer", engine::fuzz::RunSerializer},
        {"termtable", engine::fuzz::RunTermTable},
    };
    for (const Reader& reader : readers) {
        const auto files = engine::test::FuzzInputs(reader.folder);
        ASSERT_FALSE(files.empty()) << reader.folder;
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string());
            reader.run(engine::test::ReadText(file));
        }
    }
}

// The seeds are real content: they must load, not just fail safely.
TEST(ContentFuzzCorpus, SeedsAreValidContent) {
    const std::string linked = Seed("content", "seed-linked.txt");
    engine::fuzz::FreshContentEngine();
    const auto report = engine::AssetDatabase::LoadFiles(engine::fuzz::SplitIntoFiles(linked));
    EXPECT_TRUE(report.ok()) << (report.ok() ? "" : report.errors.front());
    EXPECT_EQ(report.loaded, 4);
    engine::AssetDatabase::UnloadAll();

    engine::fuzz::FreshContentEngine();
    engine::AssetDatabase::LoadFiles({{"a/A.asset.json", R"({"type": "engine::fuzz::FuzzAssetSO"})"}});
    EXPECT_NE(engine::SceneFiles::CompileText("scenes/Seed.scene.json", Seed("scene", "seed-scene.json")),
              nullptr);
    EXPECT_NO_THROW(
        engine::JsonUtility::FromJson<engine::fuzz::FuzzRecord>(Seed("serializer", "seed-record.json")));
    EXPECT_EQ(engine::TermTable::Parse(Seed("termtable", "seed-terms.csv"), "seed-terms.csv").size(), 2u);
    engine::detail::ResetEngine();
}

// Between inputs a reset frees everything a load made, so memory does not grow from input to input
// (libFuzzer turns its per-input leak check off when it does).
TEST(ContentFuzzCorpus, EveryInputLeavesNoDataAssetBehind) {
    const std::string linked = Seed("content", "seed-linked.txt");
    for (int round = 0; round < 3; ++round) {
        engine::fuzz::RunContentLoader(linked);
        EXPECT_EQ(engine::fuzz::FuzzAssetSO::s_Alive, 0) << "after the content loader, round " << round;
        engine::fuzz::RunSceneFile(Seed("scene", "seed-scene.json"));
        EXPECT_EQ(engine::fuzz::FuzzAssetSO::s_Alive, 0) << "after the scene file, round " << round;
    }
}
