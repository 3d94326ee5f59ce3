/*
 * Exercises Boxed, a holder for one value of some type: exact-type extraction, none, error texts,
 * names, enums, equality and reference views. Most checks are table driven: each row boxes a
 * value, and Extract pulls it out as a named type and turns the value or the error into text. The
 * FakeRef types and their BoxTraits specialisation show how a reference type plugs in, so that a
 * box holding a Dog reference can be read as an Animal reference. The g_ objects live for the
 * whole run, so pointers to them in the tables stay valid.
 */
#include "engine/base/Boxed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Samples {
enum class Color { Red, Green };
// The quoted name is what typeName and the cast errors report; the bare names are the enum's value
// texts.
ZR_ENUM(Color, "Samples::Color", Red, Green)
enum class Shape { Circle };
ZR_ENUM(Shape, "Samples::Shape", Circle)
} // namespace Samples

namespace {

// A stand-in for the object model's reference, to show the customisation point.
struct Thing {
    // The virtual function makes the hierarchy polymorphic, which dynamic_cast from Thing* in
    // ConvertFrom needs.
    virtual ~Thing() = default;
};
struct Animal : Thing {};
struct Dog : Animal {};
struct Rock : Thing {};

// A non-owning pointer wrapper. A null pointer counts as no reference.
template <class T> struct FakeRef {
    T* pointer = nullptr;
    explicit operator bool() const { return pointer != nullptr; }
    bool operator==(const FakeRef&) const = default;
};

struct Payload {
    int value = 0;
};

} // namespace

// Must be declared before the first FakeRef is boxed or extracted, because a specialisation has to
// come before any use that would instantiate the general template.
template <class T> struct engine::BoxTraits<FakeRef<T>> {
    static constexpr bool k_ReferenceLike = true;
    // Makes a null reference box as none, so the row that boxes FakeRef<Dog>{} can be read as a
    // null Payload*.
    static bool IsNone(const FakeRef<T>& ref) { return !ref; }
    using View = Thing*;
    // Every FakeRef is viewed as the common base Thing*, which lets code that does not know T read
    // the box. T must derive from Thing.
    static Thing* ToView(const FakeRef<T>& ref) { return ref.pointer; }
    // Goes through the common view rather than the stored type. A FakeRef<Dog> asked for as
    // FakeRef<Animal> becomes a Thing*, the dynamic_cast to Animal succeeds and a new reference is
    // returned; a Rock fails the cast.
    static std::optional<FakeRef<T>> ConvertFrom(const engine::Boxed& box) {
        const std::optional<Thing*> thing = box.View<Thing*>();
        // The box offers no Thing* view, as with a boxed int, so there is nothing to convert.
        if (!thing) return std::nullopt;
        T* cast = dynamic_cast<T*>(*thing);
        if (cast == nullptr) return std::nullopt;
        return FakeRef<T>{cast};
    }
};

using namespace engine;

namespace {

// Extracts as the named type and describes the outcome: the value's text, or the error kind.
std::string Extract(const Boxed& box, const std::string& target) {
    // The target type is a template argument and cannot come from a table at run time, so each
    // name maps to a lambda that fixes it.
    const std::map<std::string, std::function<std::string(const Boxed&)>> extractors = {
        {"bool", [](const Boxed& b) { return std::string(b.Get<bool>() ? "true" : "false"); }},
        {"int32", [](const Boxed& b) { return std::to_string(b.Get<std::int32_t>()); }},
        {"int64", [](const Boxed& b) { return std::to_string(b.Get<std::int64_t>()); }},
        {"float", [](const Boxed& b) { return std::to_string(b.Get<float>()); }},
        {"double", [](const Boxed& b) { return std::to_string(b.Get<double>()); }},
        {"string", [](const Boxed& b) { return "'" + b.Get<std::string>() + "'"; }},
        {"Color", [](const Boxed& b) { return EnumText(b.Get<Samples::Color>()); }},
        {"Payload*", [](const Boxed& b) { return std::string(b.Get<Payload*>() ? "ptr" : "nullptr"); }},
        {"shared_ptr",
         [](const Boxed& b) { return std::string(b.Get<std::shared_ptr<Payload>>() ? "ptr" : "empty"); }},
        {"callback",
         [](const Boxed& b) { return std::string(b.Get<std::function<int()>>() ? "fn" : "empty"); }},
        {"list", [](const Boxed& b) { return "size " + std::to_string(b.Get<std::vector<Boxed>>().size()); }},
        {"ints", [](const Boxed& b) { return "size " + std::to_string(b.Get<std::vector<int>>().size()); }},
        {"optional<int>",
         [](const Boxed& b) {
             const auto v = b.Get<std::optional<int>>();
             return v ? std::to_string(*v) : std::string("nullopt");
         }},
        {"Ref<Animal>",
         [](const Boxed& b) { return std::string(b.Get<FakeRef<Animal>>() ? "ref" : "none"); }},
    };
    try {
        return extractors.at(target)(box);
    } catch (const Error& e) {
        // Engine errors become their kind, so a table row can expect a failure in the same column
        // as a value. A misspelt target makes at() throw std::out_of_range, which this handler
        // does not describe as a cast result.
        return e.kind();
    }
}

Payload g_payload;
Dog g_dog;
Rock g_rock;

} // namespace

