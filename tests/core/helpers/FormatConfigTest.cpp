/*
 * Checks assets that pair a format string with a culture and turn numbers and dates into text. The
 * base kind copies the current culture on first use and keeps that copy, and the number kind
 * writes its own separators and digit count into it at every use. The current culture is global,
 * so the fixture sets US English before each test and resets it afterwards.
 */
#include "core/CoreTypes.h"
#include "core/helpers/NumberFormatConfig.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Error.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the base, so it shows the culture handling without any number settings on top.
class PlainFormat : public CultureTextFormatConfig {};

class FormatConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallContent("/nonexistent");
        RegisterCoreTypes();
        engine::Culture::SetCurrent(engine::Culture::EnglishUS());
    }
    void TearDown() override { engine::Culture::ResetCurrent(); }
    engine::testing::World world;
};

} // namespace

TEST_F(FormatConfigTest, NumberFormatDefaultsWriteDotGroupsAndCommaDecimals) {
    auto& config = engine::CreateAsset<NumberFormatConfig>();
    // The comma and dot in the format are placeholders; the separators written come from the
    // asset, hence "1.234,5".
    config.format("#,0.0");
    EXPECT_EQ(config.Format(1234.5), "1.234,5");
    EXPECT_EQ(config.Format(1234.5f), "1.234,5");
    EXPECT_EQ(config.Format(1234567), "1.234.567,0");
    // "N" takes its decimals from the asset. With 0 digits, 1234.5 rounds its half upwards to
    // 1235, where rounding to even would give 1234.
    config.format("N");
    EXPECT_EQ(config.Format(1234.5), "1.235"); // the asset's default decimals: 0
    config.numberDecimalDigits(2);
    EXPECT_EQ(config.Format(1234.5), "1.234,50"); // settings are written at every use
}

TEST_F(FormatConfigTest, EmptyFormatIsTheGeneralFormatOfTheType) {
    auto& config = engine::CreateAsset<NumberFormatConfig>();
    EXPECT_EQ(config.Format(2.5), "2,5");
    EXPECT_EQ(config.Format(42), "42");
    // The float is formatted as a float; widened to double first, it would show digits of
    // 0.10000000149.
    EXPECT_EQ(config.Format(0.1f), "0,1");
}

TEST_F(FormatConfigTest, CultureIsACopyMadeOnFirstUseAndKept) {
    auto& config = engine::CreateAsset<PlainFormat>();
    // This first call makes the copy, so it has to come before the current culture changes.
    const engine::Culture* first = &config.formatProvider();
    engine::Culture german = engine::Culture::EnglishUS();
    german.numberDecimalSeparator = ",";
    engine::Culture::SetCurrent(german);
    EXPECT_EQ(&config.formatProvider(), first);
    config.format("0.00");
    EXPECT_EQ(config.Format(1.5), "1.50"); // the copy taken before the change
    auto& later = engine::CreateAsset<PlainFormat>();
    later.format("0.00");
    EXPECT_EQ(later.Format(1.5), "1,50");
}

TEST_F(FormatConfigTest, DatesUseTheFormatWithTheCopiedDateSettings) {
    auto& config = engine::CreateAsset<NumberFormatConfig>();
    config.format("dd/MM/yyyy HH:mm");
    // MM is the month and mm the minutes; the 7 seconds have no place in the format and are
    // dropped.
    EXPECT_EQ(config.Format(engine::DateTime(2026, 3, 4, 5, 6, 7)), "04/03/2026 05:06");
}

TEST_F(FormatConfigTest, InvalidNumberSettingsFailEveryUse) {
    struct Case {
        int32_t digits;
        std::string decimalSeparator;
    };
    // Each row breaks one rule: too many digits, a negative count, or an empty separator beside a
    // valid count. The setters accept them, and the error comes at use.
    const Case cases[] = {{100, ","}, {-1, ","}, {2, ""}};
    for (const auto& c : cases) {
        auto& config = engine::CreateAsset<NumberFormatConfig>();
        config.numberDecimalDigits(c.digits);
        config.numberDecimalSeparator(c.decimalSeparator);
        EXPECT_THROW(config.formatProvider(), engine::ArgumentError);
        EXPECT_THROW(config.Format(1.0), engine::ArgumentError);
    }
}

TEST_F(FormatConfigTest, LoadsFromContent) {
    const auto report = engine::AssetDatabase::LoadFiles(
        {{"ui/Price.asset.json", R"({"type": "NumberFormatConfig", "fields": {"m_Format": "#,0.00",
            "m_NumberDecimalSeparator": ".", "m_NumberGroupSeparator": " "}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* config = engine::AssetDatabase::Load<NumberFormatConfig>("ui/Price");
    ASSERT_NE(config, nullptr);
    // Two decimals are kept, so .891 becomes .89.
    EXPECT_EQ(config->Format(1234567.891), "1 234 567.89");
}
