/*
 * Exercises saving and loading typed values in JSON files, where a single file may mix plain
 * entries and AES-256-GCM ones. Most cases save through SaveFile, then either load the value back
 * or open the JSON directly to check or alter what is on disk. The data folder, the derived keys,
 * the write hook and the forced derivation failure are process-wide state, so the fixture sets or
 * clears them around each case. Tests that count derivations compare with a count taken earlier in
 * the same test, and wait for the background workers before the final comparison.
 */
#include "engine/storage/SaveFile.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveCrypto.h"
#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

using namespace engine;
using engine::test::ReadText;
using engine::test::TempFolder;
using engine::test::WriteText;

namespace {

// ErrorsAndLogsNeverShowThePassword searches messages for this text, so it must not occur in
// ordinary wording.
constexpr const char* k_Password = "QUJDREVGR0hJSktM"; // a distinctive 16-character Base64 password

// Leaves encryption and password at the SaveFileSettings defaults; DefaultFileWithDefaultSettings
// checks that these are no encryption and the build's password.
SaveFileSettings Plain(const std::string& path) {
    return SaveFileSettings(path);
}
// Keeps the default round count, which the encrypted entry then records as "iter". Tests that need
// a cheaper derivation lower it through QuickAes or set iterations themselves.
SaveFileSettings Aes(const std::string& path, const std::string& password = k_Password) {
    return SaveFileSettings(path, SaveFileEncryption::AES, password);
}

// Gives each case an empty temporary folder as its data folder. Files are reached both through
// SaveFile and directly, the latter to see the exact text or to plant content that Save would not
// write.
class SaveFileTest : public ::testing::Test {
protected:
    // Each case starts with no derived key, so the cases also pass when they share one process.
    void SetUp() override {
        storage::ForgetKeysForTesting();
        // Needed in every case: the folder set by the previous case belonged to another
        // TempFolder.
        SaveFile::SetDataFolder(folder.path());
    }
    // Runs also when an ASSERT ended the case early, so a throwing hook or a forced failure does
    // not leak into the next one. Some hooks capture a local counter by reference and must not
    // outlive their case for long.
    void TearDown() override {
        AtomicFile::SetBeforeRenameHookForTesting(nullptr);
        storage::SetDerivationFailureForTesting(false);
    }

    // Bypasses SaveFile, so it shows what is stored and not how Load interprets it. Text that is
    // not JSON makes parse throw, which fails the test.
    Json ReadJson(const std::string& path) const { return Json::parse(ReadText(folder / path)); }
    // Replaces the whole file with the given document, without the checks or the atomic write of a
    // Save.
    void WriteJson(const std::string& path, const Json& json) const {
        WriteText(folder / path, json.dump(2));
    }

    // The message of the SaveFileError that `action` throws ("" and a test failure if it throws none).
    static std::string SaveFileErrorOf(const std::function<void()>& action) {
        // Only SaveFileError is caught. Any other exception passes through and GoogleTest reports
        // it, so a wrong error type also fails the test.
        try {
            action();
        } catch (const SaveFileError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no SaveFileError";
        return "";
    }

    TempFolder folder;
};

// Decodes, flips the lowest bit of one byte and encodes again, so the result is valid Base64 of
// the same length but always differs. The index wraps at the size: 1000 on a 16-byte value changes
// byte 1000 % 16 = 8. The input must be valid Base64 of at least one byte, as the decoded value is
// dereferenced unchecked and its size is the divisor.
std::string FlipByteOf(const std::string& base64, size_t index) {
    auto bytes = *storage::Base64Decode(base64);
    bytes.at(index % bytes.size()) ^= 0x01;
    return storage::Base64Encode(bytes);
}

} // namespace

TEST_F(SaveFileTest, MissingFileOrKeyGivesTheDefaultAndWritesNothing) {
    EXPECT_EQ(SaveFile::Load<int>("level", 7, Plain("game.json")), 7);
    // Checked after the Load above, so it also shows that falling back to the default creates no
    // file.
    EXPECT_FALSE(SaveFile::FileExists("game.json"));
    EXPECT_FALSE(SaveFile::KeyExists("level", Plain("game.json")));

    SaveFile::Save<int>("other", 1, Plain("game.json"));
    EXPECT_EQ(SaveFile::Load<int>("level", 7, Plain("game.json")), 7);
    // An absent key gives the default under AES settings too. The refusal of plain entries
    // concerns only an entry that is there.
    EXPECT_EQ(SaveFile::Load<std::string>("level", "none", Aes("game.json")), "none");
}

TEST_F(SaveFileTest, TwoKeysInOneFileKeepEachOther) {
    const auto settings = Plain("game.json");
    SaveFile::Save<int>("level", 4, settings);
    SaveFile::Save<std::string>("name", "Ada", settings);
    // Saving an existing key replaces its entry in place of adding one: GetKeys below lists
    // "level" once.
    SaveFile::Save<int>("level", 5, settings);
    EXPECT_EQ(SaveFile::Load<int>("level", 0, settings), 5);
    EXPECT_EQ(SaveFile::Load<std::string>("name", "", settings), "Ada");
    EXPECT_EQ(SaveFile::GetKeys(settings), (std::vector<std::string>{"level", "name"}));

    const Json file = ReadJson("game.json");
    EXPECT_EQ(file["format"], 1);
    // Compares the complete object, so a plain entry holds exactly these two fields and an extra
    // one would fail here.
    EXPECT_EQ(file["entries"]["level"], (Json{{"type", "int"}, {"value", 5}}));
    EXPECT_EQ(file["entries"]["name"], (Json{{"type", "string"}, {"value", "Ada"}}));
}

// Encryption is a property of the entry and not of the file, so two settings objects that differ
// in it can share one path.
TEST_F(SaveFileTest, PlainAndEncryptedEntriesSideBySide) {
    SaveFile::Save<std::string>("public", "hello", Plain("shared.json"));
    SaveFile::Save<std::string>("secret", "gems: 500", Aes("shared.json"));
    EXPECT_EQ(SaveFile::Load<std::string>("public", "", Plain("shared.json")), "hello");
    EXPECT_EQ(SaveFile::Load<std::string>("secret", "", Aes("shared.json")), "gems: 500");

    const Json entry = ReadJson("shared.json")["entries"]["secret"];
    // The type name stays readable in an encrypted entry; only the value goes into the encrypted
    // data.
    EXPECT_EQ(entry["type"], "string");
    EXPECT_EQ(entry["enc"], "aes-256-gcm");
    EXPECT_EQ(entry["kdf"], "pbkdf2-sha256");
    EXPECT_EQ(entry["iter"], SaveFileSettings::k_DefaultIterations);
    // Sizes are checked after decoding: GCM is used with a 12-byte nonce and a full 16-byte tag.
    EXPECT_EQ(storage::Base64Decode(entry["nonce"].get<std::string>())->size(), 12u);
    EXPECT_EQ(storage::Base64Decode(entry["tag"].get<std::string>())->size(), 16u);
    EXPECT_FALSE(entry.contains("value"));
    // Searches the raw text of the whole file, so the plaintext may not turn up in any field,
    // whatever its name.
    EXPECT_EQ(ReadText(folder / "shared.json").find("gems"), std::string::npos);
}

// Whether to decrypt is decided by the stored entry, not by the settings' encryption, which
// governs writing. The settings still have to carry the right password.
TEST_F(SaveFileTest, EncryptedEntryReadsWithPlainSettingsAndTheSamePassword) {
    SaveFile::Save<int>("coins", 42, Aes("a.json"));
    SaveFileSettings plain("a.json", SaveFileEncryption::None, k_Password);
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, plain), 42);
}

