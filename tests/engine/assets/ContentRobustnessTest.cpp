// Content that is damaged, deep, unreadable or refers to what did not load; rotations and wiring
// that must survive being written, read and copied.
#include "tests/support/ContentTypesTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonUtility.h"
#include "engine/assets/ObjectTreeWriter.h"
#include "engine/object/Transform.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneFiles.h"
#include "engine/testing/World.h"

#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

using namespace ContentTest;
using engine::AssetDatabase;
using engine::SceneObject;

namespace {

// A list element that holds a wired event, as menus and shops keep rows of buttons.
struct Row {
    std::string m_Label;
    engine::WiredEvent<> m_OnPick;
    // Row has no base type, so it is neither a component nor an asset; in this test content
    // reaches it as an element of m_Rows. The field names given here are the JSON keys, so
    // renaming one also means changing the template text in the wired event test.
    static void Reflect(engine::TypeBuilder<Row>& t) {
        t.Name("Row");
        t.Field("m_Label", &Row::m_Label);
        t.Field("m_OnPick", &Row::m_OnPick);
    }
};

// Keeps its rows by value in a vector, so a Row and the event inside it get a new address when the
// vector reallocates. The wired event test depends on that.
class RowList : public engine::Behaviour {
public:
    std::vector<Row> m_Rows;
    static void Reflect(engine::TypeBuilder<RowList>& t) {
        t.Name("RowList");
        t.Base<engine::Behaviour>();
        t.Field("m_Rows", &RowList::m_Rows);
    }
};

// A data asset with numbers of each width, as shop prices and placements are.
class PricedSO : public engine::DataAsset {
public:
    // A float holds up to about 3.4028e38 and a double up to about 1.8e308, so one number, such as
    // 1e308, is an error in this field and fine in m_Precise.
    float m_Price = 0;
    double m_Precise = 0;
    // Written as a list in JSON. Its elements are checked as floats one by one, and an error gives
    // the index, as in m_Spot[1].
    engine::Vector3 m_Spot;
    static void Reflect(engine::TypeBuilder<PricedSO>& t) {
        t.Name("PricedSO");
        t.Base<engine::DataAsset>();
        t.Field("m_Price", &PricedSO::m_Price);
        t.Field("m_Precise", &PricedSO::m_Precise);
        t.Field("m_Spot", &PricedSO::m_Spot);
    }
};

// GoogleTest builds a new fixture object for each test, so m_World exists before SetUp runs, lasts
// for one test and is not shared with the next.
class ContentRobustnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is meant not to exist: each test brings its own content, as text or in a
        // temporary folder.
        engine::InstallContent("/nonexistent");
        RegisterContentTestTypes();
        engine::Register<Row>();
        engine::Register<RowList>();
        engine::Register<PricedSO>();
        // Log() is not part of the fixture, so entries from an earlier test could still be in it
        // and would break a test that compares the whole log.
        Log().clear();
    }
    engine::testing::World m_World;
};

// Gives the text of a CurrencySO asset and adds m_Next only when next is not empty.
// Currency("first", "b/Second") has the fields "m_Key": "first" and "m_Next": {"$asset":
// "b/Second"}. Both values go in unescaped, so they must not contain quotes or backslashes.
std::string Currency(const std::string& key, const std::string& next = "") {
    std::string fields = R"("m_Key": ")" + key + R"(")";
    if (!next.empty()) {
        fields += R"(, "m_Next": {"$asset": ")" + next + R"("})";
    }
    return R"({"type": "CurrencySO", "fields": {)" + fields + "}}";
}

// Adds as many closing parts as opening ones, so the text stays balanced and its depth is what a
// test measures. Nested(2, "[", "", "]") gives "[[]]", and a depth of zero gives inner alone.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += inner;
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

// Each step opens an object and its children array, which makes two JSON levels, and the leaf adds
// one more: DeepChildren(100) is 201 levels deep and has 100 objects above the leaf.
std::string DeepChildren(int depth) {
    return Nested(depth, R"({"name": "n", "children": [)", R"({"name": "leaf"})", "]}");
}

// Catches ContentError only, so an exception of an unrelated type still escapes and fails the
// test. When nothing is thrown, the returned text shows up in the failed comparison.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return "no error";
}

