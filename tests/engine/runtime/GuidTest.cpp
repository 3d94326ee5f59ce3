/*
 * Checks the text form of new GUIDs, the all-zero empty one, and that making a GUID leaves the
 * seeded random numbers alone.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/runtime/Guid.h"
#include "engine/runtime/Random.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

TEST(Guid, NewGuidsAreVersionFourTextsAndDistinct) {
    // The fixed 4 marks the version, and the 8, 9, a or b that opens the next group marks the
    // variant.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        ASSERT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(Guid, EmptyIsAllZerosAndNewIsNotEmpty) {
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_NE(Guid::NewGuid(), Guid::Empty());
}

TEST(Guid, MakingOneLeavesTheGameGeneratorAlone) {
    testing::World world;
    const Random::State before = Random::state();
    // A draw from Random here would shift the later rolls of a seeded game.
    Guid::NewGuid();
    EXPECT_EQ(Random::state(), before);
}

} // namespace
} // namespace engine