// Extraction does not convert between numbers, even when no precision would be lost: int to int64
// and float to double both fail. What does pass is the same type, an optional of it, or a
// reference to a base type.
TEST(Boxed, ExactTypeExtraction) {
    struct Case {
        const char* what;
        Boxed box;
        const char* target;
        const char* outcome;
    };
    // The rows for none split by target: types with an empty state (string, pointer, list,
    // callback, optional, reference) yield that state, while numbers, bool and enums throw
    // NullReferenceError. Null pointers, empty optionals and empty shared pointers lose their type
    // when boxed, so an empty shared_ptr can be read as a null Payload*.
    const std::vector<Case> cases = {
        {"int as int", std::int32_t{5}, "int32", "5"},
        {"int as long", std::int32_t{5}, "int64", "InvalidCastError"},
        {"long as int", std::int64_t{5}, "int32", "InvalidCastError"},
        {"long as long", std::int64_t{1} << 40, "int64", "1099511627776"},
        {"float as double", 1.5f, "double", "InvalidCastError"},
        {"double as float", 1.5, "float", "InvalidCastError"},
        {"float as float", 1.5f, "float", "1.500000"},
        {"bool as int", true, "int32", "InvalidCastError"},
        {"bool as bool", true, "bool", "true"},
        {"text literal as string", "abc", "string", "'abc'"},
        {"string as int", std::string("1"), "int32", "InvalidCastError"},
        {"enum as enum", Samples::Color::Green, "Color", "Green"},
        {"enum as int", Samples::Color::Green, "int32", "InvalidCastError"},
        {"int as enum", 1, "Color", "InvalidCastError"},
        {"other enum", Samples::Shape::Circle, "Color", "InvalidCastError"},
        {"pointer", &g_payload, "Payload*", "ptr"},
        {"callback", std::function<int()>([] { return 1; }), "callback", "fn"},
        {"list", std::vector<Boxed>{1, "x"}, "list", "size 2"},
        {"typed list", std::vector<int>{1, 2, 3}, "ints", "size 3"},
        {"typed list as list", std::vector<int>{1}, "list", "InvalidCastError"},
        {"optional with value boxes the value", std::optional<int>(4), "int32", "4"},
        {"int as optional", 4, "optional<int>", "4"},
        {"ref by is-a", FakeRef<Dog>{&g_dog}, "Ref<Animal>", "ref"},
        {"ref of unrelated type", FakeRef<Rock>{&g_rock}, "Ref<Animal>", "InvalidCastError"},
        {"int as ref", 1, "Ref<Animal>", "InvalidCastError"},
        // none
        {"none as int", Boxed(), "int32", "NullReferenceError"},
        {"none as bool", Boxed(), "bool", "NullReferenceError"},
        {"none as enum", Boxed(), "Color", "NullReferenceError"},
        {"none as string", Boxed(), "string", "''"},
        {"none as pointer", Boxed(), "Payload*", "nullptr"},
        {"none as shared_ptr", Boxed(), "shared_ptr", "empty"},
        {"none as callback", Boxed(), "callback", "empty"},
        {"none as list", Boxed(), "list", "size 0"},
        {"none as optional", Boxed(), "optional<int>", "nullopt"},
        {"none as ref", Boxed(), "Ref<Animal>", "none"},
        {"null pointer is none", static_cast<Payload*>(nullptr), "shared_ptr", "empty"},
        {"null pointer as int", static_cast<Payload*>(nullptr), "int32", "NullReferenceError"},
        {"empty shared_ptr is none", std::shared_ptr<Payload>(), "Payload*", "nullptr"},
        {"empty optional is none", std::optional<int>(), "int32", "NullReferenceError"},
        {"null ref is none", FakeRef<Dog>{}, "Payload*", "nullptr"},
    };
    for (const Case& c : cases) {
        // The row's description is printed on failure, since the line number is the same for all
        // rows.
        EXPECT_EQ(Extract(c.box, c.target), c.outcome) << c.what;
    }
}