// Compares bytes, which is stricter than comparing values: 0.0 and -0.0 differ here. So do q and
// -q, although both stand for the same rotation.
bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A disk on which one folder cannot be listed.
class DiskWithABadFolder final : public engine::detail::ContentDisk {
public:
    explicit DiskWithABadFolder(std::filesystem::path bad) : m_Bad(std::move(bad)) {}
    std::error_code List(const std::filesystem::path& folder, std::vector<std::filesystem::path>& folders,
                         std::vector<std::filesystem::path>& files) const override {
        // The error is returned directly because file permissions would not stop a test that runs
        // as root. Paths compare by spelling, so m_Bad must be written the way the loader builds
        // it, root / name. Other folders get the real listing.
        if (folder == m_Bad) {
            return std::make_error_code(std::errc::permission_denied);
        }
        return ContentDisk::List(folder, folders, files);
    }

private:
    std::filesystem::path m_Bad;
};

// The error a scene file's text gives (the last error logged), or "compiled".
std::string SceneError(engine::testing::World& world, const std::string& text) {
    // Clearing first makes sure that the last error found below comes from this text and not from
    // an earlier call.
    world.log().Clear();
    if (engine::SceneFiles::CompileText("scenes/S.scene.json", text)) {
        return "compiled";
    }
    const auto errors = world.log().Texts(engine::LogLevel::Error);
    // A refusal that logged nothing gets a text of its own, so it can be mistaken neither for
    // success nor for an expected message.
    return errors.empty() ? "no error logged" : errors.back();
}

} // namespace

TEST_F(ContentRobustnessTest, AnUnreadableFileOrFolderIsDroppedByNameAndTheRestLoads) {
    engine::test::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "good");
    std::filesystem::create_directories(folder.path() / "locked");
    engine::test::WriteText(folder.path() / "good/Gold.asset.json", Currency("gold"));
    engine::test::WriteText(folder.path() / "locked/Gems.asset.json", Currency("gems"));
    // Reading this file fails with an I/O error whoever runs the test (even root).
    std::filesystem::create_symlink("/proc/self/mem", folder.path() / "good/Broken.asset.json");

    const auto report = AssetDatabase::LoadAll(folder.path());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "good/Broken.asset.json: cannot read the file: Input/output error");
    EXPECT_TRUE(
        m_World.log().Contains(engine::LogLevel::Error, "Content file failed to load: " + report.errors[0]));
    EXPECT_EQ(report.loaded, 2);
    // The next load reads the same folder, and a path that is loaded already is refused, so
    // good/Gold has to go before it can load again.
    AssetDatabase::UnloadAll();

    const auto withBadFolder =
        engine::detail::LoadAllFrom(folder.path(), DiskWithABadFolder(folder.path() / "locked"));
    // The folder's error comes before that of good/Broken, although "good" sorts before "locked".
    // Gems disappears with its folder and gets no error of its own, which leaves Gold as the one
    // asset loaded.
    ASSERT_EQ(withBadFolder.errors.size(), 2u);
    EXPECT_EQ(withBadFolder.errors[0], "locked/: cannot read the folder: Permission denied");
    EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Error,
                                       "Content folder failed to load: " + withBadFolder.errors[0]));
    EXPECT_EQ(withBadFolder.loaded, 1);
    EXPECT_NE(AssetDatabase::Find("good/Gold"), nullptr);
    EXPECT_EQ(AssetDatabase::Find("locked/Gems"), nullptr);
}

