/*
 * Checks a string-keyed store of mixed value types, using a fresh bundle in each test. Reading a
 * value as the wrong type through Get logs an error and returns the default, while TryGet throws
 * for the same mistake. Tests that count errors open a LogCapture just before the faulty read.
 */
#include "core/events/HashtableBundle.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::LogCapture;
using engine::LogLevel;
using Tessarine::Events::HashtableBundle;

TEST(HashtableBundle, AddReplacesAndKeysAreCaseSensitive) {
    HashtableBundle bundle;
    bundle.Add("score", 1);
    bundle.Add("score", 2);
    EXPECT_EQ(bundle.Get<int>("score"), 2);
    EXPECT_FALSE(bundle.Contains("Score"));
    EXPECT_EQ(bundle.Count(), 1u);
}

TEST(HashtableBundle, GetOfAnotherTypeLogsAndGivesTheDefault) {
    HashtableBundle bundle;
    bundle.Add("name", std::string("zr"));
    LogCapture capture;
    EXPECT_EQ(bundle.Get<int>("name"), 0);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
    // The capture still holds the first error, so a count that stays at 1 after this read shows it
    // added none.
    EXPECT_EQ(bundle.Get<int>("missing"), 0);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u); // absent is not an error
}

TEST(HashtableBundle, StoredNoneGivesNoneForReferencesAndDefaultForValues) {
    HashtableBundle bundle;
    bundle.Add("ptr", std::shared_ptr<int>());
    EXPECT_EQ(bundle.Get<std::shared_ptr<int>>("ptr"), nullptr);
    LogCapture capture;
    // The key is present but holds an empty pointer, so reading it as int is an error, unlike
    // reading a missing key.
    EXPECT_EQ(bundle.Get<int>("ptr"), 0);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
}

TEST(HashtableBundle, TryGetReportsPresenceAndThrowsOnWrongType) {
    HashtableBundle bundle;
    int value = 5;
    EXPECT_FALSE(bundle.TryGet("absent", value));
    // Starting from 5 shows that a failed TryGet overwrites the output with the default.
    EXPECT_EQ(value, 0);
    bundle.Add("n", 3);
    EXPECT_TRUE(bundle.TryGet("n", value));
    EXPECT_EQ(value, 3);
    float wrong = 0;
    EXPECT_THROW(bundle.TryGet("n", wrong), engine::InvalidCastError);
}

TEST(HashtableBundle, RemoveAndClearAll) {
    HashtableBundle bundle;
    bundle.Add("a", 1);
    bundle.Add("b", 2);
    bundle.Remove("a");
    // Removing an unknown key must pass quietly and leave "b" in place.
    bundle.Remove("zzz");
    EXPECT_FALSE(bundle.Contains("a"));
    EXPECT_TRUE(bundle.Contains("b"));
    bundle.ClearAll();
    EXPECT_FALSE(bundle.Contains("b"));
}
