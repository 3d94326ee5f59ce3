/*
 * Exercises the type registry and the JSON serializer that works from it. The sample types
 * describe themselves in a static Reflect through TypeBuilder, and ToJson and FromJson follow that
 * description field by field, while some tests query it directly. Bad content surfaces as a
 * ContentError whose text starts with the path to the offending value. The registry is one shared
 * instance, and the fixture registers the same types again before each test. g_Log and g_Outer
 * hold state for the callback test alone.
 */
#include "engine/assets/JsonUtility.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Json;
using engine::TypeBuilder;

namespace Corvane::Test {

// Epic is 5, not 2, so number and position differ. JSON is written with the name, and reading
// takes either the name or the number.
enum class Rarity { Common = 0, Rare = 1, Epic = 5 };
ZR_ENUM(Rarity, "Corvane::Test::Rarity", Common, Rare, Epic)

struct Inner {
    int value = 1;
    static void Reflect(TypeBuilder<Inner>& t) { t.Field("value", &Inner::value); }
};

struct Record {
    bool flag = false;
    // Non-zero defaults such as 7, 0.5 and "default" let a test tell a kept value from a zeroed
    // one.
    std::int32_t count = 7;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    float ratio = 0.5f;
    double precise = 0;
    std::string text = "default";
    // Null in JSON gives none, while "" gives a present but empty string; the two must not be
    // merged.
    std::optional<std::string> maybe;
    Rarity rarity = Rarity::Common;
    std::vector<int> numbers;
    std::vector<Inner> inners;
    Inner inner;
    static void Reflect(TypeBuilder<Record>& t) {
        // The order of these calls is the order layout() reports, so moving one changes the
        // expected name list.
        t.Field("flag", &Record::flag);
        t.Field("count", &Record::count);
        t.Field("big", &Record::big);
        t.Field("small", &Record::small);
        t.Field("ratio", &Record::ratio);
        t.Field("precise", &Record::precise);
        t.Field("text", &Record::text);
        t.Field("maybe", &Record::maybe);
        t.Field("rarity", &Record::rarity);
        t.Field("numbers", &Record::numbers);
        t.Field("inners", &Record::inners);
        t.Field("inner", &Record::inner);
    }
};

struct Placement {
    engine::Vector2 size;
    engine::Vector3 position;
    engine::Vector4 tint;
    engine::Quaternion rotation;
    std::vector<engine::Vector3> path;
    static void Reflect(TypeBuilder<Placement>& t) {
        t.Field("size", &Placement::size);
        t.Field("position", &Placement::position);
        t.Field("tint", &Placement::tint);
        t.Field("rotation", &Placement::rotation);
        t.Field("path", &Placement::path);
    }
};

struct Look {
    engine::Color tint;
    engine::Color32 badge;
    engine::Vector2Int cell;
    engine::Vector3Int voxel;
    engine::Rect area;
    engine::AnimationCurve curve;
    static void Reflect(TypeBuilder<Look>& t) {
        t.Field("tint", &Look::tint);
        t.Field("badge", &Look::badge);
        t.Field("cell", &Look::cell);
        t.Field("voxel", &Look::voxel);
        t.Field("area", &Look::area);
        t.Field("curve", &Look::curve);
    }
};

struct Calculator {
    int base = 1;
    std::string last;
    // base enters the sum, so the result also shows that the call ran on the given object.
    int Add(int a, int b) { return base + a + b; }
    void Note(std::string text) { last = std::move(text); }
    static void Reflect(TypeBuilder<Calculator>& t) {
        t.Field("base", &Calculator::base);
        // Private() marks the access level; the field can still be found by name.
        t.Field("last", &Calculator::last).Private();
        t.Method("Add", &Calculator::Add);
        t.Method("Note", &Calculator::Note);
    }
};

struct Tables {
    // String keys give a JSON object; the enum keys of the next map give a list of [key, value]
    // pairs, and integer keys are read from such a list too.
    std::map<std::string, int> byName;
    std::map<Rarity, std::vector<float>> byRarity;
    std::unordered_map<int, std::string> byId;
    static void Reflect(TypeBuilder<Tables>& t) {
        t.Field("byName", &Tables::byName);
        t.Field("byRarity", &Tables::byRarity);
        t.Field("byId", &Tables::byId);
    }
};

// Each instantiation is a distinct type to the registry and goes by its C++ name until a
// registration supplies another.
template <class T> struct Holder {
    T m_InitialValue{};
    static void Reflect(TypeBuilder<Holder<T>>& t) { t.Field("m_InitialValue", &Holder<T>::m_InitialValue); }
};
struct TextHolder : Holder<std::string> {
    // Adds no fields of its own. Base brings in m_InitialValue, which JSON holds directly in the
    // TextHolder object.
    static void Reflect(TypeBuilder<TextHolder>& t) { t.Base<Holder<std::string>>(); }
};

struct Shape {
    virtual ~Shape() = default;
    std::string label;
    // Pure virtual, so a Shape cannot be constructed: JSON for a Shape pointer has to name a
    // concrete type in $type.
    virtual double Area() const = 0;
    static void Reflect(TypeBuilder<Shape>& t) { t.Field("label", &Shape::label); }
};
struct Circle : Shape {
    float radius = 1;
    // The factor is 3.0, not pi, so radius 2 gives exactly 3 * 2 * 2 = 12.
    double Area() const override { return 3.0 * radius * radius; }
    static void Reflect(TypeBuilder<Circle>& t) {
        t.Base<Shape>();
        t.Field("radius", &Circle::radius);
    }
};
struct Square : Shape {
    float side = 1;
    double Area() const override { return side * side; }
    static void Reflect(TypeBuilder<Square>& t) {
        t.Base<Shape>();
        t.Field("side", &Square::side);
    }
};
struct Drawing {
    std::vector<std::shared_ptr<Shape>> shapes;
    std::shared_ptr<Shape> highlight;
    static void Reflect(TypeBuilder<Drawing>& t) {
        t.Field("shapes", &Drawing::shapes);
        t.Field("highlight", &Drawing::highlight);
    }
};

// The callbacks take no arguments, so they report their order through this shared list.
// Expectations compare the whole list, so it has to be empty before each measured step.
std::vector<std::string> g_Log;

struct Logged : engine::ISerializationCallbackReceiver {
    int value = 0;
    void OnBeforeSerialize() override { g_Log.push_back("before " + std::to_string(value)); }
    // Logging value shows that the fields are already filled when this runs; a call made too early
    // would log the default 0.
    void OnAfterDeserialize() override { g_Log.push_back("after " + std::to_string(value)); }
    static void Reflect(TypeBuilder<Logged>& t) { t.Field("value", &Logged::value); }
};
struct Outer : engine::ISerializationCallbackReceiver {
    std::vector<Logged> items;
    Logged one;
    void OnBeforeSerialize() override { g_Log.push_back("before outer"); }
    void OnAfterDeserialize() override { g_Log.push_back("after outer"); }
    static void Reflect(TypeBuilder<Outer>& t) {
        t.Field("items", &Outer::items);
        t.Field("one", &Outer::one);
    }
};
// Filled by reading and then written out by the same test, so both callback orders come from the
// same data.
Outer g_Outer;

// Names itself after its own C++ name, which the registry refuses as noise.
struct Restated {
    int value = 0;
    static void Reflect(TypeBuilder<Restated>& t) {
        t.Name("Corvane::Test::Restated");
        t.Field("value", &Restated::value);
    }
};
// A content name of its own is what t.Name is for.
struct Renamed {
    int value = 0;
    static void Reflect(TypeBuilder<Renamed>& t) {
        t.Name("LegacyRenamed");
        t.Field("value", &Renamed::value);
    }
};

} // namespace Corvane::Test