// A folder of the game's size is read, parsed and its templates compiled on several threads: every file
// still loads or fails with the error, and in the order, that a small folder read on one thread gives,
// and a file that cannot be read says so before anything else (here: that its path is loaded already).
TEST_F(ContentRobustnessTest, ALargeFolderReportsEachFileAsASmallOneDoes) {
    // Writes the same broken content under either root, with one folder per kind of failure, so
    // that the order of the errors can be read from the letters. In e, the asset loads and the
    // template is refused, because both would use the path e/Twice.
    const auto writeBroken = [](const std::filesystem::path& root) {
        // p and q stay empty in the small tree and take the good files in the large one, so they
        // add no errors to either list.
        for (const char* sub : {"a", "b", "c", "d", "e", "f", "h", "p", "q"})
            std::filesystem::create_directories(root / sub);
        std::filesystem::create_symlink("/proc/self/mem", root / "a/Broken.asset.json");
        engine::test::WriteText(root / "b/Cut.asset.json", R"({"type": )");
        engine::test::WriteText(root / "c/Unknown.template.json",
                                R"({"object": {"name": "T", "components": [{"type": "NoSuchComponent"}]}})");
        engine::test::WriteText(root / "d/Key.template.json", R"({"objekt": {"name": "T"}})");
        engine::test::WriteText(root / "e/Twice.asset.json", Currency("twice"));
        engine::test::WriteText(root / "e/Twice.template.json", R"({"object": {"name": "T"}})");
        // Opening a FIFO for reading waits for a writer, and none comes here, so the type of the
        // file has to be found out before it is opened. A failed assertion leaves this lambda
        // only, not the test that called it.
        ASSERT_EQ(::mkfifo((root / "f/Pipe.asset.json").c_str(), 0600), 0);
        // The folder has the name of a content file. Making it also makes g, which is why g is not
        // in the list above.
        std::filesystem::create_directories(root / "g/Folder.asset.json");
        engine::test::WriteText(root / "h/Value.template.json", R"({"object": {"name": "T", "components": [
            {"type": "Counter", "fields": {"m_Count": "many"}}]}})");
    };
    engine::test::TempFolder small;
    writeBroken(small.path());
    const auto alone = AssetDatabase::LoadAll(small.path());
    AssetDatabase::UnloadAll();
    // Nine entries are written, and e/Twice.asset.json is the one that loads, which leaves eight
    // errors.
    ASSERT_EQ(alone.errors.size(), 8u);
    EXPECT_EQ(alone.errors[0], "a/Broken.asset.json: cannot read the file: Input/output error");
    EXPECT_EQ(alone.errors[2], "c/Unknown.template.json: $.object.components[0].type: unknown type "
                               "'NoSuchComponent'");
    EXPECT_EQ(alone.errors[3], "d/Key.template.json: $.objekt: unknown key 'objekt' of a template file");
    EXPECT_EQ(alone.errors[4], "e/Twice.template.json: $: the path 'e/Twice' is used by two files");
    EXPECT_EQ(alone.errors[5], "f/Pipe.asset.json: is not a regular file");
    EXPECT_EQ(alone.errors[6], "g/Folder.asset.json: is a folder, not a content file");
    EXPECT_EQ(alone.errors[7], "h/Value.template.json: $.object.components[0].fields.m_Count: expected an "
                               "integer, found a string");

    engine::test::TempFolder large;
    writeBroken(large.path());
    // The good files lie in p and q, after a to h in path order, so the errors they give on the
    // second load come after those of the broken files.
    const int fillers = 48;
    for (int i = 0; i < fillers; ++i) {
        const std::string name = "Coin" + std::to_string(i);
        engine::test::WriteText(large.path() / "p" / (name + ".asset.json"),
                                Currency("coin" + std::to_string(i)));
        engine::test::WriteText(large.path() / "q" / (name + ".template.json"),
                                R"({"object": {"name": ")" + name + R"(", "components": [
                                    {"type": "Counter", "fields": {"m_Count": )" +
                                    std::to_string(i) + "}}]}}");
    }
    const auto report = AssetDatabase::LoadAll(large.path());
    EXPECT_EQ(report.errors, alone.errors);
    EXPECT_EQ(report.loaded, 2 * fillers + 1); // and e/Twice.asset.json
    for (int i = 0; i < fillers; ++i) {
        const std::string name = "Coin" + std::to_string(i);
        auto* coin = AssetDatabase::Load<CurrencySO>("p/" + name);
        ASSERT_NE(coin, nullptr) << i;
        EXPECT_EQ(coin->m_Key, "coin" + std::to_string(i));
        auto* made = AssetDatabase::Load<engine::ObjectTemplate>("q/" + name);
        ASSERT_NE(made, nullptr) << i;
        auto* counter = engine::Instantiate<Counter>(*made);
        ASSERT_NE(counter, nullptr) << i;
        // Each template carries its own number, so a result stored under the path of another file
        // would show up here.
        EXPECT_EQ(counter->m_Count, i);
    }

    // Loaded again on top: each file that loaded is refused as loaded already, once it could be read (a
    // loaded file that is now a FIFO says that).
    std::filesystem::remove(large.path() / "p/Coin1.asset.json");
    // What was loaded from Coin1 is still in the database, so this file now has two reasons to be
    // refused: its kind on disk and its path being in use. The kind has to be the one reported.
    ASSERT_EQ(::mkfifo((large.path() / "p/Coin1.asset.json").c_str(), 0600), 0);
    const auto again = AssetDatabase::LoadAll(large.path());
    // With 48 fillers of each kind this is 96 files, plus the eight broken ones and
    // e/Twice.asset.json: 105 errors.
    ASSERT_EQ(again.errors.size(), 2u * fillers + 9u); // e/Twice.asset.json too
    EXPECT_EQ(again.errors[0], alone.errors[0]);
    EXPECT_EQ(again.errors[1], alone.errors[1]);
    // e/Twice.asset.json now fails too and takes index 4, before its template. That moves f/Pipe
    // from 5 to 6 and puts the first two coins at 9 and 10.
    EXPECT_EQ(again.errors[4], "e/Twice.asset.json: $: the path 'e/Twice' is already loaded");
    EXPECT_EQ(again.errors[6], "f/Pipe.asset.json: is not a regular file");
    EXPECT_EQ(again.errors[9], "p/Coin0.asset.json: $: the path 'p/Coin0' is already loaded");
    EXPECT_EQ(again.errors[10], "p/Coin1.asset.json: is not a regular file");
    EXPECT_EQ(again.loaded, 0);
}