// The opposite direction is stricter: settings that ask for AES do not accept an entry stored in
// the clear, even though its value could be read. The error has to name both file and key, so that
// the entry can be found.
TEST_F(SaveFileTest, PlainEntryUnderAesSettingsIsRefused) {
    SaveFile::Save<int>("coins", 42, Plain("a.json"));
    const auto message = SaveFileErrorOf([] { SaveFile::Load<int>("coins", 0, Aes("a.json")); });
    EXPECT_NE(message.find("'a.json'"), std::string::npos) << message;
    EXPECT_NE(message.find("'coins'"), std::string::npos) << message;
}

TEST_F(SaveFileTest, WrongPasswordFailsNamingFileAndKey) {
    SaveFile::Save<int>("coins", 42, Aes("a.json"));
    // Taken before the failing read, to show below that a wrong password does not cause the entry
    // to be dropped or rewritten.
    const auto before = ReadText(folder / "a.json");
    const auto message =
        SaveFileErrorOf([] { SaveFile::Load<int>("coins", 0, Aes("a.json", "V3JvbmdQYXNzd29y")); });
    EXPECT_NE(message.find("'a.json'"), std::string::npos) << message;
    EXPECT_NE(message.find("'coins'"), std::string::npos) << message;
    EXPECT_EQ(ReadText(folder / "a.json"), before);
}

// Changes one field of an otherwise valid encrypted entry per case and expects the read to fail,
// never to return a wrong value or the default. A changed salt or round count leads to another
// key, so the tag no longer matches; a changed nonce, data or tag fails that check directly.
TEST_F(SaveFileTest, AlteredEncryptedEntriesFail) {
    struct Case {
        const char* name;
        std::function<void(Json&)> alter;
    };
    // The lambdas receive a reference to the entry inside the parsed file, so their edits are part
    // of what is written back. The last two cases are about the round count itself: zero is not a
    // valid count, and 10^12 exceeds a 32-bit int and would keep a read busy for ages if it were
    // run.
    const Case cases[] = {
        {"data byte", [](Json& e) { e["data"] = FlipByteOf(e["data"], 3); }},
        {"last data byte", [](Json& e) { e["data"] = FlipByteOf(e["data"], 1000); }},
        {"tag byte", [](Json& e) { e["tag"] = FlipByteOf(e["tag"], 0); }},
        {"salt byte", [](Json& e) { e["salt"] = FlipByteOf(e["salt"], 5); }},
        {"nonce byte", [](Json& e) { e["nonce"] = FlipByteOf(e["nonce"], 11); }},
        {"iteration count", [](Json& e) { e["iter"] = e["iter"].get<int>() + 1; }},
        {"type relabelled", [](Json& e) { e["type"] = "long"; }},
        {"data cut short",
         [](Json& e) {
             // Still valid Base64, so the failure has to come from checking the contents and not
             // from decoding the text.
             e["data"] = storage::Base64Encode({1, 2, 3});
         }},
        {"tag cut short",
         [](Json& e) {
             // Three bytes where the tag has 16: the read must not settle for comparing a
             // shortened tag.
             e["tag"] = storage::Base64Encode({1, 2, 3});
         }},
        {"not base64", [](Json& e) { e["data"] = "***"; }},
        {"unknown cipher", [](Json& e) { e["enc"] = "rot13"; }},
        {"zero iterations", [](Json& e) { e["iter"] = 0; }},
        {"huge iterations", [](Json& e) { e["iter"] = 1'000'000'000'000LL; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFile::Save<int>("coins", 42, Aes("a.json"));
        Json file = ReadJson("a.json");
        c.alter(file["entries"]["coins"]);
        WriteJson("a.json", file);
        // Read back from disk after the edit, since the later comparison is with the altered file
        // and not with the one Save wrote.
        const auto altered = ReadText(folder / "a.json");
        const auto message = SaveFileErrorOf([] { SaveFile::Load<int>("coins", 0, Aes("a.json")); });
        EXPECT_NE(message.find("'coins'"), std::string::npos) << message;
        EXPECT_EQ(ReadText(folder / "a.json"), altered);
        // Removes the altered entry, so the next case encrypts 42 into a new file and does not
        // build on the damage of this one.
        SaveFile::DeleteFile("a.json");
    }
}

// The copied entry is intact: its data, tag, nonce and salt still belong together and the password
// is right. It can fail only if the key name takes part in the check, which keeps the 1000000
// stored for "coins" from being read as "gems".
TEST_F(SaveFileTest, EncryptedEntryMovedToAnotherKeyFails) {
    SaveFile::Save<int>("gems", 5, Aes("a.json"));
    SaveFile::Save<int>("coins", 1000000, Aes("a.json"));
    Json file = ReadJson("a.json");
    file["entries"]["gems"] = file["entries"]["coins"];
    WriteJson("a.json", file);
    SaveFileErrorOf([] { SaveFile::Load<int>("gems", 0, Aes("a.json")); });
    // The source entry still loads, so the failure above comes from the new place and not from
    // damage to the entry.
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, Aes("a.json")), 1000000);
}