using namespace Corvane::Test;

namespace {

class Serializer : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test, so Register has to accept a type it already knows. Circle
        // and Square need registering because JSON reaches them by name, while the fields of
        // Drawing mention just Shape.
        engine::Register<Record>();
        engine::Register<Circle>();
        engine::Register<Square>();
        engine::Register<Drawing>();
    }
};

// Returns the message of the ContentError that fn throws, or "no error" when fn returns normally,
// so an error that fails to appear shows up as a text mismatch. Other exception types pass through
// and fail the test.
std::string ContentErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST_F(Serializer, RegistryNamesTypesByQualifiedNameAndListsFieldsInOrder) {
    const auto* record = engine::TypeRegistry::Instance().Find("Corvane::Test::Record");
    ASSERT_NE(record, nullptr);
    std::vector<std::string> names;
    for (const auto& f : record->layout())
        names.push_back(f.field->name());
    EXPECT_EQ(names, (std::vector<std::string>{"flag", "count", "big", "small", "ratio", "precise", "text",
                                               "maybe", "rarity", "numbers", "inners", "inner"}));
    const auto* square = engine::TypeRegistry::Instance().Find("Corvane::Test::Square");
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(square->IsA(engine::TypeOf<Shape>()));
    EXPECT_FALSE(square->IsA(engine::TypeOf<Circle>()));
    EXPECT_TRUE(engine::TypeOf<Shape>().isAbstract());
    ASSERT_NE(square->FindField("label"), nullptr);
    // An inherited field is found through the derived type, yet its owner stays the type that
    // declared it. Comparing addresses requires TypeOf to refer to one description per type.
    EXPECT_EQ(&square->FindField("label")->owner(), &engine::TypeOf<Shape>());
}