TEST_F(ContentRobustnessTest, SyntaxErrorsGiveTheFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Columns count from 1 and give the start of the token that stopped the parser. The second
    // text ends after nine characters, so its error is at column 10; in the third, 1e400 begins at
    // column 25. An empty file and a well-formed array have no such token, so their errors name
    // the root, $, instead.
    const Case cases[] = {
        {"{\"type\": \"CurrencySO\",\n \"fields\": {\"m_Key\": \"x\",}}",
         "x/Bad.asset.json: line 2, column 26: malformed JSON: syntax error while parsing object key - "
         "unexpected '}'; "
         "expected string literal"},
        {"{\"type\": ",
         "x/Bad.asset.json: line 1, column 10: malformed JSON: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
        {"{\"type\": \"CurrencySO\",\n \"fields\": {\"m_Amount\": 1e400}}",
         "x/Bad.asset.json: line 2, column 25: malformed JSON: number overflow parsing '1e400'"},
        {"  \n ", "x/Bad.asset.json: $: the file is empty"},
        {"[1, 2]", "x/Bad.asset.json: $: expected an object, found an array"},
    };
    for (const auto& c : cases) {
        // Each case loads x/Good at the same path, which would be refused if the database carried
        // over from the case before. So each case has a World of its own and registers the types
        // again.
        engine::testing::World world;
        RegisterContentTestTypes();
        const auto report =
            AssetDatabase::LoadFiles({{"x/Bad.asset.json", c.text}, {"x/Good.asset.json", Currency("g")}});
        ASSERT_EQ(report.errors.size(), 1u) << c.text;
        EXPECT_EQ(report.errors[0], c.error);
        EXPECT_EQ(report.loaded, 1);
    }
    // This text comes from no file, so the message starts with the position. The third line is "3
    // 4]", and the 4 in column 3 stands where a comma or the closing bracket was due.
    EXPECT_EQ(
        ErrorOf([] { engine::JsonUtility::FromJson<std::vector<int>>("[1,\n2,\n3 4]"); }),
        "line 3, column 3: malformed JSON: syntax error while parsing array - unexpected number literal; "
        "expected ']'");
    EXPECT_EQ(SceneError(m_World, "{\"objects\": [\n  {\"name\": }]}"),
              "Scene file failed to load: scenes/S.scene.json: line 2, column 12: malformed JSON: syntax "
              "error while "
              "parsing value - unexpected '}'; expected '[', '{', or a literal");
}

TEST_F(ContentRobustnessTest, AHugeBadTokenMakesAShortError) {
    // The string is never closed, so the bad token runs through all 1048576 letters to the end of
    // the text.
    const std::string unterminated =
        R"({"type": "CurrencySO", "fields": {"m_Key": ")" + std::string(1 << 20, 'a');
    // A 1 followed by 1048576 zeros is correct JSON syntax but overflows a double, so this text
    // tests the number error and the one above tests the syntax error.
    const std::string digits =
        R"({"type": "CurrencySO", "fields": {"m_Amount": 1)" + std::string(1 << 20, '0') + "}}";
    for (const std::string& text : {unterminated, digits}) {
        const auto report = AssetDatabase::LoadFiles({{"x/Bad.asset.json", text}});
        ASSERT_EQ(report.errors.size(), 1u);
        const std::string& error = report.errors[0];
        // The limit covers the whole message, with file name and position. The text checked last,
        // " bytes)...", marks where the token was cut; an uncut token would put about a megabyte
        // into the report.
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
        EXPECT_EQ(error.rfind("x/Bad.asset.json: line 1, column ", 0), 0u) << error.substr(0, 300);
        EXPECT_NE(error.find(" bytes)..."), std::string::npos) << error.substr(0, 300);
    }
}

