/*
 * Checks how asset-backed variables store values and tell listeners about them. A plain set stores
 * the new value, compares it with the old one and, if they differ, raises onValueChanged with
 * both; the typed Set calls, resets and bundle edits change state without that event. Each test
 * creates a World before it makes or loads an asset, then counts or records events in handlers
 * that capture its locals by reference.
 */
#include "core/variables/GenericVariableReference.h"
#include "core/variables/HashtableBundleVariableReference.h"
#include "core/variables/ObjectVariables.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::LogLevel;
using Tessarine::Events::ValueDataChanged;

TEST(ValueVariable, SetStoresThenComparesThenNotifies) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<IntVariableReference>();
    std::vector<std::pair<int, int>> events;
    variable.onValueChanged.Add(
        [&](ValueDataChanged<int> e) { events.emplace_back(e.oldValue(), e.newValue()); });
    variable.value(5);
    // The second 5 equals the stored value, so nothing is raised. The 0 in the first expected pair
    // is what a fresh int variable holds.
    variable.value(5);
    variable.value(6);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 5}, {5, 6}}));
    EXPECT_EQ(static_cast<int>(variable), 6);
}

TEST(ValueVariable, HandlersSeeTheNewValueAndNestedSetsRunAtOnce) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<IntVariableReference>();
    std::vector<std::string> calls;
    variable.onValueChanged.Add([&](ValueDataChanged<int> e) {
        calls.push_back("first sees " + std::to_string(variable.value()) + " for " +
                        std::to_string(e.newValue()));
        // The test for 1 ends the recursion: the nested set calls this same handler again with 2,
        // which sets nothing further.
        if (e.newValue() == 1) variable.value(2);
    });
    variable.onValueChanged.Add([&](ValueDataChanged<int> e) {
        calls.push_back("second " + std::to_string(e.oldValue()) + "->" + std::to_string(e.newValue()));
    });
    // The set stores 1 and calls the first handler, which sets 2 before the second handler has
    // heard of 1. The nested raise runs to its end, giving the second handler 1->2, and only then
    // does the outer raise go on and give it 0->1. The last event a handler receives can therefore
    // carry an outdated value: the variable holds 2 while the event says 1. A listener that needs
    // the current state has to read the variable.
    variable.value(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first sees 1 for 1", "first sees 2 for 2", "second 1->2",
                                               "second 0->1"}));
}

TEST(ValueVariable, FailingHandlerStopsTheRaiseAndTheValueStays) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<IntVariableReference>();
    int later = 0;
    variable.onValueChanged.Add([](ValueDataChanged<int>) { throw std::runtime_error("handler"); });
    variable.onValueChanged.Add([&](ValueDataChanged<int>) { ++later; });
    // The exception passes out through the setter. Storing comes before raising, so 3 is kept, but
    // the handler added after the failing one is never called.
    EXPECT_THROW(variable.value(3), std::runtime_error);
    EXPECT_EQ(variable.value(), 3);
    EXPECT_EQ(later, 0);
}

namespace {

// Sets the first value before adding the handler, so that set is not counted. The result is 1 if
// the second value counts as different from the first and 0 if not. A new asset for each call
// keeps the counts apart.
template <class V> int CountEvents(typename V::ValueType first, typename V::ValueType second) {
    auto& variable = engine::CreateAsset<V>();
    variable.value(first);
    int count = 0;
    variable.onValueChanged.Add([&](typename V::Changed) { ++count; });
    variable.value(second);
    return count;
}

} // namespace

// The default equality decides whether a set raises.
TEST(ValueVariable, DefaultEqualityTable) {
    engine::testing::World world;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Float equality here takes NaN as equal to NaN, unlike the == operator. With plain == a
    // variable stuck at NaN would raise on every set.
    EXPECT_EQ(CountEvents<FloatVariableReference>(nan, nan), 0) << "NaN again";
    EXPECT_EQ(CountEvents<FloatVariableReference>(0.0f, -0.0f), 0) << "-0 on 0";
    EXPECT_EQ(CountEvents<FloatVariableReference>(1.0f, 1.5f), 1);
    EXPECT_EQ(CountEvents<BoolVariableReference>(true, true), 0);
    EXPECT_EQ(CountEvents<BoolVariableReference>(true, false), 1);
    EXPECT_EQ(CountEvents<StringVariableReference>("a", "a"), 0);
    EXPECT_EQ(CountEvents<StringVariableReference>("a", "A"), 1) << "ordinal";
    EXPECT_EQ(CountEvents<Vector3VariableReference>({1, 2, 3}, {1, 2, 3}), 0);
    // Vectors behave differently from single floats: a NaN component makes a vector unequal to
    // itself, so setting the same value again raises.
    EXPECT_EQ(CountEvents<Vector3VariableReference>({nan, 0, 0}, {nan, 0, 0}), 1) << "NaN component";
    EXPECT_EQ(CountEvents<Vector3VariableReference>({0, 0, 0}, {-0.0f, 0, 0}), 0);
    // Colours side with single floats and not with vectors, so a repeated NaN stays silent.
    EXPECT_EQ(CountEvents<ColorVariableReference>({nan, 0, 0, 1}, {nan, 0, 0, 1}), 0) << "colour NaN";
    EXPECT_EQ(CountEvents<ColorVariableReference>({0, 0, 0, 1}, {-0.0f, 0, 0, 1}), 0);
    EXPECT_EQ(CountEvents<ColorVariableReference>({0, 0, 0, 1}, {0, 0, 0, 0.5f}), 1);
    // The two curves are built separately, so it is their contents that compare equal, not their
    // identity.
    EXPECT_EQ(CountEvents<AnimationCurveVariableReference>(engine::AnimationCurve::Linear(0, 0, 1, 1),
                                                           engine::AnimationCurve::Linear(0, 0, 1, 1)),
              0);
    EXPECT_EQ(CountEvents<AnimationCurveVariableReference>(engine::AnimationCurve::Linear(0, 0, 1, 1),
                                                           engine::AnimationCurve::Linear(0, 0, 1, 2)),
              1);
}

