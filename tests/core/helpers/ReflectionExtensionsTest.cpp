/*
 * Drives lookups by name over described types: namespaces to types, dotted and indexed paths to
 * fields, and method or property names to calls. Types list their members in a static Reflect
 * function, and the helpers find members through those descriptions. The fixtures register the
 * types they need, and many tests then pass a base pointer, so that a hit on a derived member
 * shows the search starting at the run-time type. Reads may convert a value, while writes want the
 * exact type. Failure tests often compare the whole message, using MessageOf to turn a thrown
 * error into text.
 */
#include "core/helpers/ReflectionExtensions.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ReflectionTest::Inner {
// Has a field named "a" where Second has "b", which is what the filter in the namespace test tells
// them apart by.
struct First {
    int a = 0;
    static void Reflect(engine::TypeBuilder<First>& t) { t.Field("a", &First::a); }
};
struct Second {
    int b = 0;
    static void Reflect(engine::TypeBuilder<Second>& t) { t.Field("b", &Second::b); }
};
} // namespace ReflectionTest::Inner

namespace ReflectionTest {

// Appears as a nested record, behind a pointer, in a list and as a map value, so paths can enter
// the same type in four ways.
struct Part {
    int value = 5;
    std::vector<std::string> tags;
    bool operator==(const Part&) const = default; // held in a map field, which the registry compares
    static void Reflect(engine::TypeBuilder<Part>& t) {
        t.Field("value", &Part::value);
        t.Field("tags", &Part::tags);
    }
};

struct Shape {
    // The virtual destructor makes the type polymorphic, so a pointer to Shape can be resolved to
    // Circle at run time.
    virtual ~Shape() = default;
    float size = 1;
    static void Reflect(engine::TypeBuilder<Shape>& t) { t.Field("size", &Shape::size); }
};
struct Circle : Shape {
    float radius = 2;
    static void Reflect(engine::TypeBuilder<Circle>& t) {
        // Links the description to that of Shape; this is how a path on a Circle also reaches
        // "size".
        t.Base<Shape>();
        t.Field("radius", &Circle::radius);
    }
};

class BaseHolder {
public:
    virtual ~BaseHolder() = default;
    int hidden = 0;
    static void Reflect(engine::TypeBuilder<BaseHolder>& t) {
        t.Field("hidden", &BaseHolder::hidden);
        // Both methods are private. Their addresses can be taken here because Reflect is a member
        // of the class.
        t.Method("OnValidate", &BaseHolder::OnValidate);
        t.Method("Bump", &BaseHolder::Bump);
    }

private:
    void OnValidate() { hidden = 42; }
    void Bump(int by) { hidden += by; }
};

// Offers one field for each kind of step a path can take: a number, a pointer, a nested record, a
// list of strings and a list of polymorphic pointers.
class Holder : public BaseHolder {
public:
    int count = 3;
    // Starts out null, and the failure test depends on that to break the path "a.value".
    std::shared_ptr<Part> a;
    Part inner;
    std::vector<std::string> list{"zero", "one", "two"};
    std::vector<std::shared_ptr<Shape>> shapes;
    static void Reflect(engine::TypeBuilder<Holder>& t) {
        t.Base<BaseHolder>();
        t.Field("count", &Holder::count);
        t.Field("a", &Holder::a);
        t.Field("inner", &Holder::inner);
        t.Field("list", &Holder::list);
        t.Field("shapes", &Holder::shapes);
    }
};

} // namespace ReflectionTest

// Stands outside any namespace, so it must turn up when types without a namespace are asked for.
struct GlobalRecord {
    int c = 0;
    static void Reflect(engine::TypeBuilder<GlobalRecord>& t) { t.Field("c", &GlobalRecord::c); }
};

using namespace ReflectionTest::Inner;

TEST(ReflectionExtensions, NamespaceOfQualifiedNames) {
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    // The namespace ends at the last "::" outside angle brackets. "Variable<A::B>" has none
    // outside and gives no value, which is different from an empty string, while the Pool name is
    // cut right after Corvane.
    const Case cases[] = {
        {"A::B::C", "A::B"},
        {"C", std::nullopt},
        {"Variable<A::B>", std::nullopt},
        {"Corvane::Pool<A::B, C::D>", "Corvane"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReflectionExtensions::NamespaceOf(c.name), c.expected) << c.name;
    }
}