// Covers text that is no JSON, a root or "entries" of the wrong kind, a missing or different
// format number, and entries without a type or value. In the last case "k" is simply absent but
// its neighbour is no object: the file counts as damaged, so the caller gets an error and not the
// default.
TEST_F(SaveFileTest, DamagedFilesFailAndAreNotOverwritten) {
    const char* cases[] = {
        "",
        "{\"format\": 1, \"entries\": {",
        "[]",
        "{\"entries\": {}}",
        "{\"format\": 2, \"entries\": {}}",
        "{\"format\": 1, \"entries\": []}",
        "{\"format\": 1, \"entries\": {\"k\": {\"value\": 1}}}",
        "{\"format\": 1, \"entries\": {\"k\": {\"type\": \"int\"}}}",
        "{\"format\": 1, \"entries\": {\"other\": 5}}",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        WriteText(folder / "bad.json", text);
        const auto settings = Plain("bad.json");
        auto message = SaveFileErrorOf([&] { SaveFile::Load<int>("k", 0, settings); });
        EXPECT_NE(message.find("'bad.json'"), std::string::npos) << message;
        EXPECT_NE(message.find("'k'"), std::string::npos) << message;
        // Save must refuse as well, although it brings its own value: rewriting a file it cannot
        // read would lose whatever is left in it.
        SaveFileErrorOf([&] { SaveFile::Save<int>("k", 1, settings); });
        SaveFileErrorOf([&] { SaveFile::DeleteKey("k", settings); });
        SaveFileErrorOf([&] { SaveFile::KeyExists("k", settings); });
        // Checked after all four operations, so neither the reads nor the refused Save and
        // DeleteKey may have touched the text.
        EXPECT_EQ(ReadText(folder / "bad.json"), text);
    }
}

// The stored type name has to match the requested type exactly. Even an int read as a 64-bit
// integer fails, although each int would fit, and a list is not read as a list of another element
// type.
TEST_F(SaveFileTest, ValueOfAnotherTypeFails) {
    const auto settings = Plain("a.json");
    SaveFile::Save<int>("level", 3, settings);
    SaveFile::Save<std::int64_t>("ticks", 5, settings);
    SaveFile::Save<std::vector<std::string>>("guids", {"a"}, settings);
    for (const auto& load : std::vector<std::function<void()>>{
             [&] { SaveFile::Load<std::string>("level", "", settings); },
             [&] { SaveFile::Load<float>("level", 0, settings); },
             [&] { SaveFile::Load<std::int64_t>("level", 0, settings); },
             [&] { SaveFile::Load<int>("ticks", 0, settings); },
             [&] { SaveFile::Load<std::vector<int>>("guids", {}, settings); },
             [&] { SaveFile::Load<std::string>("guids", "", settings); },
         }) {
        const auto message = SaveFileErrorOf(load);
        EXPECT_NE(message.find("'a.json'"), std::string::npos) << message;
    }
}