TEST_F(Serializer, RoundTripsEveryFieldKind) {
    Record r;
    r.flag = true;
    r.count = -42;
    // A double cannot hold this value exactly, so it survives only if it stays an integer in the
    // JSON.
    r.big = std::numeric_limits<std::int64_t>::max();
    r.small = 255;
    r.ratio = 0.1f;
    // One third has no finite binary form and the comparison below is exact, so enough digits must
    // be written to restore the same double.
    r.precise = 1.0 / 3.0;
    r.text = "h\u00e9llo \"q\"";
    r.maybe = "";
    r.rarity = Rarity::Epic;
    r.numbers = {3, 1, 2};
    r.inners.resize(2);
    r.inners[1].value = 9;
    r.inner.value = 5;
    const std::string text = engine::JsonUtility::ToJson(r);
    const Json json = Json::parse(text);
    EXPECT_EQ(json["rarity"], "Epic");
    // The float must be written in its shortest form; widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(json["ratio"].dump(), "0.1");
    EXPECT_EQ(json["big"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
    const auto back = engine::JsonUtility::FromJson<Record>(text);
    EXPECT_EQ(back.flag, true);
    EXPECT_EQ(back.count, -42);
    EXPECT_EQ(back.big, r.big);
    EXPECT_EQ(back.small, 255);
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.precise, r.precise);
    EXPECT_EQ(back.text, r.text);
    ASSERT_TRUE(back.maybe.has_value());
    EXPECT_EQ(*back.maybe, "");
    EXPECT_EQ(back.rarity, Rarity::Epic);
    EXPECT_EQ(back.numbers, r.numbers);
    ASSERT_EQ(back.inners.size(), 2u);
    EXPECT_EQ(back.inners[1].value, 9);
    EXPECT_EQ(back.inner.value, 5);
}

TEST_F(Serializer, NonFiniteFloatsAreText) {
    struct Case {
        float value;
        const char* text;
    };
    // JSON numbers cannot express NaN or infinity, so these values travel as strings.
    for (const Case c : {Case{std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
                         Case{std::numeric_limits<float>::infinity(), "\"Infinity\""},
                         Case{-std::numeric_limits<float>::infinity(), "\"-Infinity\""}}) {
        Record r;
        r.ratio = c.value;
        const Json json = Json::parse(engine::JsonUtility::ToJson(r));
        EXPECT_EQ(json["ratio"].dump(), c.text);
        const auto back = engine::JsonUtility::FromJson<Record>(json.dump());
        // NaN compares unequal even to itself, so it needs its own check.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(back.ratio));
        } else {
            EXPECT_EQ(back.ratio, c.value);
        }
    }
}

TEST_F(Serializer, MissingFieldsKeepConstructedValuesAndNullOptionalIsNone) {
    const auto r = engine::JsonUtility::FromJson<Record>(R"({"count": 3, "maybe": null, "rarity": 1})");
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.text, "default");
    EXPECT_FALSE(r.maybe.has_value());
    EXPECT_EQ(r.rarity, Rarity::Rare); // a decimal number names a value too
}

