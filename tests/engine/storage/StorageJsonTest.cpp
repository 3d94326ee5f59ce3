/*
 * Checks how strict the storage text readers are. Base64 must round-trip any bytes and refuse text
 * that is not canonical, and the JSON helpers must refuse nesting that is too deep and numbers a
 * float cannot hold. A refusal is an empty optional from Base64Decode and a FormatError from the
 * JSON helpers.
 */
#include "engine/storage/StorageJson.h"
#include "engine/base/Error.h"
#include "engine/storage/Base64.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine;
using namespace engine::storage;

TEST(Base64, RoundTripsEveryLengthAndMatchesKnownText) {
    std::mt19937 random(1);
    // Lengths 0 to 39 cover empty input and all three remainders modulo 3, so texts with zero, one
    // and two padding signs.
    for (size_t length = 0; length < 40; ++length) {
        std::vector<std::uint8_t> bytes(length);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes) << length;
    }
    EXPECT_EQ(Base64Encode({'f', 'o', 'o', 'b', 'a'}), "Zm9vYmE=");
    EXPECT_EQ(Base64Encode({'f', 'o', 'o', 'b'}), "Zm9vYg==");
}

TEST(Base64, RejectsMalformedText) {
    // "Zm9vYh==" differs from the valid "Zm9vYg==" only in leftover bits: g is 32 and h is 33, and
    // the last four bits must be zero.
    for (const char* text : {"A", "AB", "ABC", "A===", "====", "AB=C",
                             "Zm9vYg=", "Zm9vYh==", "Zm9vYmF=", "Zm9v\nYg==", "Zm9v Yg==", "Zm9vYg-_"}) {
        EXPECT_FALSE(Base64Decode(text).has_value()) << text;
    }
}

TEST(StorageJson, NestingLimitCountsOnlyStructure) {
    const std::string deep = std::string(k_MaxJsonDepth + 1, '[') + std::string(k_MaxJsonDepth + 1, ']');
    EXPECT_THROW(ParseDocument(deep), FormatError);
    const std::string limit = std::string(k_MaxJsonDepth, '[') + std::string(k_MaxJsonDepth, ']');
    EXPECT_NO_THROW(ParseDocument(limit));
    // Brackets and escaped quotes inside texts are not structure.
    const std::string text = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\\\\\"]";
    EXPECT_NO_THROW(ParseDocument(text));
}

TEST(StorageJson, NumbersOutsideTheFloatRangeAreRefused) {
    EXPECT_THROW(FloatFromJson(Json(1e39)), FormatError);
    EXPECT_THROW(FloatFromJson(Json("infinity")), FormatError);
    EXPECT_THROW(FloatFromJson(Json(nullptr)), FormatError);
    // Just above the largest float still rounds to it.
    EXPECT_EQ(FloatFromJson(Json(3.4028235e38)), std::numeric_limits<float>::max());
    EXPECT_EQ(FloatFromJson(Json(12)), 12.0f);
}