// Here the type name matches the request, but the value does not belong to that type. Each must be
// an error and not a silent conversion: 4294967296 is 2^32 and would be cut to 0 in 32 bits, -1
// would wrap to 4294967295 as unsigned, 7.5 would lose its fraction, and 1e39 lies above the
// largest float, about 3.4e38.
TEST_F(SaveFileTest, StoredValueThatDoesNotFitItsTypeFails) {
    struct Case {
        Json entry;
        std::function<void()> load;
    };
    const auto s = Plain("a.json");
    // The lambdas hold the settings by reference; both live until the test ends. The "fast" case
    // matters because a float may legitimately be stored as text, as "NaN" is, so a string needs a
    // check of its contents and not only of its kind.
    const Case cases[] = {
        {{{"type", "int"}, {"value", 4294967296LL}}, [&] { SaveFile::Load<int>("k", 0, s); }},
        {{{"type", "int"}, {"value", "7"}}, [&] { SaveFile::Load<int>("k", 0, s); }},
        {{{"type", "int"}, {"value", 7.5}}, [&] { SaveFile::Load<int>("k", 0, s); }},
        {{{"type", "uint"}, {"value", -1}}, [&] { SaveFile::Load<std::uint32_t>("k", 0, s); }},
        {{{"type", "bool"}, {"value", 1}}, [&] { SaveFile::Load<bool>("k", false, s); }},
        {{{"type", "float"}, {"value", 1e39}}, [&] { SaveFile::Load<float>("k", 0, s); }},
        {{{"type", "float"}, {"value", "fast"}}, [&] { SaveFile::Load<float>("k", 0, s); }},
        {{{"type", "string"}, {"value", nullptr}}, [&] { SaveFile::Load<std::string>("k", "", s); }},
        {{{"type", "List<int>"}, {"value", {1, "two"}}},
         [&] { SaveFile::Load<std::vector<int>>("k", {}, s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.dump());
        // Written by hand, since a Save of a typed value would not produce such entries.
        WriteJson("a.json", Json{{"format", 1}, {"entries", {{"k", c.entry}}}});
        const auto message = SaveFileErrorOf(c.load);
        EXPECT_NE(message.find("'k'"), std::string::npos) << message;
    }
}

TEST_F(SaveFileTest, IntegersAreExactAtEveryWidth) {
    const auto s = Aes("ints.json");
    SaveFile::Save<std::int64_t>("min", std::numeric_limits<std::int64_t>::min(), s);
    SaveFile::Save<std::int64_t>("max", std::numeric_limits<std::int64_t>::max(), s);
    // 9007199254740993 is the first positive integer a double cannot hold. Going through double
    // would turn it into 9007199254740992.
    SaveFile::Save<std::int64_t>("2^53+1", 9007199254740993LL, Plain("ints.json"));
    // The maximum, 18446744073709551615, does not fit a signed 64-bit integer, so the reader has
    // to keep unsigned values apart.
    SaveFile::Save<std::uint64_t>("umax", std::numeric_limits<std::uint64_t>::max(), Plain("ints.json"));
    SaveFile::Save<std::int32_t>("i32", std::numeric_limits<std::int32_t>::min(), Plain("ints.json"));
    SaveFile::Save<std::int16_t>("i16", -32768, Plain("ints.json"));
    SaveFile::Save<std::uint8_t>("u8", 255, Plain("ints.json"));
    EXPECT_EQ(SaveFile::Load<std::int64_t>("min", 0, s), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SaveFile::Load<std::int64_t>("max", 0, s), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaveFile::Load<std::int64_t>("2^53+1", 0, Plain("ints.json")), 9007199254740993LL);
    EXPECT_EQ(SaveFile::Load<std::uint64_t>("umax", 0, Plain("ints.json")),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(SaveFile::Load<std::int32_t>("i32", 0, Plain("ints.json")),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(SaveFile::Load<std::int16_t>("i16", 0, Plain("ints.json")), -32768);
    EXPECT_EQ(SaveFile::Load<std::uint8_t>("u8", 0, Plain("ints.json")), 255);
    // The stored type names are part of the file format: files already written carry them, so
    // renaming one would make its entries unreadable under the exact type match.
    EXPECT_EQ(ReadJson("ints.json")["entries"]["umax"]["type"], "ulong");
    EXPECT_EQ(ReadJson("ints.json")["entries"]["u8"]["type"], "byte");
}

// The values are those a text format easily loses: the sign of zero, subnormals such as 1e-40f
// (the smallest normal float is about 1.18e-38), the largest finite value, and infinities, for
// which JSON has no number.
TEST_F(SaveFileTest, FloatsAndDoublesRoundTripBitExact) {
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            1e-40f};
    const double doubles[] = {0.1,
                              -0.0,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity(),
                              1.0 / 3.0,
                              123456789.123456789};
    const auto s = Plain("f.json");
    // The two pointers are taken as a range and not as two elements, because a pointer does not
    // convert to float.
    SaveFile::Save<std::vector<float>>("floats", {std::begin(floats), std::end(floats)}, s);
    SaveFile::Save<std::vector<double>>("doubles", {std::begin(doubles), std::end(doubles)}, Aes("f.json"));
    SaveFile::Save<float>("nan", std::numeric_limits<float>::quiet_NaN(), s);
    const auto f = SaveFile::Load<std::vector<float>>("floats", {}, s);
    const auto d = SaveFile::Load<std::vector<double>>("doubles", {}, Aes("f.json"));
    // Both lengths must be right before the loops index the source arrays with the loaded sizes.
    ASSERT_EQ(f.size(), std::size(floats));
    ASSERT_EQ(d.size(), std::size(doubles));
    // Compares bits, since == would accept 0.0 for -0.0.
    for (size_t i = 0; i < f.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f[i]), std::bit_cast<std::uint32_t>(floats[i])) << i;
    for (size_t i = 0; i < d.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(d[i]), std::bit_cast<std::uint64_t>(doubles[i])) << i;
    EXPECT_TRUE(std::isnan(SaveFile::Load<float>("nan", 0.0f, s)));
    // JSON has no NaN number, so the value is stored as a string while the entry's type stays that
    // of a float.
    EXPECT_EQ(ReadJson("f.json")["entries"]["nan"]["value"], "NaN");
}

// Includes an empty string, an empty inner list, multi-byte UTF-8 and quotes that JSON must
// escape. The list of bool has its own case because std::vector<bool> hands out proxy objects and
// not references to bool.
TEST_F(SaveFileTest, ListsAndNestedLists) {
    const auto s = Aes("lists.json");
    const std::vector<std::string> guids = {"3f2a", "", "\xE2\x82\xAC uro", "with \"quotes\""};
    const std::vector<std::vector<int>> grid = {{1, 2}, {}, {3}};
    const std::vector<bool> flags = {true, false, true};
    SaveFile::Save("guids", guids, s);
    SaveFile::Save("grid", grid, s);
    SaveFile::Save("flags", flags, s);
    SaveFile::Save("empty", std::vector<std::string>{}, s);
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>("guids", {}, s), guids);
    EXPECT_EQ(SaveFile::Load<std::vector<std::vector<int>>>("grid", {}, s), grid);
    EXPECT_EQ(SaveFile::Load<std::vector<bool>>("flags", {}, s), flags);
    // A stored empty list is a value like any other: it must come back empty and not be replaced
    // by the default.
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>("empty", {"default"}, s), std::vector<std::string>{});
    // The type name nests as the C++ type does, which is how lists of different depth or element
    // type are told apart.
    EXPECT_EQ(ReadJson("lists.json")["entries"]["grid"]["type"], "List<List<int>>");
}

