/*
 * Checks list and dictionary assets that hold an editor value and work on a runtime copy of it,
 * raising item events as the copy changes. OnBeforeSerialize, or setting the value to null, drops
 * the copy, and the next read makes a new one. Small subclasses let the tests fill the editor
 * value, and EventLog turns events into text lines whose order can be compared. The later tests
 * cover a mixed asset list and enum-keyed tables, one of them loaded from JSON. Each test creates
 * its World before its assets.
 */
#include "core/CoreTypes.h"
#include "core/variables/DictionaryVariable.h"
#include "core/variables/EnumIconDictionarySO.h"
#include "core/variables/ListAssets.h"
#include "core/variables/ListVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class NameListSO : public ListVariable<std::string> {
public:
    // Replaces the editor list itself. The tests call it before they first read the list, because
    // the runtime copy is made from it.
    void SetEditorList(std::vector<std::string> items) {
        m_InitialValue = std::make_shared<std::vector<std::string>>(std::move(items));
    }
    // Returns the shared pointer and not a copy, so a test can compare identity with the runtime
    // list as well as content.
    SharedList<std::string> editorList() const { return m_InitialValue; }
    static void Reflect(engine::TypeBuilder<NameListSO>& t) {
        // The JSON content in the loading test gives this name as its type, so the two must match.
        t.Name("NameListSO");
        t.Base<ListVariable<std::string>>();
    }
};

class ScoreTableSO : public DictionaryVariable<std::string, int> {
public:
    void SetEditorTable(std::vector<std::pair<std::string, int>> entries) {
        m_InitialValue = std::make_shared<Dictionary>();
        for (auto& [key, value] : entries)
            m_InitialValue->Add(key, value);
    }
    static void Reflect(engine::TypeBuilder<ScoreTableSO>& t) {
        t.Name("ScoreTableSO");
        t.Base<DictionaryVariable<std::string, int>>();
    }
};

// Records the item events of a list or dictionary as text.
template <class V, class Item> struct EventLog {
    std::vector<std::string> lines;
    // The handlers capture this and are not removed here, so the log must stay in place, uncopied
    // and unmoved, and live as long as the variable raises events.
    explicit EventLog(V& variable, std::string (*text)(const Item&)) {
        variable.onItemAdded().Add([this, text](Item item) { lines.push_back("added " + text(item)); });
        variable.onItemRemoved().Add([this, text](Item item) { lines.push_back("removed " + text(item)); });
        variable.onItemCleared().Add([this] { lines.push_back("cleared"); });
    }
};

std::string Text(const std::string& s) {
    return s;
}
std::string PairText(const std::pair<std::string, int>& p) {
    return p.first + "=" + std::to_string(p.second);
}

std::vector<std::string> Items(const NameListSO& list) {
    return std::vector<std::string>(list.begin(), list.end());
}

using Lines = std::vector<std::string>;

} // namespace

TEST(ListVariable, RuntimeListIsACopyOfTheEditorList) {
    engine::testing::World world;
    auto& list = engine::CreateAsset<NameListSO>();
    list.SetEditorList({"A", "B"});
    EventLog<NameListSO, std::string> log(list, Text);
    // This read needs the runtime copy, and making it raises no event: the log below holds just
    // the added Z.
    EXPECT_EQ(list.count(), 2);
    list.Add("Z");
    EXPECT_EQ(log.lines, (Lines{"added Z"}));
    EXPECT_EQ(*list.editorList(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"A", "B", "Z"}));
}

TEST(ListVariable, RemoveAtOutsideDoesNothingInsideReportsTheItem) {
    engine::testing::World world;
    auto& list = engine::CreateAsset<NameListSO>();
    list.SetEditorList({"A", "B", "Z"});
    EventLog<NameListSO, std::string> log(list, Text);
    // Valid indexes are 0 to 2, so 3 and -1 lie just outside; both are ignored with no error and
    // no event.
    list.RemoveAt(3);
    list.RemoveAt(-1);
    EXPECT_TRUE(log.lines.empty());
    list.RemoveAt(0);
    EXPECT_EQ(log.lines, (Lines{"removed A"}));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"B", "Z"}));
}

