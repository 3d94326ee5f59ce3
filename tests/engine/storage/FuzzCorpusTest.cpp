// Replays the fuzzers' seeds and every input a fuzzer once crashed on (tests/data/fuzz/<reader>/).
#include "tests/engine/storage/TempFolder.h"
#include "tests/fuzz/StorageFuzzHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::vector<std::filesystem::path> Inputs(const std::string& reader) {
    std::vector<std::filesystem::path> files;
    for (const auto& item :
         std::filesystem::directory_iterator(std::filesystem::path(ZR_TEST_DATA_DIR) / "fuzz" / reader))
        if (item.is_regular_file())
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(FuzzCorpus, PreferenceStoreReaderSurvivesEveryKeptInput) {
    const auto files = Inputs("prefs");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        engine::fuzz::RunPreferenceStoreReader(engine::test::ReadText(file));
    }
}

TEST(FuzzCorpus, SaveFileReaderSurvivesEveryKeptInput) {
    const auto files = Inputs("savefile");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        engine::fuzz::RunSaveFileReader(engine::test::ReadText(file));
    }
}

// The seeds are real files: they must read, not just fail safely.
TEST(FuzzCorpus, SeedsAreValidFiles) {
    for (const auto& file : Inputs("prefs")) {
        if (file.filename().string().rfind("seed-", 0) == 0) {
            EXPECT_NO_THROW(engine::storage::ParsePreferenceStore(engine::test::ReadText(file))) << file;
        }
    }
    for (const auto& file : Inputs("savefile")) {
        if (file.filename().string().rfind("seed-", 0) == 0) {
            EXPECT_NO_THROW(engine::storage::SaveFileDocument::Parse(engine::test::ReadText(file))) << file;
        }
    }
}
