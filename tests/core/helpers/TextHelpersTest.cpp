#include "core/helpers/ExtensionMethods.h"
#include "core/helpers/FloatExtensions.h"
#include "core/helpers/IntExtensions.h"

#include "engine/base/Error.h"

#include <gtest/gtest.h>

namespace {
enum class Fruit { Apple = 0, Pear = 3 };
ZR_ENUM(Fruit, "Tests::Fruit", Apple, Pear)
} // namespace

TEST(GetNameTruncate, CutsAfterMaxLetterUnitsAndAddsDots) {
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("Alexander", 4), "Alex...");
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("Al", 4), "Al");
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("Alex", 4), "Alex");
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("", 0), "");
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("A", 0), "...");
}

TEST(GetNameTruncate, CountsUtf16UnitsAndNeverSplitsACharacter) {
    // "é" is one unit (two UTF-8 bytes); the emoji is two units (a surrogate pair, four bytes).
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9...");
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
    const std::string smile = "\xF0\x9F\x98\x80";
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("ab" + smile, 4), "ab" + smile); // exactly 4 units
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("ab" + smile + "c", 3), "ab...");
    EXPECT_EQ(ExtensionMethods::GetNameTruncate("ab" + smile + "c", 4), "ab" + smile + "...");
}

TEST(GetNameTruncate, NegativeMaxLetterThrows) {
    EXPECT_THROW(ExtensionMethods::GetNameTruncate("Al", -1), engine::ArgumentOutOfRangeError);
}

TEST(CaseInsensitiveContains, HonoursTheComparisonMode) {
    using engine::StringComparison;
    EXPECT_TRUE(ExtensionMethods::CaseInsensitiveContains("Hello World", "world",
                                                          StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(
        ExtensionMethods::CaseInsensitiveContains("Hello World", "world", StringComparison::Ordinal));
    EXPECT_TRUE(ExtensionMethods::CaseInsensitiveContains("Hello World", "World", StringComparison::Ordinal));
    EXPECT_TRUE(ExtensionMethods::CaseInsensitiveContains("ÉCOLE", "école",
                                                          StringComparison::CurrentCultureIgnoreCase));
    EXPECT_TRUE(ExtensionMethods::CaseInsensitiveContains("Привет", "ПРИ",
                                                          StringComparison::InvariantCultureIgnoreCase));
    EXPECT_TRUE(ExtensionMethods::CaseInsensitiveContains("abc", "", StringComparison::Ordinal));
    EXPECT_FALSE(ExtensionMethods::CaseInsensitiveContains("", "a", StringComparison::OrdinalIgnoreCase));
}

TEST(ToEnumOfType, NamesAndNumbersParseAndFailuresGiveZero) {
    EXPECT_EQ(ExtensionMethods::ToEnumOfType<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(ExtensionMethods::ToEnumOfType<Fruit>("3"), Fruit::Pear);
    EXPECT_EQ(ExtensionMethods::ToEnumOfType<Fruit>("7"), static_cast<Fruit>(7));
    EXPECT_EQ(ExtensionMethods::ToEnumOfType<Fruit>("pear"), Fruit::Apple); // case-sensitive
    EXPECT_EQ(ExtensionMethods::ToEnumOfType<Fruit>("Banana"), Fruit::Apple);
}

TEST(ToDateTime, UnixSecondsInLocalTime) {
    const engine::DateTime local = ExtensionMethods::ToDateTime(86400 + 3600);
    EXPECT_EQ(local.ToUnixSeconds(), 86400 + 3600);
    EXPECT_EQ(local, engine::DateTime::FromUnixSeconds(86400 + 3600).ToLocalTime());
}

TEST(FindClosest, FirstOfEquallyCloseWinsAndEmptyGivesMinusOne) {
    int32_t index = 99;
    EXPECT_EQ(ExtensionMethods::FindClosest({1.0f, 3.0f}, 2.0f, index), 1.0f);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(ExtensionMethods::FindClosest({5.0f, 2.5f, 1.0f, 2.5f}, 2.4f, index), 2.5f);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(ExtensionMethods::FindClosest({}, 2.0f, index), 0.0f);
    EXPECT_EQ(index, -1);
}

TEST(FloatExtensions, RangeStepRemapCeilFloor) {
    EXPECT_TRUE(FloatExtensions::IsValidRange(1.0f, 1.0f, 2.0f));
    EXPECT_FALSE(FloatExtensions::IsValidRange(2.1f, 1.0f, 2.0f));
    EXPECT_EQ(FloatExtensions::Step(2.0f, 2.0f), 1.0f);
    EXPECT_EQ(FloatExtensions::Step(1.9f, 2.0f), 0.0f);
    EXPECT_EQ(FloatExtensions::Remap(5, 2, 2, 0, 10), 0.0f);
    EXPECT_EQ(FloatExtensions::Remap(15, 0, 10, 0, 1), 1.0f);
    EXPECT_EQ(FloatExtensions::Remap(-5, 0, 10, 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(2.5f, 0, 10, 10, 20), 12.5f);
    EXPECT_EQ(FloatExtensions::Ceil(1.231f, 2), 1.24f);
    EXPECT_EQ(FloatExtensions::Floor(1.239f, 2), 1.23f);
    EXPECT_EQ(FloatExtensions::Ceil(1234.0f, -2), 1300.0f);
    EXPECT_EQ(FloatExtensions::Floor(1299.0f, -2), 1200.0f);
}

TEST(IntExtensions, RangeIncludesBothEnds) {
    EXPECT_TRUE(IntExtensions::IsValidRange(0, 0, 3));
    EXPECT_TRUE(IntExtensions::IsValidRange(3, 0, 3));
    EXPECT_FALSE(IntExtensions::IsValidRange(4, 0, 3));
    EXPECT_FALSE(IntExtensions::IsValidRange(-1, 0, 3));
}
