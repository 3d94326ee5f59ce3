#include "core/persistence/PlayerPrefPersistent.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Corvane::PlayerPrefPersistent;
using engine::Prefs;

namespace {

class PlayerPrefPersistentTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::ResetForTesting(); }
    void TearDown() override { Prefs::ResetForTesting(); }
};

TEST_F(PlayerPrefPersistentTest, EachTypeWritesItsStoreSlot) {
    PlayerPrefPersistent::Float volume("volume", 0.5f);
    PlayerPrefPersistent::Int level("level", 1);
    PlayerPrefPersistent::String name("name", "anon");
    PlayerPrefPersistent::Boolean music("music", true);

    EXPECT_FLOAT_EQ(volume.Value(), 0.5f);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(name.Value(), "anon");
    EXPECT_TRUE(music.Value());
    EXPECT_FALSE(Prefs::HasKey("volume")); // a read writes nothing

    volume.Value(0.1f);
    level.Value(42);
    name.Value("Ada");
    music.Value(false);
    EXPECT_EQ(Prefs::GetFloat("volume", -1), 0.1f);
    EXPECT_EQ(Prefs::GetInt("level", -1), 42);
    EXPECT_EQ(Prefs::GetString("name", "?"), "Ada");
    EXPECT_EQ(Prefs::GetInt("music", -1), 0);
    music.Value(true);
    EXPECT_EQ(Prefs::GetInt("music", -1), 1);
}

TEST_F(PlayerPrefPersistentTest, BooleanReadsAnyNonZeroAsTrue) {
    const struct {
        int stored;
        bool expected;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
    PlayerPrefPersistent::Boolean flag("flag", false);
    EXPECT_FALSE(flag.Value());
    for (const auto& c : cases) {
        Prefs::SetInt("flag", c.stored);
        EXPECT_EQ(flag.Value(), c.expected) << c.stored;
    }
}

TEST_F(PlayerPrefPersistentTest, KeyFunctionIsAskedOnEveryAccess) {
    int slot = 0;
    PlayerPrefPersistent::Int value([&slot] { return "slot" + std::to_string(slot); }, 7);
    value.Value(10);
    slot = 1;
    EXPECT_EQ(value.Value(), 7);
    value.Value(11);
    slot = 0;
    EXPECT_EQ(value.Value(), 10);
    EXPECT_EQ(Prefs::GetInt("slot1"), 11);
}

TEST_F(PlayerPrefPersistentTest, DefaultFunctionRunsOnEveryReadAfterTheKey) {
    std::vector<std::string> calls;
    PlayerPrefPersistent::String value(
        [&calls] {
            calls.push_back("key");
            return std::string("k");
        },
        [&calls] {
            calls.push_back("default");
            return std::string("d");
        });
    EXPECT_EQ(value.Value(), "d");
    Prefs::SetString("k", "stored");
    EXPECT_EQ(value.Value(), "stored");
    EXPECT_EQ(calls, (std::vector<std::string>{"key", "default", "key", "default"}));
    calls.clear();
    value.Value("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"key"}));
}

TEST_F(PlayerPrefPersistentTest, AllFourConstructorFormsOfBoolean) {
    PlayerPrefPersistent::Boolean a("a", true);
    PlayerPrefPersistent::Boolean b("b", [] { return true; });
    PlayerPrefPersistent::Boolean c([] { return std::string("c"); }, true);
    PlayerPrefPersistent::Boolean d([] { return std::string("d"); }, [] { return true; });
    for (auto* value : {&a, &b, &c, &d}) {
        EXPECT_TRUE(value->Value());
        value->Value(false);
        EXPECT_FALSE(value->Value());
    }
    EXPECT_EQ(Prefs::GetInt("d", -1), 0);
}

TEST_F(PlayerPrefPersistentTest, TwoObjectsOverOneKeySeeEachOthersWrites) {
    PlayerPrefPersistent::Float writer("shared", 0);
    PlayerPrefPersistent::Float reader("shared", 5);
    writer.Value(3.25f);
    EXPECT_FLOAT_EQ(reader.Value(), 3.25f);
}

} // namespace