TEST(ListVariable, RemoveMissingAndClearOfAnEmptyList) {
    engine::testing::World world;
    auto& list = engine::CreateAsset<NameListSO>();
    EventLog<NameListSO, std::string> log(list, Text);
    EXPECT_FALSE(list.Remove("X"));
    EXPECT_TRUE(log.lines.empty());
    // Clear reports even when there is nothing to remove, unlike Remove, which stays silent on a
    // miss.
    list.Clear();
    EXPECT_EQ(log.lines, (Lines{"cleared"}));
}

TEST(ListVariable, SearchesAndReplacement) {
    engine::testing::World world;
    auto& list = engine::CreateAsset<NameListSO>();
    EventLog<NameListSO, std::string> log(list, Text);
    list.AddRange(std::vector<std::string>{"ant", "bee", "bat"});
    EXPECT_EQ(log.lines, (Lines{"added ant", "added bee", "added bat"}));
    log.lines.clear();
    auto startsWithB = [](const std::string& s) { return s[0] == 'b'; };
    EXPECT_EQ(list.Find(startsWithB), "bee");
    EXPECT_EQ(list.FirstOrDefault(startsWithB), "bee");
    EXPECT_EQ(list.FindLast(startsWithB), "bat");
    // No match gives the item type's default, an empty string, which looks the same as finding a
    // stored empty string.
    EXPECT_EQ(list.Find([](const std::string& s) { return s == "cat"; }), "");
    EXPECT_EQ(list.IndexOf("bat"), 2);
    EXPECT_EQ(list.IndexOf("cat"), -1);
    EXPECT_TRUE(list.Contains("ant"));
    auto where = list.Where(startsWithB);
    list.Add("bug"); // the lazy sequence sees the list as it is when enumerated
    EXPECT_EQ(where.ToList(), (std::vector<std::string>{"bee", "bat", "bug"}));
    list.Item(0, "asp");
    EXPECT_EQ(list.Item(0), "asp");
    // Reading outside the list throws, whereas RemoveAt outside it does nothing.
    EXPECT_THROW(list.Item(9), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(log.lines, (Lines{"added bug"})); // the replacement raised nothing
    // An independent vector, so clearing it leaves asp, bee, bat and bug in the list.
    auto copy = list.GetItemsAlloc();
    copy.clear();
    EXPECT_EQ(list.count(), 4);
    EXPECT_TRUE(list.Remove("bee"));
    EXPECT_EQ(log.lines.back(), "removed bee");
}

TEST(ListVariable, SettingNoneDropsTheRuntimeListAndTheNextReadCopiesAgain) {
    engine::testing::World world;
    auto& fresh = engine::CreateAsset<NameListSO>();
    int freshEvents = 0;
    fresh.onValueChanged.Add([&](NameListSO::Changed) { ++freshEvents; });
    fresh.value(nullptr); // none is already held
    EXPECT_EQ(freshEvents, 0);

    auto& list = engine::CreateAsset<NameListSO>();
    list.SetEditorList({"A"});
    auto runtime = list.value();
    std::vector<bool> payloadHadNewList;
    list.onValueChanged.Add([&](NameListSO::Changed e) {
        EXPECT_EQ(e.oldValue(), runtime);
        // The new value is null during the event, because the fresh copy is made by the next read
        // and not by the setter. That later copying raises no further event, so the vector still
        // has one element at the end.
        payloadHadNewList.push_back(e.newValue() != nullptr);
    });
    list.value(nullptr);
    EXPECT_EQ(payloadHadNewList, (std::vector<bool>{false}));
    auto remade = list.value();
    EXPECT_NE(remade, runtime);
    EXPECT_EQ(*remade, (std::vector<std::string>{"A"}));
    EXPECT_EQ(payloadHadNewList.size(), 1u);
}

TEST(ListVariable, BeforeSerialiseDiscardsRuntimeChangesAndLoadMakesNoCopy) {
    engine::testing::World world;
    engine::Register<NameListSO>();
    const auto report = engine::AssetDatabase::LoadFiles(
        {{"lists/Names.asset.json", R"({"type": "NameListSO", "fields": {"m_InitialValue": ["x", "y"]}})"}});
    // The text after << is evaluated only when the assertion fails, so front() is not called on an
    // empty error list.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* list = engine::AssetDatabase::Load<NameListSO>("lists/Names");
    ASSERT_NE(list, nullptr);
    list->Add("z");
    EXPECT_EQ(list->count(), 3);
    // Drops the runtime list along with its "z"; the read below then copies x and y from the
    // editor list again.
    list->OnBeforeSerialize();
    EXPECT_EQ(Items(*list), (std::vector<std::string>{"x", "y"}));
    list->ResetValue(); // the editor list itself becomes the runtime list
    // Both pointers now name one vector, so an Add from here on would also change the editor list,
    // which the separate copy otherwise prevents.
    EXPECT_EQ(list->value(), list->editorList());
}

TEST(DictionaryVariable, AddReplaceAndMissingKeys) {
    engine::testing::World world;
    auto& table = engine::CreateAsset<ScoreTableSO>();
    table.SetEditorTable({{"a", 1}});
    EventLog<ScoreTableSO, std::pair<std::string, int>> log(table, PairText);
    // The key comes from the editor table, so this call and the next replace its value, and a
    // replacement raises no event. Set reports only a new key, such as b below.
    table.Set("a", 5);
    table.Item("a", 6);
    EXPECT_TRUE(log.lines.empty());
    table.Set("b", 2);
    EXPECT_EQ(log.lines, (Lines{"added b=2"}));
    EXPECT_THROW(table.Add("b", 3), engine::ArgumentError);
    EXPECT_EQ(log.lines.size(), 1u);
    // A missing key gives the default 0 and is not inserted: the count below is still 2.
    EXPECT_EQ(table.Get("zz"), 0);
    EXPECT_EQ(table.Item("a"), 6);
    EXPECT_EQ(table.count(), 2);
    int out = 0;
    EXPECT_TRUE(table.TryGetValue("b", out));
    EXPECT_EQ(out, 2);
}

TEST(DictionaryVariable, RemovePairReportsThePairReceived) {
    engine::testing::World world;
    auto& table = engine::CreateAsset<ScoreTableSO>();
    table.Add("a", 1);
    table.Add("b", 2);
    EventLog<ScoreTableSO, std::pair<std::string, int>> log(table, PairText);
    EXPECT_FALSE(table.Contains({"a", 9}));
    // Removal goes by key and reports the pair passed in: the table held a=1, but the log reads
    // a=9. A listener cannot take that value for the stored one. Removal by key alone reports the
    // stored value, here b=2.
    EXPECT_TRUE(table.Remove(std::pair<std::string, int>{"a", 9}));
    EXPECT_FALSE(table.ContainsKey("a"));
    EXPECT_TRUE(table.Remove(std::string("b")));
    EXPECT_FALSE(table.Remove(std::string("b")));
    table.Clear();
    EXPECT_EQ(log.lines, (Lines{"removed a=9", "removed b=2", "cleared"}));
}

TEST(DictionaryVariable, RuntimeTableIsACopyAndConvertsToItsInnerDictionary) {
    engine::testing::World world;
    auto& table = engine::CreateAsset<ScoreTableSO>();
    table.SetEditorTable({{"a", 1}, {"b", 2}});
    table.Add("c", 3);
    // Discards c, which was added to the runtime table only, and leaves the two editor entries.
    table.OnBeforeSerialize();
    EXPECT_EQ(table.count(), 2);
    // A reference to the live runtime dictionary, so d shows up in the table, placed after a and
    // b.
    ScoreTableSO::Dictionary::Dictionary& inner = table;
    inner.Set("d", 4);
    EXPECT_TRUE(table.ContainsKey("d"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : table)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "d"}));
}

