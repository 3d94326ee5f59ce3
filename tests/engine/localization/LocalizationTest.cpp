/*
 * Covers term tables parsed from CSV text, and the static Localization state that picks a table by
 * language and looks terms up in it. Fixture tests write CSV files into a temporary folder, point
 * Localization at it, then switch languages and translate. Lookups fall back to the key when a
 * term is missing, and LogCapture shows which warnings that causes. The last test takes the folder
 * from installed content instead and checks that a new World starts from the default language.
 */
#include "engine/localization/Localization.h"
#include "engine/base/Error.h"
#include "engine/log/LogCapture.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        // The process id and the test name make the folder unique, so test processes running side
        // by side do not overwrite each other's tables.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("zr-loc-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Folder);
        Localization::sourceFolder(m_Folder);
    }
    void TearDown() override {
        // Localization lets go of the folder before it is deleted.
        Localization::Reset();
        std::filesystem::remove_all(m_Folder);
    }
    void WriteTable(const std::string& language, const std::string& csv) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a lookup can read it. Binary mode keeps the line endings exactly as given.
        std::ofstream(m_Folder / (language + ".csv"), std::ios::binary) << csv;
    }
    std::filesystem::path m_Folder;
};

} // namespace

TEST(TermTable, ParsesQuotedFieldsCommasLineBreaksAndDoubledQuotes) {
    // The input mixes a byte order mark, both kinds of line ending, an extra column and rows
    // shorter than the header; none of these is an error.
    const auto table = TermTable::Parse("\xEF\xBB\xBFKey,Text,Note\r\n"
                                        "General-Buy,Buy,ignored\r\n"
                                        "Quote,\"Say \"\"hi\"\", friend\",\n"
                                        "Multi,\"line one\nline two\"\n"
                                        ",orphan text\n"
                                        "Empty,\n",
                                        "test.csv");
    // The row with an empty key is dropped, while a key with empty text is kept, so five data rows
    // give 4 terms.
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.Find("General-Buy"), "Buy");
    EXPECT_EQ(table.Find("Quote"), "Say \"hi\", friend");
    EXPECT_EQ(table.Find("Multi"), "line one\nline two");
    EXPECT_EQ(table.Find("Empty"), "");
    EXPECT_FALSE(table.Find("Missing").has_value());
}

TEST(TermTable, HeaderColumnsMayComeInAnyOrderAndCase) {
    const auto table = TermTable::Parse("text,KEY\nHallo,Greeting\n", "de.csv");
    EXPECT_EQ(table.Find("Greeting"), "Hallo");
}

TEST(TermTable, BadSourcesAreContentErrorsNamingTheLine) {
    struct Case {
        const char* csv;
        const char* expected;
    };
    const Case cases[] = {
        {"", "t.csv:1: no header row"},
        {"Name,Text\na,b\n", "t.csv:1: the header has no \"Key\" column"},
        {"Key,Value\na,b\n", "t.csv:1: the header has no \"Text\" column"},
        {"Key,Text\na,b\nc,d\na,e\n", "t.csv:4: the key \"a\" is given twice"},
        {"Key,Text\na,\"open\n", "t.csv:2: unterminated quoted field"},
        {"Key,Text\na,\"x\"y\n", "t.csv:2: text after a closing quote"},
    };
    for (const auto& c : cases) {
        try {
            TermTable::Parse(c.csv, "t.csv");
            ADD_FAILURE() << "no error for " << c.csv;
        } catch (const ContentError& e) {
            // Wrapping what() in a string compares the characters; two char pointers would be
            // compared by address.
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

TEST_F(LocalizationTest, ReadsTheCurrentLanguagesTableFromTheSourceFolder) {
    WriteTable("English", "Key,Text\nSettings-ON,On\n");
    WriteTable("French", "Key,Text\nSettings-ON,Activé\n");
    EXPECT_EQ(Localization::currentLanguage(), "English");
    EXPECT_EQ(Localization::GetTranslation("Settings-ON"), "On");
    Localization::currentLanguage("French");
    EXPECT_EQ(Localization::GetTranslation("Settings-ON"), "Activé");
    // Both tables are listed, in alphabetical order, whichever language is current.
    EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"English", "French"}));
}