TEST_F(Serializer, PolymorphicListsKeepConcreteTypes) {
    Drawing d;
    auto circle = std::make_shared<Circle>();
    circle->label = "c";
    circle->radius = 2;
    auto square = std::make_shared<Square>();
    square->side = 3;
    // Covers two concrete types, a null element, and one square held by both the list and
    // highlight. After reading, highlight is checked for its type, not for being the same object
    // as the list element.
    d.shapes = {circle, square, nullptr};
    d.highlight = square;
    const Json json = Json::parse(engine::JsonUtility::ToJson(d));
    EXPECT_EQ(json["shapes"][0]["$type"], "Corvane::Test::Circle");
    EXPECT_EQ(json["shapes"][2], nullptr);
    const auto back = engine::JsonUtility::FromJson<Drawing>(json.dump());
    ASSERT_EQ(back.shapes.size(), 3u);
    // The cast proves that $type chose the class, and it also rules out null before the members
    // are used.
    ASSERT_NE(dynamic_cast<Circle*>(back.shapes[0].get()), nullptr);
    EXPECT_EQ(back.shapes[0]->label, "c");
    EXPECT_DOUBLE_EQ(back.shapes[0]->Area(), 12.0);
    ASSERT_NE(dynamic_cast<Square*>(back.shapes[1].get()), nullptr);
    EXPECT_DOUBLE_EQ(back.shapes[1]->Area(), 9.0);
    EXPECT_EQ(back.shapes[2], nullptr);
    ASSERT_NE(dynamic_cast<Square*>(back.highlight.get()), nullptr);
}

TEST_F(Serializer, CallbacksRunNestedFirstAfterReadAndOuterFirstBeforeWrite) {
    // Reading completes an object's contents before calling the object itself: items 1 and 2 in
    // list order, then one with 3, then the outer object.
    engine::JsonUtility::FromJsonOverwrite(R"({"items": [{"value": 1}, {"value": 2}], "one": {"value": 3}})",
                                           g_Outer);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"after 1", "after 2", "after 3", "after outer"}));
    // Without this the entries from writing would be appended to the four from reading.
    g_Log.clear();
    engine::JsonUtility::ToJson(g_Outer);
    // Writing notifies the outer object first, so changes its callback makes to nested objects
    // come before their own callbacks.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"before outer", "before 1", "before 2", "before 3"}));
}