TEST(ReflectionExtensions, TypesOfANamespaceInRegistrationOrder) {
    // Second goes in before First, against both the alphabet and the order of declaration, so the
    // result can only match if registration order is kept.
    engine::Register<Second>();
    engine::Register<First>();
    engine::Register<GlobalRecord>();
    const auto types = ReflectionExtensions::GetAllTypesInNamespace("ReflectionTest::Inner");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], &engine::TypeOf<Second>());
    EXPECT_EQ(types[1], &engine::TypeOf<First>());
    // The predicate runs on top of the namespace match; only First has a field named "a".
    const auto filtered = ReflectionExtensions::GetAllTypesInNamespace(
        "ReflectionTest::Inner", [](const engine::TypeInfo& t) { return t.FindField("a") != nullptr; });
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered[0], &engine::TypeOf<First>());
    EXPECT_TRUE(ReflectionExtensions::GetAllTypesInNamespace("Nowhere").empty());
    // Other types without a namespace may be listed as well, so the test looks for its own record
    // and does not compare the whole list.
    const auto global = ReflectionExtensions::GetAllTypesInNamespace(std::nullopt);
    EXPECT_NE(std::find(global.begin(), global.end(), &engine::TypeOf<GlobalRecord>()), global.end());
}

namespace {

class ReflectionFields : public ::testing::Test {
protected:
    void SetUp() override {
        // The fields of Holder mention only Shape, so Circle is registered separately.
        engine::Register<ReflectionTest::Circle>();
        engine::Register<ReflectionTest::Holder>();
    }
    ReflectionTest::Holder holder;
    // The static type hides the derived part. Reading "count" through this pointer works only if
    // the lookup uses the object's run-time type.
    const ReflectionTest::BaseHolder* asBase() const { return &holder; }
};

// Returns the text of an error of type E or of a class derived from it. The handler for E has to
// come first; another standard exception comes back with a "wrong error" prefix, so a comparison
// fails and still shows what was thrown. If nothing is thrown the result is "no error".
template <class E, class F> std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("wrong error: ") + e.what();
    }
    return "no error";
}

} // namespace

TEST_F(ReflectionFields, PathsThroughRecordsListsAndPolymorphicElements) {
    holder.inner.tags = {"x", "y"};
    holder.shapes = {std::make_shared<ReflectionTest::Circle>()};
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(asBase(), "count"), 3);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(asBase(), "hidden"), 0);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(asBase(), "inner.value"), 5);
    // A list index can be written in two ways, "list.Array.data[1]" and the short "list[2]"; both
    // count from zero.
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "list.Array.data[1]"), "one");
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "list[2]"), "two");
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "inner.tags[1]"), "y");
    // The list is declared over Shape, but radius belongs to Circle, so the step after the index
    // must use the element's own type.
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<float>(asBase(), "shapes[0].radius"), 2.0f);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<float>(asBase(), "shapes.Array.data[0].size"), 1.0f);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<ReflectionTest::Part>(asBase(), "inner").value, 5);
}

TEST_F(ReflectionFields, PathFailuresCarryTheirMessages) {
    // The message gives the step that failed, the whole path and the run-time type where the walk
    // began, although the pointer passed in is a BaseHolder.
    EXPECT_EQ(MessageOf<engine::NullReferenceError>(
                  [&] { ReflectionExtensions::GetFieldValue<int>(asBase(), "a.value"); }),
              "Field 'a' in path 'a.value' is null when traversing ReflectionTest::Holder");
    EXPECT_EQ(MessageOf<engine::InvalidOperationError>(
                  [&] { ReflectionExtensions::GetFieldValue<int>(asBase(), "count[0]"); }),
              "Field 'count' is not indexable but path requested index [0]");
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>(
                  [&] { ReflectionExtensions::GetFieldValue<int>(asBase(), "missing"); }),
              "Field 'missing' was not found in Type ReflectionTest::Holder (Parameter 'fieldPath')");
    // An empty path is treated like a missing argument, not like a field that cannot be found.
    EXPECT_EQ(
        MessageOf<engine::ArgumentNullError>([&] { ReflectionExtensions::GetFieldValue<int>(asBase(), ""); }),
        "Value cannot be null. (Parameter 'fieldPath')");
    EXPECT_EQ(MessageOf<engine::ArgumentNullError>([] {
                  // A bare nullptr has no object type for the template to work with, so the cast
                  // supplies one.
                  ReflectionExtensions::GetFieldValue<int>(
                      static_cast<const ReflectionTest::Holder*>(nullptr), "count");
              }),
              "Value cannot be null. (Parameter 'obj')");
    // Index 0 is in range, so finding the element succeeds; the failure comes from stepping into
    // it, and the message names the index as well as the field.
    holder.shapes = {nullptr};
    EXPECT_EQ(MessageOf<engine::NullReferenceError>(
                  [&] { ReflectionExtensions::GetFieldValue<float>(asBase(), "shapes[0].size"); }),
              "Element at index 0 in field 'shapes' is null in path 'shapes[0].size'");
    // The list holds three strings, so 7 is past its end.
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "list[7]"),
                 engine::ArgumentOutOfRangeError);
    // The field exists but an int is not turned into a string, so this is a cast failure and not a
    // miss.
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "count"),
                 engine::InvalidCastError);
}