// The hook throws just before the rename that would put the new content in place, so the real file
// has to stay as it was, including the entry that was not being saved.
TEST_F(SaveFileTest, InterruptedWriteLeavesThePreviousFileWhole) {
    const auto s = Aes("a.json");
    SaveFile::Save<int>("coins", 10, s);
    SaveFile::Save<int>("gems", 1, Plain("a.json"));
    const auto before = ReadText(folder / "a.json");
    AtomicFile::SetBeforeRenameHookForTesting(
        [](const std::filesystem::path&) { throw std::runtime_error("simulated crash"); });
    // The hook's runtime_error has to arrive as a SaveFileError naming the file, since other
    // exception types pass through the helper.
    const auto message = SaveFileErrorOf([&] { SaveFile::Save<int>("coins", 20, s); });
    EXPECT_NE(message.find("'a.json'"), std::string::npos) << message;
    AtomicFile::SetBeforeRenameHookForTesting(nullptr);

    EXPECT_EQ(ReadText(folder / "a.json"), before);
    // Still 10, so the value 20 of the failed save is not served from memory either.
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, s), 10);
    EXPECT_EQ(SaveFile::Load<int>("gems", 0, Plain("a.json")), 1);
    SaveFile::Save<int>("coins", 30, s); // a leftover temporary file does not get in the way
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, s), 30);
}

// Paths are relative to the data folder and must name a file inside it. Absolute paths, paths that
// climb out and paths that end in a folder are refused with ArgumentError, not SaveFileError, as
// the call itself is wrong and not the file.
TEST_F(SaveFileTest, PathRules) {
    const char* refused[] = {"",  "/etc/passwd", "../outside.json", "a/../../b.json", "a/..", "..", "dir/",
                             ".", "a/."};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        // Each operation that takes a path is tried, because each could otherwise reach outside
        // the data folder by itself.
        EXPECT_THROW(SaveFile::Save<int>("k", 1, Plain(path)), ArgumentError);
        EXPECT_THROW(SaveFile::Load<int>("k", 0, Plain(path)), ArgumentError);
        EXPECT_THROW(SaveFile::FileExists(path), ArgumentError);
        EXPECT_THROW(SaveFile::DeleteFile(path), ArgumentError);
    }
    // The refusal itself is covered by the loop above; this checks that the message quotes the
    // path as it was passed.
    try {
        SaveFile::Load<int>("k", 0, Plain("../x.json"));
    } catch (const ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("'../x.json'"), std::string::npos) << e.what();
    }
    // Dots count only when they form a whole path component, so "a..b.json" and "..hidden" are
    // ordinary names. Save creates missing parent folders: "deep/er" does not exist before.
    const char* accepted[] = {"a.json",   "profiles/slot1.json", "./b.json", "a..b.json",
                              "..hidden", "deep/er/c.sav"};
    for (const char* path : accepted) {
        SCOPED_TRACE(path);
        SaveFile::Save<int>("k", 1, Plain(path));
        EXPECT_EQ(SaveFile::Load<int>("k", 0, Plain(path)), 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / path));
    }
}

TEST_F(SaveFileTest, KeyAndFileOperations) {
    const auto s = Plain("ops.json");
    SaveFile::Save<int>("a", 1, s);
    SaveFile::Save<int>("b", 2, Aes("ops.json"));
    EXPECT_TRUE(SaveFile::FileExists("ops.json"));
    EXPECT_TRUE(SaveFile::FileExists(s));
    // Asks about an encrypted entry with plain settings. Finding and deleting go by the key's
    // name, so neither depends on the encryption asked for.
    EXPECT_TRUE(SaveFile::KeyExists("b", s));
    SaveFile::DeleteKey("b", s);
    EXPECT_FALSE(SaveFile::KeyExists("b", s));
    EXPECT_TRUE(SaveFile::KeyExists("a", s));
    // Deleting a key that was never saved is no error.
    SaveFile::DeleteKey("never", s);
    SaveFile::DeleteFile("ops.json");
    EXPECT_FALSE(SaveFile::FileExists("ops.json"));
    EXPECT_FALSE(SaveFile::KeyExists("a", s));
    SaveFile::DeleteFile("ops.json"); // a missing file is fine
    SaveFile::DeleteKey("a", s);      // so is a key of a missing file
    EXPECT_FALSE(SaveFile::FileExists("ops.json"));
}

// Runs the calls without a settings argument, which must all agree on the same default file, or
// KeyExists and Load would miss what Save wrote.
TEST_F(SaveFileTest, DefaultFileWithDefaultSettings) {
    SaveFile::Save<std::vector<std::string>>("items", {"g1", "g2"});
    EXPECT_TRUE(SaveFile::KeyExists("items"));
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>("items", {}), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_TRUE(std::filesystem::exists(folder / SaveFileSettings::k_DefaultPath));
    SaveFile::DeleteKey("items");
    EXPECT_FALSE(SaveFile::KeyExists("items"));
    EXPECT_EQ(SaveFileSettings().password, build::k_SaveFilePassword);
    EXPECT_EQ(SaveFileSettings().encryption, SaveFileEncryption::None);
}

// Unknown content appears at three levels: beside "entries", inside an entry of a known type, and
// as an entry whose type this code does not know. None of it may stop a read of "k", and a save of
// another key must carry it all over.
TEST_F(SaveFileTest, UnknownFieldsAreReadAndKeptOnRewrite) {
    WriteJson("a.json", Json{{"format", 1},
                             {"writer", "a later version"},
                             {"entries",
                              {{"k", {{"type", "int"}, {"value", 3}, {"note", "extra"}}},
                               {"future", {{"type", "Some::NewRecord"}, {"value", {{"x", 1}}}}}}}});
    EXPECT_EQ(SaveFile::Load<int>("k", 0, Plain("a.json")), 3);
    // Adds a new key, which rewrites the file around the fields checked below.
    SaveFile::Save<int>("n", 4, Plain("a.json"));
    const Json file = ReadJson("a.json");
    EXPECT_EQ(file["writer"], "a later version");
    EXPECT_EQ(file["entries"]["future"]["value"]["x"], 1);
    EXPECT_EQ(file["entries"]["k"]["note"], "extra");
}