TEST_F(Serializer, ContentErrorsNameTheJsonPath) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // In a path, $ is the root and each step adds .field or [index]. In the inners case the empty
    // object at index 0 passes and the boolean at index 1 is reported. 256 is one past what the
    // std::uint8_t field can hold.
    const Case cases[] = {
        {R"({"count": "x"})", "$.count: expected an integer, found a string"},
        {R"({"count": 1.5})", "$.count: expected an integer, found a number"},
        {R"({"small": 256})", "$.small: integer 256 is out of range"},
        {R"({"nope": 1})", "$.nope: unknown field 'nope' of Corvane::Test::Record"},
        {R"({"rarity": "Legend"})", "$.rarity: 'Legend' is not a value of Corvane::Test::Rarity"},
        {R"({"inners": [{}, {"value": true}]})", "$.inners[1].value: expected an integer, found a boolean"},
        {R"({"numbers": {}})", "$.numbers: expected an array, found an object"},
        {R"({"ratio": "fast"})", "$.ratio: expected a number, found the string \"fast\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContentErrorOf([&] { engine::JsonUtility::FromJson<Record>(c.json); }), c.expected)
            << c.json;
    }
    // The path ends in $type because the name itself is the bad value.
    EXPECT_EQ(
        ContentErrorOf([] { engine::JsonUtility::FromJson<Drawing>(R"({"shapes": [{"$type": "Nope"}]})"); }),
        "$.shapes[0].$type: unknown type 'Nope'");
    // Record is registered, so the lookup succeeds; it is refused because it does not derive from
    // Shape.
    EXPECT_EQ(ContentErrorOf([] {
                  engine::JsonUtility::FromJson<Drawing>(
                      R"({"highlight": {"$type": "Corvane::Test::Record"}})");
              }),
              "$.highlight.$type: type 'Corvane::Test::Record' is not a Corvane::Test::Shape");
    // With no $type the declared pointer type is tried, and Shape is abstract. The path therefore
    // stops at highlight.
    EXPECT_EQ(
        ContentErrorOf([] { engine::JsonUtility::FromJson<Drawing>(R"({"highlight": {"label": "x"}})"); }),
        "$.highlight: type 'Corvane::Test::Shape' is abstract");
}

TEST_F(Serializer, UnknownFieldsAreSkippedWhenAsked) {
    // The unknown value is an array and is passed over whole; count, which follows it, is still
    // read.
    const auto r =
        engine::JsonUtility::FromJson<Record>(R"({"gone": [1], "count": 2})", {.ignoreUnknownFields = true});
    EXPECT_EQ(r.count, 2);
}

TEST_F(Serializer, MathValuesAreArraysAndRotationsEulerDegrees) {
    Placement p;
    p.size = {1.5f, 2};
    p.position = {0.1f, -2, 3};
    p.tint = {1, 0.5f, 0.25f, 1};
    // The angles are in degrees. The 90 is the second one, which is why index 1 of the JSON array
    // is checked below.
    p.rotation = engine::Quaternion::Euler(0, 90, 0);
    p.path = {{1, 2, 3}};
    const Json json = Json::parse(engine::JsonUtility::ToJson(p));
    // Whole floats keep a decimal point, so -2 is written as -2.0.
    EXPECT_EQ(json["position"].dump(), "[0.1,-2.0,3.0]");
    ASSERT_EQ(json["rotation"].size(), 3u);
    EXPECT_NEAR(json["rotation"][1].get<double>(), 90.0, 1e-3);
    const auto back = engine::JsonUtility::FromJson<Placement>(json.dump());
    EXPECT_EQ(back.size, p.size);
    EXPECT_EQ(back.position, p.position);
    EXPECT_EQ(back.tint, p.tint);
    // A quaternion and its negation describe the same rotation, so the sign is dropped; a result
    // near 1 means the same orientation.
    EXPECT_GT(std::abs(engine::Quaternion::Dot(back.rotation, p.rotation)), 0.9999f);
    EXPECT_EQ(back.path, p.path);
    EXPECT_EQ(ContentErrorOf([] { engine::JsonUtility::FromJson<Placement>(R"({"position": [1, 2]})"); }),
              "$.position: expected 3 numbers, found 2");
    // The path goes through both arrays: point 0, then number 1 within it.
    EXPECT_EQ(ContentErrorOf([] { engine::JsonUtility::FromJson<Placement>(R"({"path": [[1, "x", 2]]})"); }),
              "$.path[0][1]: expected a number, found the string \"x\"");
}