TEST(Boxed, CastErrorNamesBothTypes) {
    try {
        Boxed(std::int32_t{1}).Get<float>();
        // Reached only if the line above did not throw; without it a missing error would let the
        // test pass.
        FAIL() << "no error";
    } catch (const InvalidCastError& e) {
        EXPECT_STREQ(e.what(), "Unable to cast object of type 'int32' to type 'float'");
    }
    try {
        Boxed(Samples::Color::Red).Get<Samples::Shape>();
        FAIL() << "no error";
    } catch (const InvalidCastError& e) {
        // Enums are named by their registered text rather than by their underlying integer type.
        EXPECT_STREQ(e.what(), "Unable to cast object of type 'Samples::Color' to type 'Samples::Shape'");
    }
    try {
        Boxed().Get<double>();
        FAIL() << "no error";
    } catch (const NullReferenceError& e) {
        // None has its own error and wording, because there is no source type to name.
        EXPECT_STREQ(e.what(), "Cannot unbox none as double");
    }
}

TEST(Boxed, TypeNamesUseRegisteredNames) {
    // Without a registered name the text comes from the C++ type itself, including the anonymous
    // namespace.
    EXPECT_EQ(Boxed(Payload{}).typeName(), "(anonymous namespace)::Payload");
    // The registration applies to boxes made afterwards too, and the cast error further down
    // relies on it.
    RegisterTypeName(typeid(Payload), "PayloadSO");
    EXPECT_EQ(Boxed(Payload{}).typeName(), "PayloadSO");
    EXPECT_EQ(Boxed().typeName(), "null");
    EXPECT_EQ(Boxed(std::string()).typeName(), "string");
    EXPECT_EQ(Boxed(2.0).typeName(), "double");
    try {
        Boxed(1).Get<Payload>();
        FAIL() << "no error";
    } catch (const InvalidCastError& e) {
        EXPECT_STREQ(e.what(), "Unable to cast object of type 'int32' to type 'PayloadSO'");
    }
}

TEST(Boxed, IsTypeAndAccessors) {
    const Boxed box = std::int64_t{3};
    EXPECT_TRUE(box.Is<std::int64_t>());
    // const is ignored when types are compared.
    EXPECT_TRUE(box.Is<const std::int64_t>());
    EXPECT_FALSE(box.Is<std::int32_t>());
    EXPECT_EQ(box.type(), typeid(std::int64_t));
    ASSERT_NE(box.GetIf<std::int64_t>(), nullptr);
    EXPECT_EQ(*box.GetIf<std::int64_t>(), 3);
    // GetIf reports a mismatch with a null pointer and TryGet with an empty optional, whereas
    // GetRef throws.
    EXPECT_EQ(box.GetIf<std::int32_t>(), nullptr);
    EXPECT_EQ(box.GetRef<std::int64_t>(), 3);
    EXPECT_THROW(box.GetRef<std::int32_t>(), InvalidCastError);
    EXPECT_EQ(box.TryGet<std::int64_t>(), 3);
    EXPECT_FALSE(box.TryGet<std::int32_t>().has_value());

    const Boxed none;
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(none.Is<std::int64_t>());
    // None has a type as well, void, so type() can be called without checking first.
    EXPECT_EQ(none.type(), typeid(void));
    EXPECT_THROW(none.GetRef<std::string>(), NullReferenceError);
    EXPECT_TRUE(Boxed(nullptr).IsNone());
    EXPECT_TRUE(Boxed(static_cast<const char*>(nullptr)).IsNone());
    // An empty delegate boxes as none, like a null pointer.
    EXPECT_TRUE(Boxed(Delegate<void()>()).IsNone());
}

