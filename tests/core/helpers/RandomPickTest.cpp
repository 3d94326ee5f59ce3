/*
 * Checks random picking, weight redistribution and shuffling by feeding the engine generator a
 * fixed list of rolls, so that expected elements can be worked out by hand. A test scripts its
 * rolls first, calls the helper, and in places reads how many rolls are left to show how many
 * draws were made. The script is static state of Random, so it has to be cleared once a test is
 * done with it. The list shuffle draws from a generator of its own and is checked against a twin
 * with the same seed. Filling, swapping, indexing and dictionary access are tested at the end.
 */
#include "core/helpers/ArrayExtensions.h"
#include "core/helpers/DictionaryExtensions.h"
#include "core/helpers/ListExt.h"

#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

using engine::Random;

namespace {

// The id plays no part in the weight; it only lets a test tell which element came out of a pick.
struct Drop : IRandomizable {
    Drop(int id_ = 0, float weight_ = 0) : id(id_), weight(weight_) {}
    float Probability() const override { return weight; }
    void Probability(float value) override { weight = value; }
    int id;
    float weight;
};

struct PerkSet { // a plain record: uniform picks
    // Zero is also what a default result carries, so the picks below use ids 10 to 12 to stay
    // distinct from it.
    int id = 0;
};

// Ids count up in the order of the weights, so an expected id is also the expected index.
std::vector<Drop> Drops(std::initializer_list<float> weights) {
    std::vector<Drop> drops;
    int id = 0;
    for (float w : weights)
        drops.emplace_back(id++, w);
    return drops;
}

class RandomPickTest : public ::testing::Test {
protected:
    // Rolls a test leaves unused, as the one-element shuffle does, would otherwise be drawn by the
    // next test.
    void TearDown() override { Random::ClearScript(); }
};

} // namespace

TEST_F(RandomPickTest, WeightedPickTakesTheFirstRunningSumThatReachesTheRoll) {
    struct Case {
        std::vector<float> weights;
        float roll;
        int expected;
    };
    // In the first case the running sums are 0.2, 0.7 and 1.0, and 0.7 is the first to reach 0.6,
    // which gives index 1.
    const Case cases[] = {
        {{0.2f, 0.5f, 0.3f}, 0.6f, 1},
        {{0.2f, 0.5f, 0.3f}, 0.2f, 0}, // a roll equal to the running sum is taken
        {{0.0f, 1.0f}, 0.0f, 1},       // zero weights are never taken by the weighted walk
    };
    for (const auto& c : cases) {
        std::vector<Drop> drops;
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            drops.emplace_back(static_cast<int>(i), c.weights[i]);
        Random::Script({c.roll});
        EXPECT_EQ(ArrayExtensions::GetRandom(drops).id, c.expected) << "roll " << c.roll;
        EXPECT_EQ(Random::scriptedRollsLeft(), 0u);
    }
}

// The weights add up to 0.2 and never reach the roll 0.5, so a second roll is drawn. The script
// must hold them in that order: the weighted roll, then the uniform one.
TEST_F(RandomPickTest, WeightsBelowTheRollFallBackToAUniformPickOverAll) {
    const auto drops = Drops({0.1f, 0.1f});
    Random::Script({0.5f, 0.7f}); // weighted roll misses; uniform index floor(0.7 * 2) = 1
    EXPECT_EQ(ArrayExtensions::GetRandom(drops).id, 1);
    // Here the index is floor(0.2 * 2) = 0, so the fallback is a real draw and not a fixed last
    // element.
    Random::Script({0.5f, 0.2f});
    EXPECT_EQ(ArrayExtensions::GetRandom(drops).id, 0);
}

TEST_F(RandomPickTest, WeightedPickWorksOverReferencesAndFailsOnANullOne) {
    std::vector<std::shared_ptr<Drop>> drops{std::make_shared<Drop>(0, 0.2f),
                                             std::make_shared<Drop>(1, 0.8f)};
    Random::Script({0.9f});
    EXPECT_EQ(ArrayExtensions::GetRandom(drops)->id, 1);
    // The first weight, 0.2, is below the roll 0.9, so the pick cannot end before the null entry.
    std::vector<Drop*> raw{drops[0].get(), nullptr};
    Random::Script({0.9f});
    EXPECT_THROW(ArrayExtensions::GetRandom(raw), engine::NullReferenceError);
}