namespace ReflectionPaths {
// Gathers the containers a bracket can address: a list by position, and an ordered and a hashed
// map by key, one with string keys and one with int keys.
struct Catalog {
    std::vector<ReflectionTest::Part> parts{ReflectionTest::Part{}, ReflectionTest::Part{}};
    std::map<std::string, int> prices{{"gem", 30}, {"coin", 1}};
    std::unordered_map<int, ReflectionTest::Part> byId;
    std::vector<bool> flags{true};
    static void Reflect(engine::TypeBuilder<Catalog>& t) {
        t.Field("parts", &Catalog::parts);
        t.Field("prices", &Catalog::prices);
        t.Field("byId", &Catalog::byId);
        t.Field("flags", &Catalog::flags);
    }
};
} // namespace ReflectionPaths

// Reads through lists and pointers hand out the live values, not copies made from their saved form.
TEST_F(ReflectionFields, PathsReachTheLiveElements) {
    holder.shapes = {std::make_shared<ReflectionTest::Circle>()};
    const auto element =
        ReflectionExtensions::GetFieldValue<std::shared_ptr<ReflectionTest::Shape>>(asBase(), "shapes[0]");
    // Comparing shared pointers compares addresses, so this holds only for the very same object.
    EXPECT_EQ(element, holder.shapes[0]);
    holder.a = std::make_shared<ReflectionTest::Part>();
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::shared_ptr<ReflectionTest::Part>>(asBase(), "a"),
              holder.a);
    // Conversions through the saved form still work where the types differ.
    EXPECT_DOUBLE_EQ(ReflectionExtensions::GetFieldValue<double>(asBase(), "shapes[0].radius"), 2.0);
}

TEST_F(ReflectionFields, PathWritesChangeTheLiveObjects) {
    holder.shapes = {std::make_shared<ReflectionTest::Circle>()};
    holder.a = std::make_shared<ReflectionTest::Part>();
    // The write goes through the path, but the check reads the object directly, so a write that
    // landed in a copy would be caught.
    struct Case {
        const char* path;
        std::function<void()> write;
        std::function<bool()> written;
    };
    const std::vector<Case> cases = {
        {"inner.value", [&] { ReflectionExtensions::SetFieldValue(&holder, "inner.value", 9); },
         [&] { return holder.inner.value == 9; }},
        {"a.value", [&] { ReflectionExtensions::SetFieldValue(&holder, "a.value", 11); },
         [&] { return holder.a->value == 11; }},
        {"list[1]", [&] { ReflectionExtensions::SetFieldValue(&holder, "list[1]", std::string("uno")); },
         [&] { return holder.list[1] == "uno"; }},
        {"shapes[0].radius", [&] { ReflectionExtensions::SetFieldValue(&holder, "shapes[0].radius", 4.5f); },
         [&] { return static_cast<ReflectionTest::Circle&>(*holder.shapes[0]).radius == 4.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.write();
        EXPECT_TRUE(c.written());
    }
    // Reading may convert a float to a double, but writing a float into an int field is refused
    // even when the number is whole.
    EXPECT_THROW(ReflectionExtensions::SetFieldValue(&holder, "inner.value", 1.0f), engine::ArgumentError);
    // Writing past the end is an error and does not make the list longer.
    EXPECT_THROW(ReflectionExtensions::SetFieldValue(&holder, "list[9]", std::string()),
                 engine::ArgumentOutOfRangeError);
}

TEST(ReflectionPathsTest, ListsOfRecordsAndMapsByKey) {
    ReflectionPaths::Catalog catalog;
    // Indexing the map creates entry 7 with a default Part, whose value then changes from 5 to 70.
    catalog.byId[7].value = 70;
    catalog.parts[1].tags = {"p", "q"};
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::string>(&catalog, "parts[1].tags[1]"), "q");
    // For a map the text in brackets is a key and not a position: "gem" is used as a string, and
    // "7" below is read as an int.
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(&catalog, "prices[gem]"), 30);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(&catalog, "byId[7].value"), 70);
    ReflectionExtensions::SetFieldValue(&catalog, "parts[0].value", 12);
    ReflectionExtensions::SetFieldValue(&catalog, "prices[coin]", 2);
    EXPECT_EQ(catalog.parts[0].value, 12);
    EXPECT_EQ(catalog.prices["coin"], 2);
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<int>(&catalog, "prices[ruby]"),
                 engine::KeyNotFoundError);
    // The text "x" cannot be an int key and is reported as a key that is not there. As a list
    // index, in the next check but one call later, the same text is a format error.
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<int>(&catalog, "byId[x].value"),
                 engine::KeyNotFoundError);
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<int>(&catalog, "parts[x].value"), engine::FormatError);
    // A bool list keeps its bits packed: it cannot be entered.
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<bool>(&catalog, "flags[0]"),
                 engine::InvalidOperationError);
}