namespace {
class PotionSO : public engine::DataAsset {};
class ScrollSO : public engine::DataAsset {};
} // namespace

TEST(DataAssetListSO, GenericListKeepsOneEntryPerItem) {
    engine::testing::World world;
    auto& list = engine::CreateAsset<DataAssetListSO>();
    auto& first = engine::CreateAsset<PotionSO>();
    auto& other = engine::CreateAsset<ScrollSO>();
    auto& last = engine::CreateAsset<PotionSO>();
    list.Add(engine::Ref<engine::DataAsset>(first));
    list.Add(engine::Ref<engine::DataAsset>(other));
    list.Add(engine::Ref<engine::DataAsset>(last));
    const auto potions = list.GetGenericList<PotionSO>();
    ASSERT_EQ(potions.size(), 3u);
    EXPECT_EQ(potions[0].get(), &first);
    // The scroll is not a PotionSO, so its place holds an empty reference instead of being left
    // out. Indexes in the result therefore match those of the source list.
    EXPECT_FALSE(potions[1]);
    EXPECT_EQ(potions[2].get(), &last);
}

namespace IconTest {
enum class Stat { Health = 0, Attack = 1 };
ZR_ENUM(Stat, "IconTest::Stat", Health, Attack)
enum class Other { Health = 0 };
ZR_ENUM(Other, "IconTest::Other", Health)
} // namespace IconTest