// Content numbers must be finite in their field's type: a price of 1e308 in a float would be infinity.
TEST_F(ContentRobustnessTest, NumbersThatAreNotFiniteInTheirFieldAreContentErrors) {
    struct Case {
        const char* fields;
        const char* error; // empty: loads
    };
    // JSON has no literal for NaN or infinity, so these arrive as strings and must be refused in
    // that form too. The last case stays just inside the float range and within the double range,
    // to show that large finite values still load.
    const Case cases[] = {
        {R"("m_Price": 1e308)", "x/P.asset.json: $.fields.m_Price: 1e+308 is beyond the range of a float"},
        {R"("m_Price": -3.5e38)",
         "x/P.asset.json: $.fields.m_Price: -3.5e+38 is beyond the range of a float"},
        {R"("m_Price": "NaN")",
         R"(x/P.asset.json: $.fields.m_Price: expected a finite number, found the string "NaN")"},
        {R"("m_Price": "Infinity")",
         R"(x/P.asset.json: $.fields.m_Price: expected a finite number, found the string "Infinity")"},
        {R"("m_Precise": "-Infinity")",
         R"(x/P.asset.json: $.fields.m_Precise: expected a finite number, found the string "-Infinity")"},
        {R"("m_Spot": [0, 1e39, 0])",
         "x/P.asset.json: $.fields.m_Spot[1]: 1e+39 is beyond the range of a float"},
        {R"("m_Price": 3.4028234e38, "m_Precise": 1e308, "m_Spot": [1, 2, 3])", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const auto report = AssetDatabase::LoadFiles(
            {{"x/P.asset.json", std::string(R"({"type": "PricedSO", "fields": {)") + c.fields + "}}"}});
        if (*c.error == '\0') {
            // GoogleTest evaluates the streamed message only when the check fails, so front() is
            // not called on the empty list of a good report.
            EXPECT_TRUE(report.ok()) << report.errors.front();
        } else {
            ASSERT_EQ(report.errors.size(), 1u);
            EXPECT_EQ(report.errors[0], c.error);
        }
        // The cases share the path x/P, so whatever loaded has to be removed before the next one.
        AssetDatabase::UnloadAll();
    }
}

// Anything on disk named like a content file that is not a regular one fails by name; the rest loads.
TEST_F(ContentRobustnessTest, WhatIsNotARegularContentFileFailsByNameAndTheRestLoads) {
    engine::test::TempFolder folder;
    const auto root = folder.path();
    std::filesystem::create_directories(root / "x");
    engine::test::WriteText(root / "x/Gold.asset.json", Currency("gold"));
    // The target is not created, so the link exists while the file behind it does not.
    std::filesystem::create_symlink(root / "x/Gone.json", root / "x/Dangling.asset.json");
    ASSERT_EQ(::mkfifo((root / "x/Fifo.asset.json").c_str(), 0600), 0);
    // /dev/zero has no end, so reading it to the end would never finish. It is reached through a
    // link, so the type that counts is that of the target.
    std::filesystem::create_symlink("/dev/zero", root / "x/Device.asset.json");
    // The folder is reported for its name and is still searched: Gems inside it loads, with the
    // folder's full name as part of its path. That makes two files loaded, with Gold.
    std::filesystem::create_directories(root / "x/Folder.asset.json");
    engine::test::WriteText(root / "x/Folder.asset.json/Gems.asset.json", Currency("gems"));
    // Spaces after the value are legal JSON, so the size is the one thing wrong with this file: 51
    // + 4096 = 4147 bytes against a limit of 1024.
    engine::test::WriteText(root / "x/Huge.asset.json", Currency("huge") + std::string(4096, ' '));
    AssetDatabase::maxFileBytes(1024);

    const auto report = AssetDatabase::LoadAll(root);
    const std::vector<std::string> expected = {
        "x/Dangling.asset.json: is a symbolic link to nothing",
        "x/Device.asset.json: is not a regular file",
        "x/Fifo.asset.json: is not a regular file",
        "x/Folder.asset.json: is a folder, not a content file",
        "x/Huge.asset.json: is " + std::to_string(Currency("huge").size() + 4096) +
            " bytes, over the limit of 1024 bytes for a content file",
    };
    EXPECT_EQ(report.errors, expected);
    EXPECT_EQ(report.loaded, 2);
    EXPECT_NE(AssetDatabase::Find("x/Gold"), nullptr);
    EXPECT_NE(AssetDatabase::Find("x/Folder.asset.json/Gems"), nullptr);
    EXPECT_EQ(AssetDatabase::maxFileBytes(), 1024u);
    AssetDatabase::UnloadAll();
    // The size limit is a static setting, not part of the fixture or of a single load. Reset puts
    // the default back.
    AssetDatabase::Reset();
    EXPECT_EQ(AssetDatabase::maxFileBytes(), AssetDatabase::k_DefaultMaxFileBytes);
}

TEST_F(ContentRobustnessTest, NestingPastTheLimitIsAContentErrorNamingTheFile) {
    // 129 levels of children are 258 levels of JSON: one pair past the limit.
    const std::string tooDeep = DeepChildren(128);
    // With the wrapping object this makes 1 + 2 * 100 + 1 = 202 levels, within the limit of 256.
    const std::string deepButFine = DeepChildren(100);
    const auto report = AssetDatabase::LoadFiles({
        {"t/Deep.template.json", R"({"object": )" + tooDeep + "}"},
        {"t/Fine.template.json", R"({"object": )" + deepButFine + "}"},
        {"x/Record.asset.json",
         R"({"type": "CurrencySO", "fields": {"m_Key": )" + Nested(300, "[", "", "]") + "}}"},
    });
    ASSERT_EQ(report.errors.size(), 2u);
    // The column is that of the bracket opening level 257. The text before the tree has 11
    // characters and each step has 27. The outer object and 128 steps make 257 levels, so the
    // bracket is the last character of step 128: 11 + 128 * 27 = 3467.
    EXPECT_EQ(report.errors[0],
              "t/Deep.template.json: line 1, column 3467: JSON nested deeper than 256 levels");
    // Two objects are open after the first 43 characters, so the 255th "[" opens level 257, at
    // column 43 + 255 = 298.
    EXPECT_EQ(report.errors[1],
              "x/Record.asset.json: line 1, column 298: JSON nested deeper than 256 levels");
    auto* made = AssetDatabase::Load<engine::ObjectTemplate>("t/Fine");
    ASSERT_NE(made, nullptr);
    SceneObject& copy = engine::Instantiate(*made);
    int depth = 0;
    // The root is the first of the 100 parents, so the way down passes the other 99 and then the
    // leaf, 100 steps in all.
    for (engine::Transform* at = &copy.transform(); at->childCount() > 0; at = &at->GetChild(0)) {
        ++depth;
    }
    EXPECT_EQ(depth, 100);

    // A scene has an object and an array around the tree, one level more than a template, so the
    // limit is passed one bracket earlier, at the "{" of step 128: 13 + 127 * 27 + 1 = column
    // 3443.
    EXPECT_EQ(SceneError(m_World, R"({"objects": [)" + tooDeep + "]}"),
              "Scene file failed to load: scenes/S.scene.json: line 1, column 3443: JSON nested deeper than "
              "256 levels");
    EXPECT_EQ(SceneError(m_World, R"({"objects": [)" + DeepChildren(100) + "]}"), "compiled");
    // A bracket inside a text is no nesting.
    EXPECT_EQ(SceneError(m_World, R"({"objects": [{"name": ")" + std::string(400, '[') + R"("}]})"),
              "compiled");
}

TEST_F(ContentRobustnessTest, DeeplyNestedBuildSettingsAreReportedAndTheListStaysEmpty) {
    engine::test::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "settings");
    // One object is open after 11 characters, so the 256th "[" opens level 257, at column 11 + 256
    // = 267.
    engine::test::WriteText(folder.path() / "settings/BuildSettings.json",
                            R"({"scenes": )" + Nested(1000, "[", "", "]") + "}");
    engine::SceneFiles::Install(folder.path());
    EXPECT_TRUE(engine::SceneFiles::buildList().empty());
    EXPECT_TRUE(m_World.log().Contains(
        engine::LogLevel::Error,
        "Build settings failed to load: settings/BuildSettings.json: line 1, column 267: "
        "JSON nested deeper than 256 levels"));
}