TEST_F(SaveFileTest, RewritesReuseTheFileSaltAndDeriveOnce) {
    const auto s = Aes("a.json");
    SaveFile::Save<int>("coins", 1, s);
    // Taken after the first save, which had to derive. The two saves and two loads that follow
    // must find that key again, so the count stays.
    const auto derivations = storage::KeyDerivationCount();
    const Json first = ReadJson("a.json")["entries"]["coins"];
    SaveFile::Save<int>("coins", 2, s);
    SaveFile::Save<int>("gems", 3, s);
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, s), 2);
    EXPECT_EQ(SaveFile::Load<int>("gems", 0, s), 3);
    EXPECT_EQ(storage::KeyDerivationCount(), derivations);

    const Json file = ReadJson("a.json");
    EXPECT_EQ(file["entries"]["coins"]["salt"], first["salt"]);
    EXPECT_EQ(file["entries"]["gems"]["salt"], first["salt"]);
    // Every write draws a fresh nonce.
    EXPECT_NE(file["entries"]["coins"]["nonce"], first["nonce"]);
    // Both entries are encrypted under the same key, as they share salt, password and round count.
    // GCM loses its protection if a nonce repeats under one key, so reusing the salt is acceptable
    // only with a new nonce for each write.
    EXPECT_NE(file["entries"]["coins"]["nonce"], file["entries"]["gems"]["nonce"]);

    // Another password gets its own salt rather than one whose key it has not derived.
    SaveFile::Save<int>("other", 4, Aes("a.json", "T3FhRAGSZHFpl76a"));
    EXPECT_NE(ReadJson("a.json")["entries"]["other"]["salt"], first["salt"]);
}

// A run that has derived a key for a password and count writes further new files under that key's salt
// (each file still stores it), so saving several encrypted files derives once; another password or count
// derives its own.
TEST_F(SaveFileTest, NewFilesTakeASaltAlreadyDerivedForTheSamePasswordAndCount) {
    const auto s = Aes("a.json");
    SaveFile::Save<int>("coins", 1, s);
    const auto derivations = storage::KeyDerivationCount();
    // The reference for the other files: an equal salt means the key was reused, a different one
    // that a new key was derived.
    const Json salt = ReadJson("a.json")["entries"]["coins"]["salt"];

    SaveFile::Save<int>("gems", 2, Aes("b.json"));
    SaveFile::Save<int>("keys", 3, Aes("c.json"));
    EXPECT_EQ(storage::KeyDerivationCount(), derivations);
    EXPECT_EQ(ReadJson("b.json")["entries"]["gems"]["salt"], salt);
    EXPECT_EQ(ReadJson("c.json")["entries"]["keys"]["salt"], salt);
    EXPECT_EQ(SaveFile::Load<int>("gems", 0, Aes("b.json")), 2);
    EXPECT_EQ(SaveFile::Load<int>("keys", 0, Aes("c.json")), 3);

    SaveFile::Save<int>("other", 4, Aes("d.json", "T3FhRAGSZHFpl76a"));
    EXPECT_NE(ReadJson("d.json")["entries"]["other"]["salt"], salt);
    auto fewer = Aes("e.json");
    // The round count is part of what identifies a key: the password is the same as for a.json,
    // yet 1000 rounds give another key.
    fewer.iterations = 1000;
    SaveFile::Save<int>("other", 5, fewer);
    EXPECT_NE(ReadJson("e.json")["entries"]["other"]["salt"], salt);
    // One derivation for the other password in d.json and one for the lower count in e.json;
    // b.json and c.json added none.
    EXPECT_EQ(storage::KeyDerivationCount(), derivations + 2);
    EXPECT_EQ(SaveFile::Load<int>("other", 0, fewer), 5);
}

// Encrypted settings with few rounds, so the tests of early derivations stay quick.
SaveFileSettings QuickAes(const std::string& path) {
    auto settings = Aes(path);
    settings.iterations = 2000;
    return settings;
}

// Saving the value an entry already holds, stored as the settings would store it, writes nothing (the
// quit saves every file); any difference a read or a later run could see is written.
TEST_F(SaveFileTest, AWriteOfWhatTheEntryHoldsLeavesTheFileAlone) {
    const auto quick = QuickAes("a.json");
    auto moreRounds = quick;
    moreRounds.iterations = 3000;
    auto otherPassword = quick;
    otherPassword.password = "T3FhRAGSZHFpl76a";
    // Two saves of the same key, one after the other. The types and raw JSON values go to
    // SaveEntry directly, so a case can set a type name or a number form that the typed Save would
    // not choose; "written" tells whether the second save has to reach the disk.
    struct Case {
        const char* name;
        SaveFileSettings firstSettings;
        const char* firstType;
        Json first;
        SaveFileSettings secondSettings;
        const char* secondType;
        Json second;
        bool written;
    };
    // The -0 and 1.0 cases rule out a plain == on the JSON values: 0.0 equals -0.0 and the integer
    // 1 equals 1.0, yet each pair is stored as different text. The encrypted cases need the old
    // value decrypted first, since a new nonce makes the encrypted text differ even for the same
    // value.
    const Case cases[] = {
        {"plain, same int", Plain("a.json"), "int", 1, Plain("a.json"), "int", 1, false},
        {"plain, same list", Plain("a.json"), "List<int>", Json::array({1, 2}), Plain("a.json"), "List<int>",
         Json::array({1, 2}), false},
        {"plain, same float", Plain("a.json"), "float", 0.5, Plain("a.json"), "float", 0.5, false},
        {"plain, another value", Plain("a.json"), "int", 1, Plain("a.json"), "int", 2, true},
        {"plain, -0 for 0", Plain("a.json"), "float", 0.0, Plain("a.json"), "float", -0.0, true},
        {"plain, 1.0 for 1", Plain("a.json"), "float", 1, Plain("a.json"), "float", 1.0, true},
        {"plain, another type", Plain("a.json"), "int", 1, Plain("a.json"), "long", 1, true},
        {"encrypted, same value", quick, "int", 1, quick, "int", 1, false},
        {"encrypted, another value", quick, "int", 1, quick, "int", 2, true},
        {"encrypted, more rounds", quick, "int", 1, moreRounds, "int", 1, true},
        {"encrypted, another password", quick, "int", 1, otherPassword, "int", 1, true},
        {"encrypted, now plain", quick, "int", 1, Plain("a.json"), "int", 1, true},
        {"plain, now encrypted", Plain("a.json"), "int", 1, quick, "int", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the first save would meet the entry of the previous case.
        SaveFile::DeleteFile("a.json");
        SaveFile::SaveEntry("coins", c.firstType, c.first, c.firstSettings);
        int writes = 0;
        // The hook runs once per write, just before the rename, so it counts writes without
        // looking at the file. It is set only after the first save, which is not to be counted.
        AtomicFile::SetBeforeRenameHookForTesting([&](const std::filesystem::path&) { ++writes; });
        SaveFile::SaveEntry("coins", c.secondType, c.second, c.secondSettings);
        AtomicFile::SetBeforeRenameHookForTesting(nullptr);
        EXPECT_EQ(writes, c.written ? 1 : 0);
        const auto stored = SaveFile::LoadEntry("coins", c.secondSettings);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->typeName, c.secondType);
        // Compares the printed form, which tells -0.0 from 0.0 and 1.0 from 1 where == does not.
        EXPECT_EQ(stored->value.dump(), c.second.dump());
    }

    // After a failed write the file is written again even with the value it still holds, so the quit's
    // list of unsaved files clears.
    SaveFile::Save<int>("coins", 1, quick);
    AtomicFile::SetBeforeRenameHookForTesting(
        [](const std::filesystem::path&) { throw std::runtime_error("simulated crash"); });
    // The disk keeps the value 1 while the file is now listed as unsaved.
    SaveFileErrorOf([&] { SaveFile::Save<int>("coins", 2, quick); });
    int writes = 0;
    // Replaces the throwing hook, so the next save can succeed and is counted.
    AtomicFile::SetBeforeRenameHookForTesting([&](const std::filesystem::path&) { ++writes; });
    // Equal to the stored value, so the shortcut tested above would skip it. The earlier failure
    // must override that, or the file would stay on the unsaved list.
    SaveFile::Save<int>("coins", 1, quick);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(SaveFile::UnsavedFiles().empty());
}