namespace {
class NamesByStat : public EnumDictionaryVariable<std::string> {};
} // namespace

TEST(EnumIconDictionarySO, FreshKeysFindTheirEntryAndSetRaisesNothing) {
    engine::testing::World world;
    engine::RegisterEnum<IconTest::Stat>();
    engine::RegisterEnum<IconTest::Other>();
    auto& table = engine::CreateAsset<NamesByStat>();
    int added = 0;
    table.onItemAdded().Add([&](NamesByStat::Pair) { ++added; });
    table.Set(IconTest::Stat::Attack, "sword");
    // Each call makes its key from the enum value anew, so this one must find the first entry by
    // equality and replace it, which keeps the count at 1.
    table.Set(IconTest::Stat::Attack, "axe");
    EXPECT_EQ(table.Get(IconTest::Stat::Attack), "axe");
    EXPECT_EQ(table.Get(IconTest::Stat::Health), "");
    EXPECT_EQ(table.Get(IconTest::Other::Health), "");
    // Unlike Set on ScoreTableSO, this Set reports nothing even when the key is new.
    EXPECT_EQ(added, 0);
    EXPECT_EQ(table.count(), 1);
    auto& icons = engine::CreateAsset<EnumIconDictionarySO>();
    EXPECT_FALSE(icons.Get(IconTest::Stat::Health));
}

TEST(EnumIconDictionarySO, LoadsFromContentWithSpriteAssetsByEnumValue) {
    engine::testing::World world;
    engine::InstallContent("/nonexistent");
    // The files name their types and the enum by text, so both registrations come before
    // LoadFiles.
    RegisterCoreTypes();
    engine::RegisterEnum<IconTest::Stat>();
    const auto report = engine::AssetDatabase::LoadFiles({
        {"ui/Sword.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
        {"ui/StatIcons.asset.json", R"({"type": "EnumIconDictionarySO", "fields": {"m_InitialValue": {
            "m_Keys": [{"m_EnumType": "IconTest::Stat", "m_EnumName": "Attack"}],
            "m_Values": [{"$asset": "ui/Sword"}]}}})"},
    });
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* icons = engine::AssetDatabase::Load<EnumIconDictionarySO>("ui/StatIcons");
    ASSERT_NE(icons, nullptr);
    // The lookup key is made from the enum and the stored one from JSON text. The result must be
    // the very sprite that "$asset" names, so pointers are compared.
    EXPECT_EQ(icons->Get(IconTest::Stat::Attack).get(),
              engine::AssetDatabase::Load<engine::Sprite>("ui/Sword"));
    EXPECT_FALSE(icons->Get(IconTest::Stat::Health));
}