TEST_F(ContentRobustnessTest, AFileThatRefersToAFailedFileFailsDownTheChain) {
    const auto report = AssetDatabase::LoadFiles({
        {"a/First.asset.json", Currency("first", "b/Second")},
        {"b/Second.asset.json", Currency("second", "c/Broken")},
        // Fails while its fields are read, after the files before it have resolved their references.
        {"c/Broken.asset.json", R"({"type": "CurrencySO", "fields": {"m_Amount": "lots"}})"},
        {"d/Unknown.asset.json", R"({"type": "NoSuchSO"})"},
        {"e/UsesUnknown.asset.json", Currency("uses", "d/Unknown")},
        {"f/Template.template.json", R"({"object": {"name": "T", "components": [
            {"type": "Counter", "fields": {"m_Currency": {"$asset": "a/First"}}}]}})"},
        {"g/Fine.asset.json", Currency("fine", "g/Fine")},
    });
    // The errors have two wordings. c/Broken has a known type and fails later, in its fields, so
    // others "refer to" a file that failed. d/Unknown has no usable type, so there is nothing to
    // refer to and e/UsesUnknown reports a missing asset. The failure travels from c to b to a,
    // and on to the template.
    EXPECT_EQ(report.errors,
              (std::vector<std::string>{
                  "a/First.asset.json: $.fields.m_Next.$asset: refers to b/Second.asset.json, which "
                  "failed to load",
                  "b/Second.asset.json: $.fields.m_Next.$asset: refers to c/Broken.asset.json, which "
                  "failed to load",
                  "c/Broken.asset.json: $.fields.m_Amount: expected an integer, found a string",
                  "d/Unknown.asset.json: $.type: unknown type 'NoSuchSO'",
                  "e/UsesUnknown.asset.json: $.fields.m_Next.$asset: missing asset 'd/Unknown' "
                  "(d/Unknown.asset.json failed to load)",
                  "f/Template.template.json: $.object.components[0].fields.m_Currency.$asset: refers to "
                  "a/First.asset.json, which failed to load",
              }));
    // g/Fine refers to itself, and such a circle must not count as a reference to something that
    // failed.
    EXPECT_EQ(report.loaded, 1);
    for (const char* path : {"a/First", "b/Second", "c/Broken", "f/Template"}) {
        EXPECT_EQ(AssetDatabase::Find(path), nullptr) << path;
    }
    ASSERT_NE(AssetDatabase::Load<CurrencySO>("g/Fine"), nullptr);
    // First and Second log "after" because their own fields were read before c/Broken failed, but
    // they never get as far as "enable". c/Broken fails within its fields and logs nothing.
    EXPECT_EQ(Log(), (std::vector<std::string>{"after First", "after Second", "after Fine", "enable Fine"}))
        << "only what loaded is enabled";
}

