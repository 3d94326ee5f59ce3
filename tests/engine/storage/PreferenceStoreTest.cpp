/*
 * Drives typed preference values through their JSON file and back, both with PreferenceStore
 * objects and through the static Prefs calls. A set changes memory only, Save writes prefs.json by
 * way of AtomicFile, and a reopen or Reload stands in for a restart because the values then come
 * from the file. A file that cannot be read as a whole is moved to a prefs.json.corrupt- name with
 * an error log, while a bad entry costs just that entry and a warning. Prefs and the rename hook
 * are shared between tests, so a test that uses Prefs first chooses its folder or resets it, and
 * one that sets the hook clears it again.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStoreFile.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>

using namespace engine;
using engine::test::ReadText;
using engine::test::TempFolder;
using engine::test::WriteText;

namespace {

// Floats are compared by their bits because == calls -0.0f and 0.0f equal, though their patterns
// are 0x80000000 and 0.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// Goes by the prefix, as the rest of the name differs from one set-aside file to the next.
std::vector<std::filesystem::path> CorruptFiles(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& item : std::filesystem::directory_iterator(folder.path()))
        if (item.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0)
            found.push_back(item.path());
    return found;
}

} // namespace

TEST(PreferenceStore, ValuesPersistAcrossRestart) {
    TempFolder folder;
    Prefs::SetDataFolder(folder.path());
    Prefs::SetInt("PLAYER_ACHIEVED_LEVEL", 12);
    Prefs::SetFloat("AudioPreference_Main_BGM_VOL", 0.75f);
    // The quotes and the newline have to be escaped in JSON, and the last two bytes are one
    // non-ASCII letter in UTF-8.
    Prefs::SetString("PlayerName", "Ada \"Lovelace\"\n\xC3\xA9");
    ASSERT_TRUE(Prefs::Save());

    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("PLAYER_ACHIEVED_LEVEL"), 12);
    EXPECT_EQ(Prefs::GetFloat("AudioPreference_Main_BGM_VOL"), 0.75f);
    EXPECT_EQ(Prefs::GetString("PlayerName"), "Ada \"Lovelace\"\n\xC3\xA9");
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
}

TEST(PreferenceStore, UnsavedWritesAreVisibleAtOnceButLostOnRestart) {
    TempFolder folder;
    Prefs::SetDataFolder(folder.path());
    Prefs::SetInt("saved", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("unsaved", 2);
    EXPECT_EQ(Prefs::GetInt("unsaved"), 2);
    EXPECT_TRUE(Prefs::HasKey("unsaved"));

    // Reload does not save pending changes first, unlike a change of the data folder. If it did,
    // the key "unsaved" would survive.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("saved"), 1);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST(PreferenceStore, MissingKeyAndTypeMismatchReturnTheDefault) {
    // A store made without Open has no folder; these checks need memory only.
    PreferenceStore store;
    store.SetInt("i", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");

    EXPECT_EQ(store.GetInt("missing", -3), -3);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "d"), "d");

    // Values are not converted between types: the int 7 asked for as a float gives the default,
    // not 7.0. The defaults differ from the stored values, so a conversion would show.
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetString("f", "d"), "d");
    // The right type still reads the value.
    EXPECT_EQ(store.GetInt("i", -1), 7);
}

TEST(PreferenceStore, SetOfAnotherTypeReplacesTheValue) {
    TempFolder folder;
    auto store = PreferenceStore::Open(folder.path());
    store->SetInt("k", 5);
    store->SetString("k", "five");
    // A key holds one value whatever its type. If the types were kept apart, this would still read
    // 5.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "five");
    ASSERT_TRUE(store->Save());
    auto reopened = PreferenceStore::Open(folder.path());
    EXPECT_EQ(reopened->GetString("k"), "five");
    EXPECT_EQ(reopened->GetInt("k", -1), -1);
}

TEST(PreferenceStore, IntExtremesRoundTrip) {
    TempFolder folder;
    auto store = PreferenceStore::Open(folder.path());
    // Both ends have to stay integers all the way: as a float, 2147483647 would come back as
    // 2147483648.
    store->SetInt("min", std::numeric_limits<std::int32_t>::min());
    store->SetInt("max", std::numeric_limits<std::int32_t>::max());
    ASSERT_TRUE(store->Save());
    auto reopened = PreferenceStore::Open(folder.path());
    EXPECT_EQ(reopened->GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened->GetInt("max"), std::numeric_limits<std::int32_t>::max());
}

TEST(PreferenceStore, FloatsRoundTripBitExact) {
    // These are the edges of the format. 16777217 is 2^24 + 1, which a float cannot hold, so the
    // literal is already 16777216; 3.4028233e38f is the neighbour just below the largest float.
    const float table[] = {
        0.1f,
        -0.0f,
        0.0f,
        1.0f / 3.0f,
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        std::numeric_limits<float>::min(),        // smallest normal
        std::numeric_limits<float>::denorm_min(), // smallest denormal
        std::bit_cast<float>(0x007fffffu),        // largest denormal
        std::numeric_limits<float>::epsilon(),
        16777217.0f,
        3.4028233e38f,
    };
    TempFolder folder;
    auto store = PreferenceStore::Open(folder.path());
    for (size_t i = 0; i < std::size(table); ++i)
        store->SetFloat("f" + std::to_string(i), table[i]);
    ASSERT_TRUE(store->Save());
    auto reopened = PreferenceStore::Open(folder.path());
    // 99.0f is not in the table, so a key that got lost cannot pass for a match.
    for (size_t i = 0; i < std::size(table); ++i)
        EXPECT_EQ(Bits(reopened->GetFloat("f" + std::to_string(i), 99.0f)), Bits(table[i])) << "case " << i;
}

// A NaN or an infinity under a balance would stick there for good: the next run drops it.
TEST(PreferenceStore, NonFiniteFloatsDoNotSurviveARestart) {
    const float cases[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (const float value : cases) {
        SCOPED_TRACE(value);
        TempFolder folder;
        auto store = PreferenceStore::Open(folder.path());
        store->SetFloat("coins", value);
        store->SetFloat("volume", 0.5f);
        ASSERT_TRUE(store->Save());
        // Set and Save both accepted the value; the entry is dropped on opening, so the log is
        // captured from here on.
        LogCapture log;
        auto reopened = PreferenceStore::Open(folder.path());
        EXPECT_FALSE(reopened->HasKey("coins"));
        EXPECT_EQ(reopened->GetFloat("coins", 50.0f), 50.0f);
        EXPECT_EQ(reopened->GetFloat("volume"), 0.5f);
        EXPECT_FALSE(log.Texts(LogLevel::Warning).empty());
    }
}

// Random bit patterns over the whole float range, through the file form and back.
TEST(PreferenceStore, RandomFloatsRoundTripThroughTheFileForm) {
    // The seed is fixed and the standard fixes mt19937's sequence, so a failing index can be
    // reproduced.
    std::mt19937 random(20261230);
    PreferenceStore::Values values;
    std::vector<float> expected;
    while (expected.size() < 20000) {
        // The generator's result type may be wider than 32 bits, but its values are not, so the
        // cast loses nothing and the bits become a float unchanged.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // The loop counts kept values, so a skipped NaN is made up for by the next pattern and the
        // keys run from k0 to k19999 without a gap.
        if (std::isnan(f)) continue;
        values.emplace("k" + std::to_string(expected.size()), f);
        expected.push_back(f);
    }
    const auto back = storage::ParsePreferenceStore(storage::DumpPreferenceStore(values));
    // at throws if an entry was dropped and std::get throws if it came back as another type, so
    // both show up as failures too.
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(Bits(std::get<float>(back.at("k" + std::to_string(i)))), Bits(expected[i])) << i;
}

TEST(PreferenceStore, FloatsAreWrittenInShortText) {
    TempFolder folder;
    auto store = PreferenceStore::Open(folder.path());
    store->SetFloat("f", 0.1f);
    ASSERT_TRUE(store->Save());
    const auto text = ReadText(folder / "prefs.json");
    // Widened to a double, 0.1f is 0.10000000149..., which is what a plain conversion would write.
    // The newline in the search text rules out further digits after 0.1.
    EXPECT_NE(text.find("\"value\": 0.1\n"), std::string::npos) << text;
}

TEST(PreferenceStore, DeleteKeyAndDeleteAllPersist) {
    TempFolder folder;
    Prefs::SetDataFolder(folder.path());
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteKey("never-there"); // harmless
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    // DeleteAll has to count as a change. Otherwise Save would find nothing to write and Reload
    // would bring "b" back.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST(PreferenceStore, CrashBeforeRenameLeavesThePreviousFileWhole) {
    TempFolder folder;
    Prefs::SetDataFolder(folder.path());
    Prefs::SetInt("coins", 100);
    ASSERT_TRUE(Prefs::Save());
    const auto before = ReadText(folder / "prefs.json");

    Prefs::SetInt("coins", 250);
    // Throwing here stops the write between the finished temporary file and the rename, when the
    // new content exists but prefs.json is still the old one.
    AtomicFile::SetBeforeRenameHookForTesting(
        [](const std::filesystem::path&) { throw std::runtime_error("simulated crash"); });
    LogCapture log;
    // Save does not let the exception through: it returns false and logs one error.
    EXPECT_FALSE(Prefs::Save());
    AtomicFile::SetBeforeRenameHookForTesting(nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(ReadText(folder / "prefs.json"), before);

    // The next run reads the last complete save, leftover temporary file or not.
    Prefs::Reload();
    // Memory held 250, but that value never reached the file, so the reload goes back to 100. The
    // old file was whole, so nothing is set aside.
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_TRUE(CorruptFiles(folder).empty());
    Prefs::SetInt("coins", 300);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("coins"), 300);
}

TEST(PreferenceStore, FailedSaveKeepsValuesAndRetries) {
    TempFolder folder;
    auto store = PreferenceStore::Open(folder.path());
    store->SetInt("k", 1);
    AtomicFile::SetBeforeRenameHookForTesting(
        [](const std::filesystem::path&) { throw std::runtime_error("disk"); });
    LogCapture log;
    EXPECT_FALSE(store->Save());
    // The hook would make the retry below throw as well.
    AtomicFile::SetBeforeRenameHookForTesting(nullptr);
    // A failed save must leave the change marked as unsaved. Otherwise the next Save would see
    // nothing to do, return true and write nothing.
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(PreferenceStore::Open(folder.path())->GetInt("k"), 1);
}

TEST(PreferenceStore, UnreadableFilesAreSetAsideWithAnErrorLog) {
    // Faults that cost the whole file: text that is not JSON, JSON that is not an object, a format
    // other than 1, no entries. 1e400 is beyond the largest double, about 1.8e308, so the format
    // number itself cannot be read.
    const char* cases[] = {
        "",
        "{not json",
        "[1, 2]",
        "{\"format\": 2, \"entries\": {}}",
        "{\"format\": 1}",
        "{\"format\": 1e400, \"entries\": {}}",
        "{\"fnumber overflowenumber overflowent", // quotes the overflow message's own words
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TempFolder folder;
        WriteText(folder / "prefs.json", text);
        LogCapture log;
        auto store = PreferenceStore::Open(folder.path());
        EXPECT_FALSE(store->HasKey("k"));
        // The bad file is moved, not copied, so its name is free for the next save.
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));
        const auto aside = CorruptFiles(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), text); // kept as it was, for a later look
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // The error has to name the set-aside file, or nobody reading the log could find it.
        EXPECT_NE(errors[0].find(aside[0].filename().string()), std::string::npos) << errors[0];

        // The store works on: a save writes a fresh file.
        store->SetInt("k", 1);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(PreferenceStore::Open(folder.path())->GetInt("k"), 1);
    }
}

// One hand-edited entry costs only its own key: the currencies and settings beside it stay.
TEST(PreferenceStore, ABadEntryDropsOnlyItsKeyWithAWarningNamingIt) {
    struct Case {
        const char* name;
        const char* entry;
        const char* why;
    };
    // The last text is only a part of the expected warning. 3.5e38 fits a double but exceeds the
    // largest float, about 3.4028235e38, while 1e400 exceeds even a double and is reported as
    // null.
    const Case cases[] = {
        {"text in a float", R"({"type": "float", "value": "lots"})", "expected a number"},
        {"a float beyond a double", R"({"type": "float", "value": 1e400})", "expected a number, found null"},
        {"a float beyond a float", R"({"type": "float", "value": 3.5e38})", "out of range of a float"},
        {"a float beyond a float, far", R"({"type": "float", "value": 1e300})", "out of range of a float"},
        {"NaN", R"({"type": "float", "value": "NaN"})", "not a finite number"},
        {"Infinity", R"({"type": "float", "value": "Infinity"})", "not a finite number"},
        {"-Infinity", R"({"type": "float", "value": "-Infinity"})", "not a finite number"},
        {"a boolean in a float", R"({"type": "float", "value": true})", "expected a number"},
        {"an int out of range", R"({"type": "int", "value": 9999999999})", "out of range"},
        {"a fraction in an int", R"({"type": "int", "value": 1.5})", "no whole number"},
        {"a number in a string", R"({"type": "string", "value": 3})", "no text"},
        {"an unknown type", R"({"type": "long", "value": 3})", "unknown entry type \"long\""},
        {"an array", R"([1, 2])", "not a JSON object"},
        {"a bare number", R"(3)", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The bad entry comes first in the text, followed by three good ones of different types.
        const std::string text =
            std::string(R"({"format": 1, "entries": {"bad": )") + c.entry +
            R"(, "coins": {"type": "float", "value": 1200}, "gems": {"type": "int", "value": 7},)"
            R"( "name": {"type": "string", "value": "Ann"}}})";
        WriteText(folder / "prefs.json", text);
        LogCapture log;
        auto store = PreferenceStore::Open(folder.path());
        EXPECT_FALSE(store->HasKey("bad"));
        // 1200 is written without a decimal point and still reads as a float, because the entry's
        // type field decides and not the look of the number.
        EXPECT_EQ(store->GetFloat("coins"), 1200.0f);
        EXPECT_EQ(store->GetInt("gems"), 7);
        EXPECT_EQ(store->GetString("name"), "Ann");
        const auto warnings = log.Texts(LogLevel::Warning);
        // Their order counts: first the dropped key with its reason, then the name under which the
        // original file was kept.
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("dropped key 'bad': "), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.why), std::string::npos) << warnings[0];
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

        // The file as it was stays beside the new one; the next save writes the good keys.
        const auto aside = CorruptFiles(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), text);
        EXPECT_NE(warnings[1].find(aside[0].filename().string()), std::string::npos) << warnings[1];
        // Nobody has set a value, yet the store counts as changed. Without that mark Save would
        // skip the write and the good keys would not get into a new file.
        EXPECT_TRUE(store->hasUnsavedChanges());
        ASSERT_TRUE(store->Save());
        const auto again = storage::ParsePreferenceStore(ReadText(folder / "prefs.json"));
        EXPECT_EQ(again.size(), 3u);
        EXPECT_EQ(again.count("bad"), 0u);
    }
}

TEST(PreferenceStore, AnotherTypeUnderAFloatKeyWarnsOncePerKey) {
    TempFolder folder;
    WriteText(folder / "prefs.json",
              R"({"format": 1, "entries": {"coins": {"type": "int", "value": 500},)"
              R"( "gems": {"type": "string", "value": "12"}, "volume": {"type": "float", "value": 0.5}}})");
    auto store = PreferenceStore::Open(folder.path());
    // Made after Open, so that only messages caused by the reads are counted.
    LogCapture log;
    // Three rounds make six reads of the wrong type but only two warnings, one for each such key.
    // The matching type and the missing key give none.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store->GetFloat("coins", 50.0f), 50.0f);
        EXPECT_EQ(store->GetFloat("gems", 5.0f), 5.0f);
        EXPECT_EQ(store->GetFloat("volume"), 0.5f);
        EXPECT_EQ(store->GetFloat("missing", 1.0f), 1.0f);
    }
    const auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Preference 'coins' holds an int, not a float; it reads as its default");
    EXPECT_EQ(warnings[1], "Preference 'gems' holds a string, not a float; it reads as its default");
}

TEST(PreferenceStore, AStoreFileThatIsAFifoIsSetAsideWithoutWaitingOnIt) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    LogCapture log;
    // Nobody opens the FIFO for writing, so an open that waited for a writer would hang here.
    auto store = PreferenceStore::Open(folder.path());
    EXPECT_TRUE(store->Snapshot().empty());
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'" + file.string() + "': it is not a regular file"), std::string::npos)
        << errors[0];
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(PreferenceStore::Open(folder.path())->GetInt("k"), 1);
}

TEST(PreferenceStore, SecondCorruptFileInOneSecondGetsItsOwnName) {
    TempFolder folder;
    LogCapture log;
    WriteText(folder / "prefs.json", "garbage 1");
    PreferenceStore::Open(folder.path());
    WriteText(folder / "prefs.json", "garbage 2");
    PreferenceStore::Open(folder.path());
    // The two opens run back to back, normally within one second. If the second file took the
    // first one's name it would replace it, and only one would be left.
    EXPECT_EQ(CorruptFiles(folder).size(), 2u);
}

TEST(PreferenceStore, SaveWithoutChangesDoesNotRewrite) {
    TempFolder folder;
    auto store = PreferenceStore::Open(folder.path());
    // With nothing changed, Save reports success but does not even create the file.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->hasUnsavedChanges());
}

TEST(PreferenceStore, SwitchingFolderSavesPendingChangesFirst) {
    TempFolder first;
    TempFolder second;
    Prefs::SetDataFolder(first.path());
    Prefs::SetInt("k", 9);
    // The pending 9 has to be written to the first folder before the second one is opened, or it
    // would be lost or end up in the wrong folder.
    Prefs::SetDataFolder(second.path());
    EXPECT_FALSE(Prefs::HasKey("k"));
    // Opened as a store of its own, because Prefs already points at the second folder.
    EXPECT_EQ(PreferenceStore::Open(first.path())->GetInt("k"), 9);
    EXPECT_EQ(Prefs::dataFolder(), second.path());
}

TEST(PreferenceStore, InMemoryStoreWorksAndSaveWarnsOnce) {
    // Prefs may still hold the folder of an earlier test; after the reset it has none and works in
    // memory.
    Prefs::ResetForTesting();
    LogCapture log;
    Prefs::SetString("k", "v");
    EXPECT_EQ(Prefs::GetString("k"), "v");
    // There is no file to write to, so both saves fail, but only one of them warns, which keeps
    // repeated saves from filling the log.
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_FALSE(Prefs::dataFolder().has_value());
}

TEST(PreferenceStore, KeysAreExactAndCaseSensitive) {
    PreferenceStore store;
    store.SetInt("Key", 1);
    store.SetInt("key", 2);
    // The empty string is a key like others, not a sign for "no key".
    store.SetInt("", 3);
    EXPECT_EQ(store.GetInt("Key"), 1);
    EXPECT_EQ(store.GetInt("key"), 2);
    EXPECT_EQ(store.GetInt(""), 3);
    EXPECT_FALSE(store.HasKey("KEY"));
}

TEST(PreferenceStore, WritesFromSeveralThreadsAllLand) {
    TempFolder folder;
    auto store = PreferenceStore::Open(folder.path());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // The threads use separate keys, t0-0 to t3-199, 800 in all, so a lost write
                // cannot be hidden by another thread's value.
                store->SetInt("t" + std::to_string(t) + "-" + std::to_string(i), i);
                // Saves at i = 0, 50, 100 and 150 while other threads may be setting values. A
                // value set during a save has to stay marked as unsaved, or the final Save could
                // leave it out.
                if (i % 50 == 0) store->Save();
            }
        });
    for (auto& thread : threads)
        thread.join();
    ASSERT_TRUE(store->Save());
    auto reopened = PreferenceStore::Open(folder.path());
    // The default of -1 is outside 0 to 199, so a missing key cannot look like a stored value.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(reopened->GetInt("t" + std::to_string(t) + "-" + std::to_string(i), -1), i);
}
