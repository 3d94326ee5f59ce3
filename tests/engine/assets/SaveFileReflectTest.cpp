/*
 * Checks that reflected records, lists and enums can be saved under a key and loaded back, plain
 * or with AES encryption. The fixture gives each test a temporary data folder and registers
 * DockData before the body runs. Save and Load do the round trips, while LoadEntry and SaveEntry
 * reach the stored JSON itself, to inspect it or to plant content that DockData would not write.
 */
#include "engine/assets/SaveFileReflect.h"
#include "engine/storage/SaveFile.h"

#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

using engine::SaveFile;
using engine::SaveFileSettings;
using engine::TypeBuilder;

namespace Corvane::SaveTest {

enum class Slot { Head, Body, Feet };
// Slot values are stored by these names, so "Feet" rather than 2 lands in the file, and the quoted
// string becomes the entry's type name.
ZR_ENUM(Slot, "Corvane::SaveTest::Slot", Head, Body, Feet)

struct Variant {
    std::string guid;
    int level = 1;
    static void Reflect(TypeBuilder<Variant>& t) {
        t.Field("guid", &Variant::guid);
        t.Field("level", &Variant::level);
    }
};

struct DockData {
    int version = 2;
    std::int64_t unlockTicks = 0;
    float speed = 1.0f;
    Slot slot = Slot::Body;
    std::vector<Variant> variants;
    static void Reflect(TypeBuilder<DockData>& t) {
        // Entries carry this name instead of the C++ one, which is why the hand-built entries
        // below use it.
        t.Name("GachaPackDockData");
        t.Field("version", &DockData::version);
        t.Field("unlockTicks", &DockData::unlockTicks);
        t.Field("speed", &DockData::speed);
        t.Field("slot", &DockData::slot);
        t.Field("variants", &DockData::variants);
    }
};

} // namespace Corvane::SaveTest

using namespace Corvane::SaveTest;

namespace {

class SaveFileReflect : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before a test body can save, so its files land in the temporary
        // folder.
        SaveFile::SetDataFolder(m_Folder.path());
        engine::Register<DockData>();
    }
    engine::test::TempFolder m_Folder;
};

DockData Sample() {
    DockData d;
    // Far above 2^53, so the trailing 123 would be lost if the value passed through a double.
    d.unlockTicks = 638'000'000'000'000'123;
    d.speed = 0.3f;
    d.slot = Slot::Feet;
    d.variants = {{"a-1", 3}, {"b-2", 7}};
    return d;
}

void ExpectSame(const DockData& a, const DockData& b) {
    EXPECT_EQ(a.unlockTicks, b.unlockTicks);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.slot, b.slot);
    // The sizes must match before the loop indexes both lists. A fatal failure here leaves this
    // helper, not the calling test.
    ASSERT_EQ(a.variants.size(), b.variants.size());
    for (std::size_t i = 0; i < a.variants.size(); ++i) {
        EXPECT_EQ(a.variants[i].guid, b.variants[i].guid);
        EXPECT_EQ(a.variants[i].level, b.variants[i].level);
    }
}

} // namespace

TEST_F(SaveFileReflect, RecordsRoundTripPlainAndEncryptedUnderTheirTypeName) {
    // Same file name, different encryption: the plain entry is loaded after the encrypted one was
    // saved, so that save must leave it readable.
    const SaveFileSettings plain("dock.json");
    const SaveFileSettings aes("dock.json", engine::SaveFileEncryption::AES);
    SaveFile::Save("plain", Sample(), plain);
    SaveFile::Save("secret", Sample(), aes);
    ExpectSame(SaveFile::Load("plain", DockData{}, plain), Sample());
    ExpectSame(SaveFile::Load("secret", DockData{}, aes), Sample());
    const auto entry = SaveFile::LoadEntry("plain", plain);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->typeName, "GachaPackDockData");
    EXPECT_EQ(entry->value["slot"], "Feet");
    EXPECT_EQ(entry->value["variants"][1]["guid"], "b-2");
}

TEST_F(SaveFileReflect, OlderAndNewerFilesReadFieldByName) {
    // A file from another version: one field gone, one field this version does not know.
    SaveFile::SaveEntry("k", "GachaPackDockData",
                        engine::Json::parse(R"({"unlockTicks": 5, "removedLater": [1, 2], "slot": "Head"})"),
                        SaveFileSettings("old.json"));
    const DockData d = SaveFile::Load("k", DockData{}, SaveFileSettings("old.json"));
    EXPECT_EQ(d.unlockTicks, 5);
    EXPECT_EQ(d.slot, Slot::Head);
    EXPECT_EQ(d.version, 2); // missing: keeps the constructed value
    EXPECT_EQ(d.speed, 1.0f);
}

TEST_F(SaveFileReflect, ListsOfRecordsAndEnumsSave) {
    SaveFile::Save("list", std::vector<DockData>{Sample(), DockData{}});
    const auto back = SaveFile::Load("list", std::vector<DockData>{});
    ASSERT_EQ(back.size(), 2u);
    ExpectSame(back[0], Sample());
    SaveFile::Save("slot", Slot::Head);
    EXPECT_EQ(SaveFile::Load("slot", Slot::Feet), Slot::Head);
    EXPECT_EQ(SaveFile::LoadEntry("slot")->typeName, "Corvane::SaveTest::Slot");
}

TEST_F(SaveFileReflect, WrongTypeOrBadFieldFailsWithSaveFileError) {
    SaveFile::Save("n", 5);
    EXPECT_THROW(SaveFile::Load("n", DockData{}), engine::SaveFileError);
    // SaveEntry takes raw JSON, which lets a name that is not a Slot value reach Load.
    SaveFile::SaveEntry("bad", "GachaPackDockData", engine::Json::parse(R"({"slot": "Nowhere"})"));
    try {
        SaveFile::Load("bad", DockData{});
        FAIL() << "no error";
    } catch (const engine::SaveFileError& e) {
        // The message has to contain the key, so a failure can be traced to its entry.
        EXPECT_NE(std::string(e.what()).find("bad"), std::string::npos) << e.what();
    }
}