// Derivations started ahead are taken by the first reads and writes, never run a second time for them:
// two files of two salts cost two derivations however the reads and the workers interleave.
TEST_F(SaveFileTest, StartedDerivationsAreTakenByTheFirstUseNotRepeated) {
    SaveFile::Save<int>("coins", 7, QuickAes("a.json"));
    // Without forgetting, b.json would take over the salt of a.json and there would be one key to
    // derive, not two.
    storage::ForgetKeysForTesting();
    SaveFile::Save<int>("gems", 8, QuickAes("b.json"));
    const Json saltA = ReadJson("a.json")["entries"]["coins"]["salt"];
    // A precondition for the counts below, which expect one derivation for each of two salts.
    ASSERT_NE(ReadJson("b.json")["entries"]["gems"]["salt"], saltA);

    storage::ForgetKeysForTesting();
    auto before = storage::KeyDerivationCount();
    // Finds the salts in the files of the data folder and starts their derivations in the
    // background. The loads follow without waiting, so they may meet a derivation that is not
    // started, running or done.
    SaveFile::StartKeyDerivations(k_Password);
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, QuickAes("a.json")), 7);
    EXPECT_EQ(SaveFile::Load<int>("gems", 0, QuickAes("b.json")), 8);
    // The count is final only once the workers are idle; a second derivation of the same salt
    // could otherwise come after the check.
    storage::WaitForKeyDerivations();
    EXPECT_EQ(storage::KeyDerivationCount(), before + 2);
    // Keys already derived are not started again.
    SaveFile::StartKeyDerivations(k_Password);
    storage::WaitForKeyDerivations();
    EXPECT_EQ(storage::KeyDerivationCount(), before + 2);

    // A write picks the file's own salt once its started key is there, as after a read.
    storage::ForgetKeysForTesting();
    before = storage::KeyDerivationCount();
    SaveFile::StartKeyDerivations(k_Password);
    SaveFile::Save<int>("coins", 9, QuickAes("a.json"));
    storage::WaitForKeyDerivations();
    // Two again: the save uses the started key of a.json, while the key of b.json is derived
    // although nothing here reads that file.
    EXPECT_EQ(storage::KeyDerivationCount(), before + 2);
    EXPECT_EQ(ReadJson("a.json")["entries"]["coins"]["salt"], saltA);
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, QuickAes("a.json")), 9);
    EXPECT_EQ(storage::KeyDerivationCount(), before + 2);
}

// Keys started for a folder before it is the data folder (as the player starts them from the command
// line) serve its reads; the start once it is the data folder adds nothing, and a folder that does not
// exist starts nothing.
TEST_F(SaveFileTest, KeysStartedForAFolderAheadServeItsReadsOnce) {
    SaveFile::Save<int>("coins", 7, QuickAes("a.json"));
    storage::ForgetKeysForTesting();
    const auto before = storage::KeyDerivationCount();
    // Must neither throw nor count, so that a wrong folder passed ahead of time does no harm.
    SaveFile::StartKeyDerivationsIn(folder.path() / "missing", k_Password);
    SaveFile::StartKeyDerivationsIn(folder.path(), k_Password);
    // Waiting before any read proves that the one derivation came from the early start and not
    // from the Load below.
    storage::WaitForKeyDerivations();
    EXPECT_EQ(storage::KeyDerivationCount(), before + 1) << "derived ahead, before any read";
    SaveFile::StartKeyDerivations(k_Password);
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, QuickAes("a.json")), 7);
    storage::WaitForKeyDerivations();
    EXPECT_EQ(storage::KeyDerivationCount(), before + 1);
}