TEST(Boxed, FromBoxesAsTheNamedType) {
    const int value = 5;
    // The template argument decides the boxed type: an int 5 is stored as int64. Without it, the
    // argument's own type is used, with const dropped.
    EXPECT_TRUE(Boxed::From<std::int64_t>(value).Is<std::int64_t>());
    EXPECT_TRUE(Boxed::From(value).Is<int>());
    EXPECT_TRUE(Boxed::From<float>(2).Is<float>());
    const std::string_view view = "abc";
    // The view is stored as an owning string, so the box does not depend on the viewed text.
    EXPECT_EQ(Boxed(view).GetRef<std::string>(), "abc");
    // Asking for Boxed returns the box itself rather than a box inside a box, and none passes
    // through without an error.
    EXPECT_EQ(Boxed(7).Get<Boxed>(), Boxed(7));
    EXPECT_TRUE(Boxed().Get<Boxed>().IsNone());
    std::vector<Boxed> payload{1, "two", Samples::Color::Red};
    EXPECT_EQ(Boxed(payload).Get<std::vector<Boxed>>()[1].Get<std::string>(), "two");
}

TEST(Boxed, EnumValuesCarryTheirEnumType) {
    const Boxed box = Samples::Color::Green;
    ASSERT_NE(box.enumType(), nullptr);
    // Compares addresses: there is one EnumType object per enum.
    EXPECT_EQ(box.enumType(), &EnumType::Of<Samples::Color>());
    EXPECT_EQ(box.typeName(), "Samples::Color");
    EXPECT_EQ(box.AsEnumKey(), EnumKey(Samples::Color::Green));
    EXPECT_EQ(box.AsEnumKey().Text(), "Green");
    EXPECT_EQ(Boxed(1).enumType(), nullptr);
    // A value that is not an enum gives an empty key instead of an error, and so does none.
    EXPECT_TRUE(Boxed(1).AsEnumKey().empty());
    EXPECT_TRUE(Boxed().AsEnumKey().empty());
}

TEST(Boxed, Equality) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Boxed a;
        Boxed b;
        bool equal;
    };
    // Equality needs the same type as well as the same value, so int 1 differs from int64 1.
    // Unlike the == operator on doubles, two NaNs are equal here, while 0.0 and -0.0 still match.
    // Callables cannot be compared, so two of them count as different.
    const std::vector<Case> cases = {
        {"same int", 1, 1, true},
        {"other int", 1, 2, false},
        {"int and long", 1, std::int64_t{1}, false},
        {"int and float", 1, 1.0f, false},
        {"NaN and NaN", nan, nan, true},
        {"0 and -0", 0.0, -0.0, true},
        {"strings", "ab", std::string("ab"), true},
        {"strings differ by case", "ab", "AB", false},
        {"none and none", Boxed(), Boxed(nullptr), true},
        {"none and zero", Boxed(), 0, false},
        {"same enum value", Samples::Color::Red, Samples::Color::Red, true},
        {"zero of two enums", Samples::Color::Red, Samples::Shape::Circle, false},
        {"enum and its number", Samples::Color::Red, 0, false},
        {"lists", std::vector<Boxed>{1, "a"}, std::vector<Boxed>{1, "a"}, true},
        {"lists differ", std::vector<Boxed>{1, "a"}, std::vector<Boxed>{1, "b"}, false},
        {"same pointer", &g_payload, &g_payload, true},
        {"callbacks have no equality", std::function<void()>([] {}), std::function<void()>([] {}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    }
}

TEST(Boxed, ReferenceViewIsReadable) {
    const Boxed box = FakeRef<Dog>{&g_dog};
    EXPECT_EQ(box.View<Thing*>(), static_cast<Thing*>(&g_dog));
    // Only the view type declared in BoxTraits is offered; other types give an empty optional.
    EXPECT_FALSE(box.View<int>().has_value());
    EXPECT_FALSE(Boxed(1).View<Thing*>().has_value());
    EXPECT_EQ(box.Get<FakeRef<Dog>>().pointer, &g_dog);
    // The same box can be read as its own type or as the base.
    EXPECT_EQ(box.Get<FakeRef<Thing>>().pointer, static_cast<Thing*>(&g_dog));
}