TEST_F(ReflectionFields, InvokeFindsABaseClassPrivateMethodAndNamesMissingOnes) {
    // OnValidate is private and declared in the base, so the call depends on the base link and on
    // the description, not on C++ access rules.
    ReflectionExtensions::InvokeMethod(&holder, "OnValidate");
    EXPECT_EQ(holder.hidden, 42);
    ReflectionExtensions::InvokeMethod(&holder, "Bump", 8);
    // 42 from OnValidate plus 8 from Bump.
    EXPECT_EQ(holder.hidden, 50);
    // The message names Holder, where the search began, even though the base was searched too.
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>(
                  [&] { ReflectionExtensions::InvokeMethod(&holder, "OnDrawGizmos"); }),
              "Method OnDrawGizmos was not found in Type ReflectionTest::Holder (Parameter 'methodName')");
}

TEST_F(ReflectionFields, SetFieldValueWritesTheExactType) {
    // The field is declared in BaseHolder, so a write follows the base link just as a read does.
    ReflectionExtensions::SetFieldValue(&holder, "hidden", 7);
    EXPECT_EQ(holder.hidden, 7);
    EXPECT_THROW(ReflectionExtensions::SetFieldValue(&holder, "hidden", 7.0f), engine::ArgumentError);
    // A missed write names the parameter 'fieldName' and leaves the field unquoted, while a missed
    // read names 'fieldPath' and quotes it.
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>(
                  [&] { ReflectionExtensions::SetFieldValue(&holder, "nope", 1); }),
              "Field nope was not found in Type ReflectionTest::Holder (Parameter 'fieldName')");
}

namespace ReflectionTest {

// Covers the kinds of member a lookup can meet: properties with both accessors or only one,
// methods with and without a result, an overloaded pair, and static methods and a static field.
class Counter {
public:
    virtual ~Counter() = default;
    int value() const { return m_Value; }
    void value(int v) { m_Value = v; }
    const std::string& label() const { return m_Label; }
    void secret(std::string s) { m_Label = std::move(s); }

    // Adds the counter's own value too, so a correct sum shows that the call ran on the given
    // object.
    int Add(int a, int b) { return a + b + m_Value; }
    std::string Describe() const { return "counter " + std::to_string(m_Value); }
    std::shared_ptr<Part> NoPart() { return nullptr; }
    void Touch() { ++m_Value; }
    void Fail() { throw engine::InvalidOperationError("inside Fail"); }
    // Two overloads under one name, so a lookup by name on a plain Counter finds two candidates.
    void Twice(int) {}
    void Twice(std::string) {}

    static int Square(int x) { return x * x; }
    static void Reset() { s_Created = 0; }
    static inline int s_Created = 0;