TEST_F(ContentRobustnessTest, RotationsRoundTripToTheSameQuaternionInRoundNumbers) {
    struct Case {
        engine::Vector3 authored;
        const char* written;
    };
    const Case cases[] = {
        {{1, 90, 0}, "[1.0,90.0,0.0]"},          {{0, 0, 0}, "[0.0,0.0,0.0]"},
        {{30, 45, 60}, "[30.0,45.0,60.0]"},      {{-30, 0, 0}, "[-30.0,0.0,0.0]"},
        {{0, -90, 180}, "[0.0,-90.0,180.0]"},    {{12.5f, 33.25f, -170}, "[12.5,33.25,-170.0]"},
        {{0.1f, 270, 359}, "[0.1,270.0,359.0]"},
    };
    for (const auto& c : cases) {
        const engine::Quaternion rotation = engine::Quaternion::Euler(c.authored);
        // ToJson is given the quaternion, not the angles, so it has to find round numbers that
        // rebuild it. About one axis, -90 and 270 degrees are the same turn, but their half
        // angles, -45 and 135 degrees, give quaternions of opposite sign, which is how the two can
        // be told apart.
        const std::string written = engine::JsonUtility::ToJson(rotation);
        EXPECT_EQ(written, c.written) << c.authored.ToString();
        EXPECT_TRUE(SameBits(engine::JsonUtility::FromJson<engine::Quaternion>(written), rotation))
            << written;
    }
    // A rotation no short angles rebuild still reads back as itself.
    const engine::Quaternion odd = engine::Quaternion::Normalize({0.1234567f, 0.7654321f, -0.3141593f, 0.5f});
    const auto back = engine::JsonUtility::FromJson<engine::Quaternion>(engine::JsonUtility::ToJson(odd));
    // Equality to the last bit is not asked for here. The absolute value is taken because q and -q
    // are the same rotation and give dot products of 1 and -1.
    EXPECT_GT(std::abs(engine::Quaternion::Dot(back, odd)), 0.999999f);
}