TEST_F(RandomPickTest, PlainRecordsArePickedUniformlyAndEmptyOrMissingGiveTheDefault) {
    const std::array<PerkSet, 3> sets{PerkSet{10}, PerkSet{11}, PerkSet{12}};
    Random::Script({0.7f}); // index floor(0.7 * 3) = 2
    EXPECT_EQ(ArrayExtensions::GetRandom(sets).id, 12);
    const std::vector<PerkSet> empty;
    EXPECT_EQ(ArrayExtensions::GetRandom(empty).id, 0);
    // A null pointer to the container counts as missing, and the result is the default of the
    // element type, here a null shared_ptr.
    const std::vector<std::shared_ptr<Drop>>* missing = nullptr;
    EXPECT_EQ(ArrayExtensions::GetRandom(missing), nullptr);
    EXPECT_EQ(Random::scriptedRollsLeft(), 0u); // nothing drawn for empty or missing
}

TEST_F(RandomPickTest, RedistributeRescalesWeightsToShares) {
    struct Case {
        std::vector<float> weights;
        float roll;
        int expected; // -1: the default value
    };
    // The weights 2, 6, 2 total 10, so the running shares are 0.2, 0.8 and 1.0: a roll of 0.5
    // lands on index 1 and a roll of 1 on index 2. Two zero weights leave nothing to share out and
    // give the default.
    const Case cases[] = {
        {{2, 6, 2}, 0.5f, 1},                    // shares 0.2, 0.6, 0.2
        {{2, 6, 2}, 0.0f, 0}, {{0, 5}, 0.0f, 0}, // a roll of 0 takes the first element whatever its weight
        {{2, 6, 2}, 1.0f, 2}, {{0, 0}, 0.3f, -1},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<Drop>> drops;
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            drops.push_back(std::make_shared<Drop>(static_cast<int>(i), c.weights[i]));
        Random::Script({c.roll});
        const auto picked = ArrayExtensions::GetRandomRedistribute(drops);
        if (c.expected < 0) {
            EXPECT_EQ(picked, nullptr);
        } else {
            ASSERT_NE(picked, nullptr);
            EXPECT_EQ(picked->id, c.expected) << "roll " << c.roll;
        }
    }
    const std::vector<Drop>* missing = nullptr;
    // GetRandom answers a missing container with the default, but the redistributing pick throws.
    EXPECT_THROW(ArrayExtensions::GetRandomRedistribute(missing), engine::NullReferenceError);
}