TEST_F(Serializer, ColoursRectsIntegerVectorsAndCurves) {
    Look look;
    look.tint = engine::Color(1, 0.5f, 0.25f, 0.75f);
    look.badge = engine::Color32(255, 128, 0, 9);
    look.cell = {3, -4};
    look.voxel = {1, 2, 3};
    look.area = engine::Rect(1, 2, 30, 40);
    // A key is written as time, value and two tangents, so the second one becomes
    // [1.0,2.0,1.0,0.0].
    look.curve = engine::AnimationCurve({engine::Keyframe(0, 0, 0, 1), engine::Keyframe(1, 2, 1, 0)});
    // Just the post mode is set; preWrap in the JSON shows the curve's default, Clamp.
    look.curve.postWrapMode(engine::WrapMode::PingPong);
    const Json json = Json::parse(engine::JsonUtility::ToJson(look));
    EXPECT_EQ(json["tint"].dump(), "[1.0,0.5,0.25,0.75]");
    EXPECT_EQ(json["badge"].dump(), "[255,128,0,9]");
    EXPECT_EQ(json["curve"]["keys"][1].dump(), "[1.0,2.0,1.0,0.0]");
    EXPECT_EQ(json["curve"]["preWrap"], "Clamp");
    EXPECT_EQ(json["curve"]["postWrap"], "PingPong");
    const auto back = engine::JsonUtility::FromJson<Look>(json.dump());
    EXPECT_EQ(back.tint, look.tint);
    EXPECT_EQ(back.badge, look.badge);
    EXPECT_EQ(back.cell, look.cell);
    EXPECT_EQ(back.voxel, look.voxel);
    EXPECT_EQ(back.area, look.area);
    EXPECT_EQ(back.curve, look.curve);
    // Short forms: alpha defaults to 1, keys without tangents, keys sorted by time.
    const auto shortForm = engine::JsonUtility::FromJson<Look>(
        R"({"tint": [0, 1, 0], "curve": {"keys": [[2, 5], [0, 1]], "preWrap": "Loop"}})");
    EXPECT_EQ(shortForm.tint, engine::Color(0, 1, 0, 1));
    // The keys came with time 2 before time 0, so index 0 must now hold time 0. The length is
    // checked before indexing.
    ASSERT_EQ(shortForm.curve.length(), 2);
    EXPECT_EQ(shortForm.curve[0].time, 0.0f);
    EXPECT_EQ(shortForm.curve.preWrapMode(), engine::WrapMode::Loop);
    EXPECT_EQ(ContentErrorOf([] { engine::JsonUtility::FromJson<Look>(R"({"badge": [1, 2, 3, 300]})"); }),
              "$.badge[3]: integer 300 is out of range");
    EXPECT_EQ(ContentErrorOf([] { engine::JsonUtility::FromJson<Look>(R"({"curve": {"keys": [[1]]}})"); }),
              "$.curve.keys[0]: expected 4 or 2 numbers, found 1");
    EXPECT_EQ(
        ContentErrorOf([] { engine::JsonUtility::FromJson<Look>(R"({"curve": {"postWrap": "Bounce"}})"); }),
        "$.curve.postWrap: 'Bounce' is not a wrap mode");
}

TEST_F(Serializer, FieldsAndMethodsByNameThroughBoxedValues) {
    // The fixture does not register Calculator, so TypeOf has to supply the description without
    // it.
    const auto& type = engine::TypeOf<Calculator>();
    Calculator calc;
    const auto* base = type.FindField("base");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(type.FindField("last")->access(), engine::MemberAccess::Private);
    EXPECT_EQ(base->accessor().Get(&calc).Get<int>(), 1);
    base->accessor().Set(&calc, engine::Boxed(10));
    EXPECT_EQ(calc.base, 10);
    // TryGet asks for the field's own type: int gives a pointer, while float gives null instead of
    // a conversion.
    ASSERT_NE(base->TryGet<int>(&calc), nullptr);
    EXPECT_EQ(base->TryGet<float>(&calc), nullptr);
    EXPECT_THROW(base->accessor().Set(&calc, engine::Boxed(std::string("x"))), engine::InvalidCastError);

    const auto* add = type.FindMethod("Add");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->parameters().size(), 2u);
    // The refused string left base at 10, so the sum is 10 + 2 + 3 = 15.
    EXPECT_EQ(add->Invoke(&calc, {engine::Boxed(2), engine::Boxed(3)}).Get<int>(), 15);
    EXPECT_THROW(add->Invoke(&calc, {engine::Boxed(2)}), engine::ArgumentError);
    // Note returns void, which Invoke reports as an empty box.
    EXPECT_TRUE(type.FindMethod("Note")->Invoke(&calc, {engine::Boxed(std::string("hi"))}).IsNone());
    EXPECT_EQ(calc.last, "hi");
    EXPECT_EQ(type.FindMethod("Nope"), nullptr);
}