TEST_F(ContentRobustnessTest, WiredEventsInListElementsKeepTheirWiringWhenCopiedAndWritten) {
    // The two rows call the same counter with different amounts, 1 and 10, so the total tells
    // which of them ran.
    const auto report = AssetDatabase::LoadFiles({{"Menu.template.json", R"({"object": {"name": "Menu",
        "components": [{"type": "RowList", "fields": {"m_Rows": [
            {"m_Label": "buy", "m_OnPick": [{"target": {"$ref": "count"}, "method": "Add", "args": [1]}]},
            {"m_Label": "sell", "m_OnPick": [{"target": {"$ref": "count"}, "method": "Add",
            "args": [10]}]}]}}],
        "children": [{"name": "Counter", "components": [{"type": "Counter", "id": "count"}]}]}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    SceneObject& first = engine::Instantiate(*AssetDatabase::Load<engine::ObjectTemplate>("Menu"));
    // Reserving more than the capacity forces a reallocation, so wiring that is looked up by a
    // row's old address would be lost. The reference itself stays valid, since the vector object
    // does not move.
    auto& rows = first.GetComponent<RowList>()->m_Rows;
    // The list grows at run time: its elements move.
    rows.reserve(rows.capacity() + 8);

    SceneObject& second = engine::Instantiate(first);
    auto& copied = second.GetComponent<RowList>()->m_Rows;
    ASSERT_EQ(copied.size(), 2u);
    copied[0].m_OnPick.Invoke();
    copied[1].m_OnPick.Invoke();
    Counter& copyCounter = *second.transform().GetChild(0).sceneObject().GetComponent<Counter>();
    EXPECT_EQ(copyCounter.m_Count, 11) << "the copy's rows call the copy's counter";
    EXPECT_EQ(first.transform().GetChild(0).sceneObject().GetComponent<Counter>()->m_Count, 0);

    const engine::Json written = engine::ObjectTreeWriter::WriteTemplate(second);
    const engine::Json& listeners = written["object"]["components"][0]["fields"]["m_Rows"][1]["m_OnPick"];
    ASSERT_EQ(listeners.size(), 1u) << written.dump();
    EXPECT_EQ(listeners[0]["method"], "Add");
    EXPECT_EQ(listeners[0]["args"], engine::Json::array({10}));
    // The ids in the written text are the writer's choice, so the test only asks that the
    // reference and the counter's id agree.
    EXPECT_EQ(listeners[0]["target"]["$ref"], written["object"]["children"][0]["components"][0]["id"]);
    const auto reread = AssetDatabase::LoadFiles({{"Again.template.json", written.dump()}});
    ASSERT_TRUE(reread.ok()) << reread.errors.front();
    SceneObject& third = engine::Instantiate(*AssetDatabase::Load<engine::ObjectTemplate>("Again"));
    third.GetComponent<RowList>()->m_Rows[1].m_OnPick.Invoke();
    EXPECT_EQ(third.transform().GetChild(0).sceneObject().GetComponent<Counter>()->m_Count, 11 + 10)
        << "the count written (11) and the sell row's 10";
}

TEST_F(ContentRobustnessTest, InstantiateKeepingWorldPlacementKeepsWorldScaleAsSetParentDoes) {
    const auto report = AssetDatabase::LoadFiles({{"Box.template.json", R"({"object": {"name": "Box",
        "transform": {"position": [1, 2, 3], "rotation": [0, 30, 0], "scale": [2, 2, 2]}}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    // A parent that is scaled, moved and turned makes the local values differ from the world
    // values in each part, so a copy that merely kept its local values would fail below.
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().localScale({4, 4, 4});
    parent.transform().localPosition({10, 0, 0});
    parent.transform().localRotation(engine::Quaternion::Euler(0, 90, 0));
    const auto& made = *AssetDatabase::Load<engine::ObjectTemplate>("Box");

    // Stays without a parent, so its position and rotation are the world values that the parented
    // copies must match.
    SceneObject& loose = engine::Instantiate(made);
    SceneObject& reparented = engine::Instantiate(made);
    reparented.transform().SetParent(&parent.transform(), true);
    SceneObject& fromTemplate = engine::Instantiate(made, &parent.transform(), true);
    SceneObject& fromLive = engine::Instantiate(loose, &parent.transform(), true);

    for (SceneObject* copy : {&fromTemplate, &fromLive}) {
        const engine::Transform& t = copy->transform();
        EXPECT_EQ(t.parent(), &parent.transform());
        // The parent scales by 4, so a world scale of 2 needs a local scale of 0.5, and 0.5 * 4 =
        // 2.
        EXPECT_LT(engine::Vector3::Distance(t.lossyScale(), {2, 2, 2}), 1e-5f) << t.lossyScale().ToString();
        EXPECT_LT(engine::Vector3::Distance(t.position(), loose.transform().position()), 1e-5f);
        EXPECT_GT(std::abs(engine::Quaternion::Dot(t.rotation(), loose.transform().rotation())), 0.99999f);
        // The copy reparented after it was made is the model: giving the parent to Instantiate
        // must end in the same local values, within rounding.
        EXPECT_LT(engine::Vector3::Distance(t.localScale(), reparented.transform().localScale()), 1e-6f);
        EXPECT_LT(engine::Vector3::Distance(t.localPosition(), reparented.transform().localPosition()),
                  1e-5f);
    }
    // Without keeping the world placement the local values stay.
    SceneObject& local = engine::Instantiate(made, &parent.transform(), false);
    // The scale of 2 is now local, so under the parent's 4 the box is 8 in the world.
    EXPECT_EQ(local.transform().localScale(), engine::Vector3(2, 2, 2));
}
