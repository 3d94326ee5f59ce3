/*
 * Checks a dictionary that keeps insertion order and is stored as two parallel lists, one of keys
 * and one of values. OnAfterDeserialize replays the lists into the dictionary, and
 * OnBeforeSerialize writes the dictionary back to them. Between those calls edits go to the
 * dictionary, so the lists can be out of date. Most tests work on the object directly, some
 * calling the hooks by hand; the last goes through the JSON reader and writer.
 */
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/JsonUtility.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using Tessarine::SerializedDataStructure::SerializedDictionary;

namespace {

using Dict = SerializedDictionary<std::string, int>;

std::vector<std::pair<std::string, int>> Pairs(const Dict& dict) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [key, value] : dict)
        out.emplace_back(key, value);
    return out;
}

// The hook must come last, since it reads both lists.
Dict Rebuilt(std::vector<std::string> keys, std::vector<int> values) {
    Dict dict;
    dict.keyList() = std::move(keys);
    dict.valueList() = std::move(values);
    dict.OnAfterDeserialize();
    return dict;
}

} // namespace

// The replay after a read, and the snapshot the next write takes.
TEST(SerializedDictionary, ListsReplayWithOverwriteAndSnapshotInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::vector<int> values;
        std::vector<std::pair<std::string, int>> rebuilt;
    };
    // In the first row A=1 and B=2 are added, then the second A overwrites 1 with 3 but keeps the
    // first place. The next snapshot is therefore A, B with 3, 2, and the duplicate key is gone
    // from the lists. Surplus values are ignored, whereas a surplus key throws, as the next test
    // shows.
    const std::vector<Case> cases = {
        {"duplicate keeps last value at first place", {"A", "B", "A"}, {1, 2, 3}, {{"A", 3}, {"B", 2}}},
        {"empty lists", {}, {}, {}},
        {"extra values ignored", {"A"}, {1, 2, 3}, {{"A", 1}}},
    };
    for (const Case& c : cases) {
        Dict dict = Rebuilt(c.keys, c.values);
        EXPECT_EQ(Pairs(dict), c.rebuilt) << c.name;
        dict.OnBeforeSerialize();
        // Asserted first because the loop indexes both lists up to the expected size.
        ASSERT_EQ(dict.keyList().size(), c.rebuilt.size()) << c.name;
        ASSERT_EQ(dict.valueList().size(), c.rebuilt.size()) << c.name;
        for (std::size_t i = 0; i < c.rebuilt.size(); ++i) {
            EXPECT_EQ(dict.keyList()[i], c.rebuilt[i].first) << c.name;
            EXPECT_EQ(dict.valueList()[i], c.rebuilt[i].second) << c.name;
        }
    }
}