namespace {

// Opens the inherited initial value to the test, which can then fill it without loading content.
class TestIntVariable : public IntVariable {
public:
    void SetInitial(int value) { m_InitialValue = value; }
};

// The value is a shared_ptr, whose == compares addresses and not the strings behind them.
class SharedTextVariable : public Variable<std::shared_ptr<std::string>> {
public:
    void SetInitial(std::shared_ptr<std::string> value) { m_InitialValue = std::move(value); }
};

} // namespace

TEST(Variable, LoadSetsTheInitialValueWithoutAnEvent) {
    engine::testing::World world;
    engine::Register<IntVariable>();
    // LoadFiles takes pairs of path and text, so the content lives in memory and no file on disk
    // is needed.
    const auto report = engine::AssetDatabase::LoadFiles(
        {{"vars/Lives.asset.json", R"({"type": "IntVariable", "fields": {"m_InitialValue": 3}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    // The asset is looked up by its path without the ".asset.json" ending.
    auto* lives = engine::AssetDatabase::Load<IntVariable>("vars/Lives");
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->value(), 3);
    EXPECT_EQ(lives->initialValue(), 3);
}

TEST(Variable, ResetRestoresTheInitialValueSilently) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<TestIntVariable>();
    variable.SetInitial(4);
    // SetInitial changes just the initial field; this call copies it into the current value, as
    // happens after a load.
    variable.OnAfterDeserialize();
    int events = 0;
    variable.onValueChanged.Add([&](ValueDataChanged<int>) { ++events; });
    variable.value(9);
    // The reset takes 9 back to 4 without telling listeners, so the count stays at the one event
    // from setting 9. Code that mirrors the value must read it again after a reset.
    variable.ResetValue();
    EXPECT_EQ(variable.value(), 4);
    EXPECT_EQ(events, 1);
}

TEST(Variable, ReferenceTypedValueSharesTheInitialObject) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<SharedTextVariable>();
    auto initial = std::make_shared<std::string>("editor");
    variable.SetInitial(initial);
    variable.OnAfterDeserialize();
    // Both values point to one object, not to a copy. Editing the string in place would change the
    // initial value too, and a reset could not bring the old text back.
    EXPECT_EQ(variable.value(), initial);
    int events = 0;
    variable.onValueChanged.Add([&](SharedTextVariable::Changed) { ++events; });
    variable.value(std::make_shared<std::string>("editor")); // equal text, another object
    EXPECT_EQ(events, 1);
    // The set replaced the current pointer alone; the initial one still refers to the first
    // string.
    EXPECT_EQ(variable.initialValue(), initial);
}

TEST(HashtableBundleVariableReference, ReadMakesABundleAndClearAllDropsIt) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<HashtableBundleVariableReference>();
    int events = 0;
    variable.onValueChanged.Add([&](HashtableBundleVariableReference::Changed) { ++events; });
    // The first read creates the bundle, and later reads return the same one until ClearAll.
    auto first = variable.value();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(variable.value(), first);
    variable.AddData("n", 2);
    EXPECT_EQ(variable.GetData<int>("n"), 2);
    int out = 0;
    EXPECT_TRUE(variable.TryGetData("n", out));
    EXPECT_TRUE(variable.Contains("n"));
    variable.RemoveData("n");
    EXPECT_FALSE(variable.Contains("n"));
    variable.AddData("m", 1);
    variable.ClearAll();
    // The local first still keeps the dropped bundle alive, so the new one cannot reuse its
    // address and the inequality below is meaningful.
    auto second = variable.value();
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->Contains("m"));
    // Creating, filling, emptying and dropping the bundle raised nothing; listeners hear only of a
    // bundle being assigned.
    EXPECT_EQ(events, 0);

    std::shared_ptr<Tessarine::Events::IBundle> other =
        std::make_shared<Tessarine::Events::HashtableBundle>();
    std::vector<std::shared_ptr<Tessarine::Events::IBundle>> seen;
    variable.onValueChanged.Add([&](HashtableBundleVariableReference::Changed e) {
        seen = {e.oldValue(), e.newValue()};
    });
    // Both bundles are empty, but they are separate objects, so the set raises with second as the
    // old value and other as the new one.
    variable.value(other);
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<Tessarine::Events::IBundle>>{second, other}));
}