// A started derivation that fails reaches the read as the same error the read's own derivation gives,
// and is forgotten, so a later read derives afresh.
TEST_F(SaveFileTest, AFailedStartedDerivationIsReportedByTheReadAsWithoutIt) {
    SaveFile::Save<int>("coins", 7, QuickAes("a.json"));
    storage::ForgetKeysForTesting();
    storage::SetDerivationFailureForTesting(true);
    // The reference message: no derivation was started, so the read runs its own and fails.
    const auto unstarted = SaveFileErrorOf([] { SaveFile::Load<int>("coins", 0, QuickAes("a.json")); });
    ASSERT_NE(unstarted, "");
    SaveFile::StartKeyDerivations(k_Password);
    const auto started = SaveFileErrorOf([] { SaveFile::Load<int>("coins", 0, QuickAes("a.json")); });
    EXPECT_EQ(started, unstarted);
    SaveFile::StartKeyDerivations(k_Password);
    // The started derivation has to finish while the failure is still forced. Were the flag
    // cleared first, a worker might succeed and the recovery of the later read would not be
    // tested.
    storage::WaitForKeyDerivations();
    storage::SetDerivationFailureForTesting(false);
    EXPECT_EQ(SaveFile::Load<int>("coins", 0, QuickAes("a.json")), 7);
}

// Starting reads what it can and says nothing: damaged files, folders and entries of more rounds than
// this build writes are left to their reads, which report them as before.
TEST_F(SaveFileTest, StartingDerivationsSkipsWhatItCannotUse) {
    // Has all the fields of an encrypted entry, so the file reads as well formed and its round
    // count is what stands out.
    const Json many = {{"type", "int"},          {"enc", "aes-256-gcm"},
                       {"kdf", "pbkdf2-sha256"}, {"iter", 100'001},
                       {"salt", "AAECAwQFBgc="}, {"nonce", "AAECAwQFBgcICQoL"},
                       {"data", "AAEC"},         {"tag", "AAECAwQFBgcICQoLDA0ODw=="}};
    WriteJson("many.json", Json{{"format", 1}, {"entries", {{"k", many}}}});
    WriteText(folder / "cut.json", "{\"format\": 1, \"entries\": {");
    WriteText(folder / "other.json", "[]");
    // A folder among the files: the scan has to pass over it rather than try to read it.
    std::filesystem::create_directory(folder / "profiles");
    // Recorded before the start, so the last check can show that the start does not change what
    // the read reports.
    const auto cut = SaveFileErrorOf([] { SaveFile::Load<int>("k", 0, QuickAes("cut.json")); });
    storage::ForgetKeysForTesting();

    LogCapture log;
    const auto before = storage::KeyDerivationCount();
    SaveFile::StartKeyDerivations(k_Password);
    storage::WaitForKeyDerivations();
    EXPECT_EQ(storage::KeyDerivationCount(), before);
    // Problems are left to the read that needs the file; a log line here would report files nobody
    // asked for.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(SaveFileErrorOf([] { SaveFile::Load<int>("k", 0, QuickAes("cut.json")); }), cut);
}

TEST_F(SaveFileTest, ErrorsAndLogsNeverShowThePassword) {
    LogCapture log;
    std::vector<std::string> messages;
    // Catches std::exception and not just SaveFileError, because the last action is refused with
    // another type, ArgumentError.
    const auto collect = [&](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            messages.push_back(e.what());
        }
    };
    SaveFile::Save<int>("coins", 1, Aes("a.json"));
    // The five actions fail in different places: wrong password, wrong type, changed tag, cut-off
    // file and refused path. Each builds its own message, so each is a separate chance to include
    // the settings' password.
    collect([] { SaveFile::Load<int>("coins", 0, Aes("a.json", "V3JvbmdQYXNzd29y")); });
    collect([] { SaveFile::Load<std::string>("coins", "", Aes("a.json")); });
    Json file = ReadJson("a.json");
    file["entries"]["coins"]["tag"] = FlipByteOf(file["entries"]["coins"]["tag"], 2);
    WriteJson("a.json", file);
    collect([] { SaveFile::Load<int>("coins", 0, Aes("a.json")); });
    WriteText(folder / "a.json", "{\"format\": 1, \"entries\": {\"coins\"");
    collect([] { SaveFile::Load<int>("coins", 0, Aes("a.json")); });
    collect([] { SaveFile::Save<int>("coins", 0, Aes("/abs.json")); });

    // One message per action; fewer would mean that an action did not throw and its text went
    // unchecked.
    ASSERT_EQ(messages.size(), 5u);
    for (const auto& message : messages) {
        EXPECT_EQ(message.find(k_Password), std::string::npos) << message;
        EXPECT_EQ(message.find(build::k_SaveFilePassword), std::string::npos) << message;
    }
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.text.find(k_Password), std::string::npos) << entry.text;
}

// Uses TEST and not the fixture, whose SetUp would set a data folder. Prefs is reset as well,
// because its folder serves as a fallback and would let the calls succeed.
TEST(SaveFileNoFolder, OperationsNeedADataFolder) {
    SaveFile::ResetForTesting();
    Prefs::ResetForTesting();
    EXPECT_THROW(SaveFile::Load<int>("k", 0), InvalidOperationError);
    EXPECT_THROW(SaveFile::dataFolder(), InvalidOperationError);
}

// A folder set on SaveFile takes precedence over that of Prefs from then on. Nothing is moved: the
// key saved in the first folder is not found in the second.
TEST(SaveFileNoFolder, ThePreferenceStoreFolderServesUntilOneIsSet) {
    SaveFile::ResetForTesting();
    TempFolder prefsFolder;
    Prefs::SetDataFolder(prefsFolder.path());
    SaveFile::Save<int>("k", 1);
    EXPECT_TRUE(std::filesystem::exists(prefsFolder / SaveFileSettings::k_DefaultPath));
    TempFolder own;
    SaveFile::SetDataFolder(own.path());
    EXPECT_FALSE(SaveFile::KeyExists("k"));
    EXPECT_EQ(SaveFile::dataFolder(), own.path());
    // The folder given to Prefs ends with this test, so Prefs must not keep pointing at it.
    Prefs::ResetForTesting();
}