TEST_F(Serializer, MapsAreObjectsOrPairLists) {
    Tables tables;
    // std::map orders by key, so "a" is written first although it is listed second.
    tables.byName = {{"b", 2}, {"a", 1}};
    // Enum keys sort by number, Common (0) before Epic (5), and the empty list must be kept as [].
    tables.byRarity = {{Rarity::Epic, {0.5f}}, {Rarity::Common, {}}};
    tables.byId = {{7, "seven"}};
    const Json json = Json::parse(engine::JsonUtility::ToJson(tables));
    EXPECT_EQ(json["byName"].dump(), R"({"a":1,"b":2})");
    EXPECT_EQ(json["byRarity"].dump(), R"([["Common",[]],["Epic",[0.5]]])");
    const auto back = engine::JsonUtility::FromJson<Tables>(json.dump());
    EXPECT_EQ(back.byName, tables.byName);
    EXPECT_EQ(back.byRarity, tables.byRarity);
    EXPECT_EQ(back.byId, tables.byId);
    EXPECT_EQ(ContentErrorOf([] { engine::JsonUtility::FromJson<Tables>(R"({"byRarity": [["Rare"]]})"); }),
              "$.byRarity[0]: expected a [key, value] pair");
    // [0][1] is element 1 of pair 0: the key 1 was accepted, but the value 2 is not a string.
    EXPECT_EQ(ContentErrorOf([] { engine::JsonUtility::FromJson<Tables>(R"({"byId": [[1, 2]]})"); }),
              "$.byId[0][1]: expected a string, found an integer");
}

TEST_F(Serializer, ReflectNamesATypeOnlyWhereItsContentNameDiffers) {
    // Giving the C++ name again throws, so t.Name must supply a different one.
    EXPECT_THROW(engine::Register<Restated>(), engine::InvalidOperationError);
    engine::Register<Renamed>();
    EXPECT_EQ(engine::TypeOf<Renamed>().name(), "LegacyRenamed");
    EXPECT_TRUE(engine::TypeOf<Renamed>().nameChosen());
    EXPECT_EQ(engine::TypeRegistry::Instance().Find("LegacyRenamed"), &engine::TypeOf<Renamed>());
}

TEST_F(Serializer, TemplateInstancesTakeTheNameTheirRegistrationGives) {
    engine::Register<TextHolder>(); // reaches Holder<std::string> first, under its C++ name
    // Copied before the rename, since name() answers differently afterwards. It is read rather
    // than spelled out because compilers can write template names differently.
    const std::string cppName = engine::TypeOf<Holder<std::string>>().name();
    EXPECT_FALSE(engine::TypeOf<Holder<std::string>>().nameChosen());
    engine::Register<Holder<std::string>>("Holder<string>");
    EXPECT_EQ(engine::TypeOf<Holder<std::string>>().name(), "Holder<string>");
    auto& registry = engine::TypeRegistry::Instance();
    EXPECT_EQ(registry.Find("Holder<string>"), &engine::TypeOf<Holder<std::string>>());
    // The earlier name still leads to the same type, so content that uses it can still be
    // resolved.
    EXPECT_EQ(registry.Find(cppName), &engine::TypeOf<Holder<std::string>>());
    // The rename must keep the same description object, because TextHolder already refers to it as
    // its base.
    EXPECT_EQ(engine::TypeOf<TextHolder>().base(), &engine::TypeOf<Holder<std::string>>());
    const auto back = engine::JsonUtility::FromJson<TextHolder>(R"({"m_InitialValue": "x"})");
    EXPECT_EQ(back.m_InitialValue, "x");
}