TEST(HashtableBundleVariableReference, ClearAllBeforeAnyBundleIsHarmless) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<HashtableBundleVariableReference>();
    // With no bundle made yet this does nothing harmful, and the next read creates one as usual.
    variable.ClearAll();
    EXPECT_NE(variable.value(), nullptr);
}

TEST(GenericVariableReference, TypedGetAndSilentSet) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<GenericVariableReference>();
    int events = 0;
    variable.onValueChanged.Add([&](GenericVariableReference::Changed) { ++events; });
    variable.Set<int>(3);
    EXPECT_EQ(variable.Get<int>(), 3);
    // A stored int is not converted to float. The mismatch is logged as an exception but not
    // thrown, and the caller gets the default 0.0f.
    EXPECT_EQ(variable.Get<float>(), 0.0f);
    EXPECT_EQ(world.log().Texts(LogLevel::Exception).size(), 1u);
    EXPECT_EQ(events, 0);
    variable.value(engine::Boxed(4));
    EXPECT_EQ(events, 1);
    // This 4 sits in a new box, yet it equals the stored one by content, so the count stays at 1.
    variable.value(engine::Boxed(4));
    EXPECT_EQ(events, 1);
}

namespace {
// Two unrelated asset types, so a reference to one cannot be cast to the other.
class OtherAsset : public engine::DataAsset {};
class LevelAsset : public engine::DataAsset {};
} // namespace

TEST(DataAssetVariable, TypedGetCastsOrLogsAndSetIsSilent) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<DataAssetVariable>();
    int events = 0;
    variable.onValueChanged.Add([&](DataAssetVariable::Changed) { ++events; });
    // An empty variable gives a null reference. So does the wrong type further down, and the two
    // reads together leave a single logged exception.
    EXPECT_FALSE(variable.Get<LevelAsset>());
    auto& level = engine::CreateAsset<LevelAsset>();
    variable.Set(engine::Ref<LevelAsset>(level));
    EXPECT_EQ(variable.Get<LevelAsset>().get(), &level);
    EXPECT_FALSE(variable.Get<OtherAsset>());
    EXPECT_EQ(world.log().Texts(LogLevel::Exception).size(), 1u);
    EXPECT_EQ(events, 0);
}

TEST(SceneObjectVariable, ComparesByIdentity) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<SceneObjectVariableReference>();
    int events = 0;
    variable.onValueChanged.Add([&](SceneObjectVariableReference::Changed) { ++events; });
    // Both objects carry the same name, so a comparison by name would miss the change from a to b.
    auto& a = engine::SceneObject::Create("same");
    auto& b = engine::SceneObject::Create("same");
    variable.value(engine::Ref<engine::SceneObject>(a));
    variable.value(engine::Ref<engine::SceneObject>(a));
    variable.value(engine::Ref<engine::SceneObject>(b));
    variable.value({});
    variable.value({});
    // The three events are null to a, a to b, and b to null; repeating a and repeating null raise
    // nothing.
    EXPECT_EQ(events, 3);
}

namespace {
class TestColorVariable : public ColorVariable {
public:
    void SetInitial(engine::Color value) { m_InitialValue = value; }
};
} // namespace

TEST(ColorVariable, LoadsItsInitialColourFromContent) {
    engine::testing::World world;
    engine::Register<ColorVariable>();
    // The four numbers in the array fill the colour's components in order, so 0.5 ends up second.
    const auto report = engine::AssetDatabase::LoadFiles(
        {{"vars/Tint.asset.json",
          R"({"type": "ColorVariable", "fields": {"m_InitialValue": [1, 0.5, 0, 1]}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* tint = engine::AssetDatabase::Load<ColorVariable>("vars/Tint");
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->value(), engine::Color(1, 0.5f, 0, 1));
}

TEST(ColorVariable, ResetAndLoadUseTheInitialColour) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<TestColorVariable>();
    variable.SetInitial(engine::Color(1, 0, 0, 1));
    variable.OnAfterDeserialize();
    EXPECT_EQ(variable.value(), engine::Color(1, 0, 0, 1));
    // A different colour is set first so that the reset has something to undo.
    variable.value(engine::Color(0, 1, 0, 1));
    variable.ResetValue();
    EXPECT_EQ(variable.value(), engine::Color(1, 0, 0, 1));
}