TEST(SerializedDictionary, KeyWithoutValueStopsTheRebuildAndKeepsTheAuthoredLists) {
    Dict dict;
    dict.keyList() = {"A", "B", "C"};
    dict.valueList() = {1};
    // A gets its value 1, then B finds none at index 1 and the replay throws. The entry made
    // before the throw stays, so the dictionary holds A alone while the lists still hold three
    // keys.
    EXPECT_THROW(dict.OnAfterDeserialize(), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(Pairs(dict), (std::vector<std::pair<std::string, int>>{{"A", 1}}));
    dict.OnBeforeSerialize(); // must not drop B and C from the authored data
    EXPECT_EQ(dict.keyList(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(SerializedDictionary, NoneKeyStopsTheRebuild) {
    SerializedDictionary<std::shared_ptr<int>, int> dict;
    auto first = std::make_shared<int>(1);
    dict.keyList() = {first, nullptr};
    dict.valueList() = {1, 2};
    EXPECT_THROW(dict.OnAfterDeserialize(), engine::ArgumentNullError);
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_THROW(dict.Add(nullptr, 3), engine::ArgumentNullError);
}

TEST(SerializedDictionary, DictionaryOperations) {
    Dict dict;
    dict.Add("a", 1);
    EXPECT_THROW(dict.Add("a", 2), engine::ArgumentError);
    EXPECT_EQ(dict.Item("a"), 1);
    EXPECT_THROW(dict.Item("zz"), engine::KeyNotFoundError);
    dict.Item("b", 5);
    dict.Item("a", 9); // keeps its place
    EXPECT_EQ(Pairs(dict), (std::vector<std::pair<std::string, int>>{{"a", 9}, {"b", 5}}));
    int out = -1;
    // A miss overwrites out with the default 0, so the -1 put there does not survive.
    EXPECT_FALSE(dict.TryGetValue("zz", out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(dict.TryGetValue("b", out));
    EXPECT_EQ(out, 5);
    EXPECT_FALSE(dict.IsReadOnly());
    std::vector<std::string> keys(dict.Keys().begin(), dict.Keys().end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    dict.Item("c", 1);
    std::vector<int> values(dict.Values().begin(), dict.Values().end());
    EXPECT_EQ(values, (std::vector<int>{9, 5, 1}));
}

TEST(SerializedDictionary, RemovePairIgnoresTheValueButContainsComparesIt) {
    Dict dict;
    dict.Add("a", 1);
    EXPECT_FALSE(dict.Contains({"a", 2}));
    EXPECT_TRUE(dict.Contains({"a", 1}));
    // The pair overload goes by key: 2 differs from the stored 1, yet the entry is removed. The
    // last call fails because the key is gone, not because of the value.
    EXPECT_TRUE(dict.Remove(Dict::Pair{"a", 2}));
    EXPECT_FALSE(dict.ContainsKey("a"));
    EXPECT_FALSE(dict.Remove(Dict::Pair{"a", 2}));
}

TEST(SerializedDictionary, ClearLeavesTheListsAndConversionIsTheDictionaryItself) {
    Dict dict = Rebuilt({"a"}, {1});
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_EQ(dict.keyList().size(), 1u);
    // The conversion gives a reference to the held dictionary, not a copy, so a write through
    // inner is seen by dict.
    Dict::Dictionary& inner = dict;
    inner.Set("x", 4);
    EXPECT_EQ(dict.Item("x"), 4);
}

TEST(SerializedDictionary, CopyToCopiesInOrderOrLogsOnceAndCopiesNothing) {
    Dict dict;
    dict.Add("a", 1);
    dict.Add("b", 2);
    std::vector<Dict::Pair> target(3);
    dict.CopyTo(target, 1);
    EXPECT_EQ(target[1], (Dict::Pair{"a", 1}));
    EXPECT_EQ(target[2], (Dict::Pair{"b", 2}));

    std::vector<Dict::Pair> tooShort(2, Dict::Pair{"keep", 0});
    LogCapture capture;
    // Two pairs from index 1 need three slots and there are two. The call logs and returns without
    // throwing, and writes nothing, not even the first pair, which would fit.
    dict.CopyTo(tooShort, 1);
    EXPECT_EQ(capture.Texts(LogLevel::Exception).size(), 1u);
    EXPECT_EQ(tooShort[1].first, "keep");
    dict.CopyTo(tooShort, -1);
    // The capture spans both failed calls, so 2 means one entry for each.
    EXPECT_EQ(capture.Texts(LogLevel::Exception).size(), 2u);
}

TEST(SerializedDictionary, RoundTripsThroughTheSerialiserAsTwoLists) {
    const auto dict = engine::JsonUtility::FromJson<Dict>(
        R"({"m_Keys": ["A", "B", "A"], "m_Values": [1, 2, 3]})", engine::ReadOptions{});
    EXPECT_EQ(Pairs(dict), (std::vector<std::pair<std::string, int>>{{"A", 3}, {"B", 2}}));
    const auto json = engine::Json::parse(engine::JsonUtility::ToJson(dict));
    // Three keys were read, but the write takes a fresh snapshot, so the duplicate does not come
    // back.
    EXPECT_EQ(json["m_Keys"], engine::Json::parse(R"(["A", "B"])"));
    EXPECT_EQ(json["m_Values"], engine::Json::parse("[3, 2]"));
}