TEST_F(RandomPickTest, ShuffleDrawsJInTheRestForEveryIndex) {
    std::vector<int> values{0, 1, 2, 3};
    // i = 0: j = floor(0.99 * 4) = 3; i = 1: 1 + floor(0 * 3) = 1; i = 2: 2 + floor(0.5 * 2) = 3;
    // i = 3: j = 3.
    Random::Script({0.99f, 0.0f, 0.5f, 0.3f});
    ArrayExtensions::Shuffle(values);
    // Step by step: swapping 0 and 3 gives 3 1 2 0, index 1 stays, swapping 2 and 3 gives 3 1 0 2,
    // and index 3 stays.
    EXPECT_EQ(values, (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(Random::scriptedRollsLeft(), 0u);

    std::array<int, 1> one{7};
    Random::Script({0.4f, 0.4f});
    ArrayExtensions::Shuffle(one);
    EXPECT_EQ(one[0], 7);
    EXPECT_EQ(Random::scriptedRollsLeft(), 1u); // one draw for one element
}

TEST_F(RandomPickTest, ListExtShuffleUsesItsOwnGeneratorBackwards) {
    using Corvane::Utils::ListExt;
    using Corvane::Utils::PseudoRandom;
    // The generator is a static member, so it is reseeded here to give the same sequence as the
    // twin below.
    ListExt::rnd = PseudoRandom(1234);
    std::vector<int> values(10);
    std::iota(values.begin(), values.end(), 0);
    const Random::State engineState = Random::state();
    ListExt::Shuffle(values);
    EXPECT_EQ(Random::state(), engineState); // the engine's generator is untouched

    PseudoRandom twin(1234);
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    // Repeats the shuffle by hand: k is drawn below n before n goes down, then swapped with the
    // new last index. With n = 10, k is 0 to 9 and the partner is index 9, so an element may stay
    // in place.
    for (int n = 10; n > 1;) {
        const int k = twin.Next(n);
        --n;
        std::swap(expected[k], expected[n]);
    }
    EXPECT_EQ(values, expected);
    // Equal states mean the number of draws agrees too: nine for ten elements.
    EXPECT_EQ(ListExt::rnd.state(), twin.state());

    std::vector<int> one{5};
    const uint64_t before = ListExt::rnd.state();
    ListExt::Shuffle(one);
    EXPECT_EQ(ListExt::rnd.state(), before); // a one-element list draws nothing
}

TEST(PseudoRandom, NextStaysInRange) {
    Corvane::Utils::PseudoRandom rnd(7);
    std::array<int, 5> seen{};
    for (int i = 0; i < 1000; ++i) {
        const int v = rnd.Next(5);
        // A value out of range must stop the test here, because it is used as an index into seen
        // just below.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++seen[v];
    }
    // An even spread would be 200 per value; the bound of 100 is loose but catches a value that is
    // hardly ever drawn.
    for (int count : seen)
        EXPECT_GT(count, 100);
    // An upper bound of 0 leaves no valid value, and the answer is 0 instead of an error.
    EXPECT_EQ(rnd.Next(0), 0);
}

TEST(ArrayExtensions, FillSwapIndexAndForEach) {
    std::vector<int> list(3, 1);
    // Comparing addresses shows that the list itself is returned and not a copy.
    EXPECT_EQ(&ArrayExtensions::FillAll(list, 4), &list);
    EXPECT_EQ(list, (std::vector<int>{4, 4, 4}));
    std::array<std::array<int, 2>, 2> grid{};
    // The fill goes down through the nested arrays to the single numbers.
    ArrayExtensions::FillAll(grid, 9);
    EXPECT_EQ(grid[1][1], 9);
    EXPECT_EQ(grid[0][0], 9);

    std::vector<int> order{1, 2, 3};
    ArrayExtensions::Swap(order, 0, 2);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    // The error depends on the container: a vector reports a bad argument, a fixed array a bad
    // index.
    EXPECT_THROW(ArrayExtensions::Swap(order, 0, 3), engine::ArgumentOutOfRangeError);
    std::array<int, 2> fixed{1, 2};
    EXPECT_THROW(ArrayExtensions::Swap(fixed, -1, 0), engine::IndexOutOfRangeError);

    EXPECT_TRUE(ArrayExtensions::IsValidIndex(order, 2));
    EXPECT_FALSE(ArrayExtensions::IsValidIndex(order, 3));
    EXPECT_FALSE(ArrayExtensions::IsValidIndex(order, -1));

    std::vector<int> visited;
    ArrayExtensions::ForEach(order, [&](int v) { visited.push_back(v); });
    EXPECT_EQ(visited, order);
}

TEST(DictionaryExtensions, GetSetAndRandomValue) {
    std::map<std::string, int> counts{{"a", 1}};
    EXPECT_EQ(DictionaryExtensions::Get(counts, std::string("a"), 5), 1);
    EXPECT_EQ(DictionaryExtensions::Get(counts, std::string("z"), 5), 5);
    DictionaryExtensions::Set(counts, std::string("a"), 2);
    DictionaryExtensions::Set(counts, std::string("b"), 3);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));

    int value = 99;
    Random::Script({0.6f}); // index floor(0.6 * 2) = 1: "b" in enumeration order
    EXPECT_TRUE(DictionaryExtensions::TryGetRandom(counts, value));
    EXPECT_EQ(value, 3);
    std::map<std::string, int> empty;
    // The value is set to 99 again before each failing call, so the 0 afterwards shows that a miss
    // overwrites it with the default.
    value = 99;
    EXPECT_FALSE(DictionaryExtensions::TryGetRandom(empty, value));
    EXPECT_EQ(value, 0);
    const std::map<std::string, int>* missing = nullptr;
    value = 99;
    EXPECT_FALSE(DictionaryExtensions::TryGetRandom(missing, value));
    EXPECT_EQ(value, 0);
    Random::ClearScript();
}