    static void Reflect(engine::TypeBuilder<Counter>& t) {
        // Getter and setter share the name value; the parameter types of Property select the right
        // overload for each.
        t.Property("value", &Counter::value, &Counter::value);
        t.Property("label", &Counter::label);
        // The null getter makes this property write-only, just as "label" above, with no setter,
        // is read-only.
        t.Property("secret", nullptr, &Counter::secret);
        t.Method("Add", &Counter::Add);
        t.Method("Describe", &Counter::Describe);
        t.Method("NoPart", &Counter::NoPart);
        t.Method("Touch", &Counter::Touch);
        t.Method("Fail", &Counter::Fail);
        // The name alone does not say which overload is meant, so each cast picks one, and both
        // are then described under the same name.
        t.Method("Twice", static_cast<void (Counter::*)(int)>(&Counter::Twice));
        t.Method("Twice", static_cast<void (Counter::*)(std::string)>(&Counter::Twice));
        t.StaticMethod("Square", &Counter::Square);
        t.StaticMethod("Reset", &Counter::Reset);
        t.StaticField("s_Created", &Counter::s_Created);
    }

private:
    int m_Value = 1;
    std::string m_Label = "plain";
};

// Lookups from a derived type reach the base's properties and statics; its own "Twice" hides the
// base's pair, so the call is not ambiguous.
class LoudCounter : public Counter {
public:
    int Twice(int x) { return 2 * x; }
    static void Reflect(engine::TypeBuilder<LoudCounter>& t) {
        t.Base<Counter>();
        t.Method("Twice", &LoudCounter::Twice);
    }
};

} // namespace ReflectionTest

namespace {

class ReflectionMembers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Register<ReflectionTest::LoudCounter>();
        // The static outlives the fixture's objects, so it is set back before each test.
        ReflectionTest::Counter::s_Created = 0;
    }
    ReflectionTest::LoudCounter loud;
    ReflectionTest::Counter* counter = &loud; // lookups start at the run-time type
};

} // namespace

TEST_F(ReflectionMembers, MethodResultsAreConvertedToTheAskedType) {
    // 2 + 3 plus the starting value 1 gives 6.
    EXPECT_EQ(ReflectionExtensions::InvokeMethod<int>(counter, "Add", 2, 3), 6);
    EXPECT_EQ(ReflectionExtensions::InvokeMethod<std::string>(counter, "Describe"), "counter 1");
    EXPECT_EQ(ReflectionExtensions::InvokeMethod<int>(counter, "Twice", 21), 42);
    EXPECT_EQ(ReflectionExtensions::InvokeMethod<std::shared_ptr<ReflectionTest::Part>>(counter, "NoPart"),
              nullptr);
    // A void method gives an empty box. Touch also raises the value from 1 to 2, which is why the
    // Add below returns 1 + 1 + 2 = 4.
    EXPECT_TRUE(ReflectionExtensions::InvokeMethod<engine::Boxed>(counter, "Touch").IsNone());
    EXPECT_EQ(loud.value(), 2);
    EXPECT_EQ(ReflectionExtensions::InvokeMethod<engine::Boxed>(counter, "Add", 1, 1).Get<int>(), 4);
    // The result is an int, and asking for a string does not format it as text.
    EXPECT_THROW(ReflectionExtensions::InvokeMethod<std::string>(counter, "Add", 1, 1),
                 engine::InvalidCastError);
}

TEST_F(ReflectionMembers, CallFailuresReachTheCaller) {
    // The error thrown inside the method arrives with its own type and text, not wrapped in
    // another one.
    EXPECT_EQ(MessageOf<engine::InvalidOperationError>(
                  [&] { ReflectionExtensions::InvokeMethod(counter, "Fail"); }),
              "inside Fail");
    // Add takes two arguments; the count must match exactly.
    EXPECT_THROW(ReflectionExtensions::InvokeMethod(counter, "Add", 1), engine::ArgumentError);
    // With the right count the types are checked as well. The literal counts as a string, and the
    // message uses the registry's type names.
    EXPECT_EQ(MessageOf<engine::ArgumentError>(
                  [&] { ReflectionExtensions::InvokeMethod(counter, "Add", 1, "two"); }),
              "Object of type 'string' cannot be converted to type 'int32'.");
}

