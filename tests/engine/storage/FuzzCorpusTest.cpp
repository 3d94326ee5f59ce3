// Replays the fuzzers' seeds and every input a fuzzer once crashed on (tests/data/fuzz/<reader>/).
#include "tests/fuzz/StorageFuzzHarness.h"
#include "tests/support/FuzzInputsTestSupport.h"
#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

// There is no expectation on the result: an input passes if the reader neither crashes nor lets an
// exception out, which gtest would report as a failure.
TEST(FuzzCorpus, PreferenceStoreReaderSurvivesEveryKeptInput) {
    const auto files = engine::test::FuzzInputs("prefs");
    // With an empty list the loop would pass without reading anything, so a missing or misplaced
    // input folder has to fail here.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        engine::fuzz::RunPreferenceStoreReader(engine::test::ReadText(file));
    }
}

TEST(FuzzCorpus, SaveFileReaderSurvivesEveryKeptInput) {
    const auto files = engine::test::FuzzInputs("savefile");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        engine::fuzz::RunSaveFileReader(engine::test::ReadText(file));
    }
}

// The seeds are real files: they must read, not just fail safely.
TEST(FuzzCorpus, SeedsAreValidFiles) {
    for (const auto& file : engine::test::FuzzInputs("prefs")) {
        // rfind from position 0 can match only at the start: "seed-a" gives 0, "crash-seed-a"
        // gives npos.
        if (file.filename().string().rfind("seed-", 0) == 0) {
            // The parser is called directly, so that an error it throws reaches this check.
            EXPECT_NO_THROW(engine::storage::ParsePreferenceStore(engine::test::ReadText(file))) << file;
        }
    }
    for (const auto& file : engine::test::FuzzInputs("savefile")) {
        if (file.filename().string().rfind("seed-", 0) == 0) {
            EXPECT_NO_THROW(engine::storage::SaveFileDocument::Parse(engine::test::ReadText(file))) << file;
        }
    }
}
