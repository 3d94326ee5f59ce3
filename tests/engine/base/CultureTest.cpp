/*
 * Tests the process-wide current Culture: setting and resetting it, holding a snapshot, concurrent
 * reads and validation of number settings. Every test that replaces the current culture resets it
 * at the end, since later text formatting in the same process would use it.
 */
#include "engine/base/Culture.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;

TEST(Culture, CurrentStartsInvariantAndCanBeSet) {
    EXPECT_EQ(Culture::Current()->numberDecimalSeparator, ".");
    EXPECT_EQ(Culture::Current()->name, "");
    Culture::SetCurrent(Culture::EnglishUS());
    EXPECT_EQ(Culture::Current()->name, "en-US");
    EXPECT_EQ(Culture::Invariant().name, "");
    Culture::ResetCurrent();
    EXPECT_EQ(Culture::Current()->name, "");
}

TEST(Culture, SnapshotOutlivesAReplacement) {
    Culture custom;
    custom.numberDecimalSeparator = ",";
    Culture::SetCurrent(custom);
    // The snapshot keeps its own culture alive, so the comma is still readable after the reset.
    const auto snapshot = Culture::Current();
    Culture::ResetCurrent();
    EXPECT_EQ(snapshot->numberDecimalSeparator, ",");
    EXPECT_EQ(Culture::Current()->numberDecimalSeparator, ".");
}

TEST(Culture, ReadersOnOtherThreadsSeeWholeCultures) {
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        Culture comma;
        comma.numberDecimalSeparator = ",";
        for (int i = 0; i < 2000; ++i)
            Culture::SetCurrent(i % 2 ? comma : Culture::Invariant());
        // Ends the reader loop below; the flag is atomic because both threads use it.
        stop = true;
    });
    while (!stop) {
        const std::string text = ToText(1.5);
        // Either culture may be current at this moment, but a mixed or half-written separator
        // would give some other text.
        ASSERT_TRUE(text == "1.5" || text == "1,5") << text;
    }
    // The thread must finish before the reset, or its last SetCurrent could undo it.
    writer.join();
    Culture::ResetCurrent();
}

TEST(Culture, ValidateRejectsUnusableNumberSettings) {
    EXPECT_NO_THROW(Culture::Invariant().Validate());
    Culture c;
    c.numberDecimalDigits = 100;
    EXPECT_THROW(c.Validate(), ArgumentError);
    // Starts from defaults again, so each check has just one bad setting.
    c = Culture{};
    c.numberDecimalDigits = -1;
    EXPECT_THROW(c.Validate(), ArgumentError);
    c = Culture{};
    c.numberDecimalSeparator = "";
    EXPECT_THROW(c.Validate(), ArgumentError);
    c = Culture{};
    c.numberGroupSeparator = ""; // no grouping text is allowed
    EXPECT_NO_THROW(c.Validate());
    EXPECT_EQ(FormatNumber(1234567.0, "N0", c), "1234567");
}