TEST_F(ReflectionMembers, PropertiesGoThroughTheirAccessors) {
    ReflectionExtensions::SetPropertyValue(counter, "value", 9);
    EXPECT_EQ(loud.value(), 9);
    EXPECT_EQ(ReflectionExtensions::GetPropertyValue<int>(counter, "value"), 9);
    EXPECT_EQ(ReflectionExtensions::GetPropertyValue<std::string>(counter, "label"), "plain");
    ReflectionExtensions::SetPropertyValue(counter, "secret", std::string("hidden"));
    EXPECT_EQ(loud.label(), "hidden");
    // A property read wants a matching type: the int is not widened to float, unlike a field read
    // through a path, which turns a float into a double.
    EXPECT_THROW(ReflectionExtensions::GetPropertyValue<float>(counter, "value"), engine::InvalidCastError);
    EXPECT_THROW(ReflectionExtensions::SetPropertyValue(counter, "value", 2.5f), engine::ArgumentError);
    // The refused write above left the value as it was.
    EXPECT_EQ(loud.value(), 9);
}

TEST_F(ReflectionMembers, PropertyFailuresCarryTheirMessages) {
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>(
                  [&] { ReflectionExtensions::GetPropertyValue<int>(counter, "size"); }),
              "Property size was not found in Type ReflectionTest::LoudCounter (Parameter 'propertyName')");
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>(
                  [&] { ReflectionExtensions::SetPropertyValue(counter, "size", 1); }),
              "Property size was not found in Type ReflectionTest::LoudCounter (Parameter 'propertyName')");
    EXPECT_EQ(MessageOf<engine::ArgumentNullError>([] {
                  ReflectionExtensions::GetPropertyValue<int>(
                      static_cast<const ReflectionTest::Counter*>(nullptr), "value");
              }),
              "Value cannot be null. (Parameter 'obj')");
    // A missing accessor is an argument error, not a miss of the lookup.
    const auto noSetter = [&] { ReflectionExtensions::SetPropertyValue(counter, "label", std::string("x")); };
    const auto noGetter = [&] { ReflectionExtensions::GetPropertyValue<std::string>(counter, "secret"); };
    EXPECT_THROW(noSetter(), engine::ArgumentError);
    EXPECT_THROW(noGetter(), engine::ArgumentError);
    // Asking for the lookup error and getting the "wrong error" prefix shows that the property was
    // found. EXPECT_THROW alone would not tell, as it also accepts classes derived from
    // ArgumentError.
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>(noSetter).rfind("wrong error", 0), 0u);
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>(noGetter).rfind("wrong error", 0), 0u);
}

TEST_F(ReflectionMembers, StaticMethodsAndFields) {
    const engine::TypeInfo& type = engine::TypeOf<ReflectionTest::LoudCounter>();
    // Only the type is given here, with no object, which is enough for a static method.
    EXPECT_EQ(ReflectionExtensions::InvokeMethod<int>(type, "Square", 7), 49);
    EXPECT_EQ(ReflectionExtensions::InvokeMethod<int>(counter, "Square", 3),
              9); // also reachable from an object
    // A write with a plain name reaches the static of the base, although reading the same name as
    // a path fails below.
    ReflectionExtensions::SetFieldValue(counter, "s_Created", 5);
    EXPECT_EQ(ReflectionTest::Counter::s_Created, 5);
    ReflectionExtensions::InvokeMethod(type, "Reset");
    EXPECT_EQ(ReflectionTest::Counter::s_Created, 0);
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>(
                  [&] { ReflectionExtensions::InvokeMethod(type, "Cube", 2); }),
              "Method Cube was not found in Type ReflectionTest::LoudCounter (Parameter 'methodName')");
    // Touch is found but needs an object, so the error differs from that for an unknown name.
    EXPECT_THROW(ReflectionExtensions::InvokeMethod(type, "Touch"), engine::InvalidOperationError);
    // A static field is not part of the data: paths and the layout do not see it.
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<int>(counter, "s_Created"),
                 engine::ArgumentOutOfRangeError);
    EXPECT_EQ(type.FindField("s_Created"), nullptr);
    EXPECT_NE(type.FindStaticField("s_Created"), nullptr);
}

TEST_F(ReflectionMembers, SeveralMethodsOfOneNameAreAmbiguous) {
    // Being a Counter itself, it has no derived Twice to hide the pair. The string argument fits
    // just one overload, yet the call fails, because the arguments are not used to choose.
    ReflectionTest::Counter plain;
    EXPECT_EQ(MessageOf<engine::InvalidOperationError>(
                  [&] { ReflectionExtensions::InvokeMethod(&plain, "Twice", std::string("x")); }),
              "Ambiguous match found for method Twice in Type ReflectionTest::Counter");
}
