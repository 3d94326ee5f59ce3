/*
 * Pins the exact strings that FormatFixed and the ToString methods of the math types return. A
 * table drives FormatFixed directly, then literals fix the punctuation and number of decimals of
 * the types' texts.
 */
#include "engine/math/MathText.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(MathText, FixedDecimalsRoundAtSevenDigitsThenHalfAway) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // 1.005f is stored as about 1.00499999, so rounding it directly would give 1.00. Rounding to
    // seven digits first makes it 1.005000, and the half then goes up to 1.01. The same step turns
    // 123456789 into 123456800. A negative value that rounds to zero prints without its sign.
    const Case cases[] = {
        {0.0f, 2, "0.00"},
        {-0.0f, 2, "0.00"},
        {1.0f, 0, "1"},
        {2.5f, 0, "3"},
        {-2.5f, 0, "-3"},
        {0.125f, 2, "0.13"},
        {1.005f, 2, "1.01"},
        {-0.001f, 2, "0.00"},
        {9.999f, 2, "10.00"},
        {99.995f, 2, "100.00"},
        {123456789.0f, 2, "123456800.00"},
        {1e-5f, 5, "0.00001"},
        {0.000004f, 5, "0.00000"},
        {-1.23456f, 3, "-1.235"},
        {0.5f, 3, "0.500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(MathText, DefaultTextForms) {
    EXPECT_EQ(Vector3(1, -2.5f, 0.125f).ToString(), "(1.00, -2.50, 0.13)"); // halves away from zero
    EXPECT_EQ(Vector2(0.006f, 100).ToString(), "(0.01, 100.00)");
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(Color32(255, 0, 7, 128).ToString(), "RGBA(255, 0, 7, 128)");
    EXPECT_EQ(Rect(0, 1, 10, 20).ToString(), "(x:0.00, y:1.00, width:10.00, height:20.00)");
    // The second constructor argument is the full size, so 2 prints as an extent of 1.
    EXPECT_EQ(Bounds(Vector3(), Vector3(2, 2, 2)).ToString(),
              "Center: (0.00, 0.00, 0.00), Extents: (1.00, 1.00, 1.00)");
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
    EXPECT_EQ(Vector2Int(4, 5).ToString(), "(4, 5)");
    // Non-finite components print as words in place of digits.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Vector3(nan, Mathf::Infinity, Mathf::NegativeInfinity).ToString(),
              "(NaN, Infinity, -Infinity)");
}
