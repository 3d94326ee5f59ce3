// A save file written by the first release of the format must keep loading, value for value.
#include "engine/storage/SaveFile.h"
#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace engine;
using engine::test::ReadText;
using engine::test::TempFolder;

namespace {

// The development password the fixture was written with; a build with its own password still
// reads the fixture through it.
constexpr const char* k_FixturePassword = "ZrQsaRdjwKay4240";

// Works on a private copy of the stored file in a temporary folder, so a test may rewrite it
// without changing the file under ZR_TEST_DATA_DIR. GoogleTest builds a new fixture object for
// each test, so no test sees the rewrites of another.
class SaveFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(ZR_TEST_DATA_DIR) / "savefiles/format1.json",
                                   folder / "format1.json");
        // The data folder is static state of SaveFile, so it has to point at this test's folder
        // before the first Load.
        SaveFile::SetDataFolder(folder.path());
    }
    TempFolder folder;
    const SaveFileSettings plain{"format1.json", SaveFileEncryption::None, k_FixturePassword};
    const SaveFileSettings aes{"format1.json", SaveFileEncryption::AES, k_FixturePassword};
};

} // namespace

TEST_F(SaveFileFixture, PlainEntriesLoadExactly) {
    EXPECT_EQ(SaveFile::Load<bool>("flag", false, plain), true);
    EXPECT_EQ(SaveFile::Load<int>("level", 0, plain), -42);
    // Lies above 2^53 and is not a multiple of 128, the spacing of doubles at this size, so a
    // parse by way of double would change it.
    EXPECT_EQ(SaveFile::Load<std::int64_t>("ticks", 0, plain), 638712345678901234LL);
    EXPECT_EQ(SaveFile::Load<std::uint64_t>("ulongMax", 0, plain), std::numeric_limits<std::uint64_t>::max());
    // Comparing bit patterns demands the very same float, where a tolerance would hide a rounding
    // step.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SaveFile::Load<float>("volume", 0, plain)),
              std::bit_cast<std::uint32_t>(0.1f));
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(SaveFile::Load<float>("nan", 0, plain)));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(SaveFile::Load<double>("ratio", 0, plain)),
              std::bit_cast<std::uint64_t>(1.0 / 3.0));
    EXPECT_EQ(SaveFile::Load<std::string>("name", "", plain), "Ada \xE2\x82\xAC \"q\"");
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>("guids", {}, plain),
              (std::vector<std::string>{"a1b2", "c3d4"}));
}

TEST_F(SaveFileFixture, EncryptedEntriesLoadExactly) {
    EXPECT_EQ(SaveFile::Load<std::int64_t>("secretTicks", 0, aes), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SaveFile::Load<std::string>("secretName", "", aes), "hidden \xE2\x82\xAC");
    const auto floats = SaveFile::Load<std::vector<float>>("secretFloats", {}, aes);
    // Stops the test here on a wrong length, since the lines below index four elements.
    ASSERT_EQ(floats.size(), 4u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(floats[0]), std::bit_cast<std::uint32_t>(0.1f));
    // -0.0f == 0.0f holds, so only the bits show whether the sign survived.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(floats[1]), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(floats[2], std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(floats[3], std::numeric_limits<float>::infinity());
    EXPECT_EQ(SaveFile::Load<std::vector<std::vector<int>>>("secretGrid", {}, aes),
              (std::vector<std::vector<int>>{{1, 2}, {}, {-3}}));
}

TEST_F(SaveFileFixture, LoadingLeavesTheFileAsItWasAndRewritesKeepOldEntries) {
    const auto original = ReadText(folder / "format1.json");
    SaveFile::Load<std::string>("secretName", "", aes);
    EXPECT_EQ(ReadText(folder / "format1.json"), original);

    // Changes one plain entry, which rewrites the file; the encrypted entry and the other plain
    // one must come through with their values.
    SaveFile::Save<int>("level", 43, plain);
    EXPECT_EQ(SaveFile::Load<int>("level", 0, plain), 43);
    EXPECT_EQ(SaveFile::Load<std::string>("secretName", "", aes), "hidden \xE2\x82\xAC");
    EXPECT_EQ(SaveFile::Load<std::int64_t>("ticks", 0, plain), 638712345678901234LL);
}