TEST_F(LocalizationTest, MissingTermGivesTheKeyWithOneWarningPerKey) {
    WriteTable("English", "Key,Text\nA,a\n");
    LogCapture capture;
    EXPECT_EQ(Localization::GetTranslation("Settings-OFF"), "Settings-OFF");
    EXPECT_EQ(Localization::GetTranslation("Settings-OFF"), "Settings-OFF");
    EXPECT_EQ(Localization::GetTranslation("Other"), "Other");
    // Three lookups give two warnings, because the repeated key is reported once.
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Localization: missing term \"Settings-OFF\" (English)",
                                        "Localization: missing term \"Other\" (English)"}));
}

TEST_F(LocalizationTest, TryGetTranslationGivesNoneWithoutWarning) {
    WriteTable("English", "Key,Text\nA,a\n");
    LogCapture capture;
    EXPECT_EQ(Localization::TryGetTranslation("A"), "a");
    EXPECT_FALSE(Localization::TryGetTranslation("B").has_value());
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LocalizationTest, LanguageWithoutTableWarnsOnceAndEveryLookupMisses) {
    LogCapture capture;
    Localization::currentLanguage("Klingon");
    EXPECT_EQ(Localization::currentLanguage(), "Klingon");
    EXPECT_FALSE(Localization::TryGetTranslation("A").has_value());
    EXPECT_FALSE(Localization::TryGetTranslation("A").has_value());
    const auto warnings = capture.Texts(LogLevel::Warning);
    // The language switch and both failed lookups together produce a single warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("Localization: no term table for language \"Klingon\""));
}

TEST_F(LocalizationTest, BrokenTableThrowsAndKeepsTheLanguage) {
    WriteTable("German", "Key,Text\na,\"open\n");
    // The switch itself parses the table, and the current language changes only if that succeeds,
    // so a caller that catches the error still has a usable language.
    EXPECT_THROW(Localization::currentLanguage("German"), ContentError);
    EXPECT_EQ(Localization::currentLanguage(), "English");
}

TEST_F(LocalizationTest, InMemoryTablesReplaceFileTables) {
    WriteTable("English", "Key,Text\nA,from file\n");
    TermTable table;
    table.Set("A", "from memory");
    Localization::AddLanguage("English", std::move(table));
    EXPECT_EQ(Localization::GetTranslation("A"), "from memory");
}

TEST_F(LocalizationTest, NamedParametersAreReplacedInTheTranslation) {
    // The text holds a comma, so it has to be a quoted CSV field.
    WriteTable("English", "Key,Text\nSale,\"{[PERCENT]}% off, {[PERCENT]}% only {[UNKNOWN]}\"\n");
    // Both uses of PERCENT are filled in, and a placeholder with no matching parameter stays as
    // written.
    EXPECT_EQ(Localization::GetTranslation("Sale", {{"PERCENT", "20"}}), "20% off, 20% only {[UNKNOWN]}");
    EXPECT_EQ(Localization::GetTranslation("Sale"), "{[PERCENT]}% off, {[PERCENT]}% only {[UNKNOWN]}");
}

TEST(LocalizationParameters, ValuesAreInsertedWithoutBeingScannedAgain) {
    // Replacement is a single pass: A inserts the text "{[B]}", which is left alone, and only the
    // B placeholder of the template becomes "b".
    EXPECT_EQ(Localization::ApplyParameters("{[A]}{[B]}", {{"A", "{[B]}"}, {"B", "b"}}), "{[B]}b");
    EXPECT_EQ(Localization::ApplyParameters("open {[A", {{"A", "x"}}), "open {[A");
    EXPECT_EQ(Localization::ApplyParameters("", {}), "");
}

TEST(LocalizationContent, TablesComeFromTheContentRootAndAFreshEngineForgetsThem) {
    const auto root =
        std::filesystem::temp_directory_path() / ("zr-loc-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "localization");
    std::ofstream(root / "localization" / "English.csv") << "Key,Text\nGeneral-Buy,Buy\n";
    engine::InstallContent(root);
    {
        engine::testing::World world;
        EXPECT_EQ(Localization::sourceFolder(), root / "localization");
        EXPECT_EQ(Localization::GetTranslation("General-Buy"), "Buy");
        Localization::currentLanguage("French");
    }
    engine::testing::World fresh;
    EXPECT_EQ(Localization::currentLanguage(), "English");
    std::filesystem::remove_all(root);
}
