#include "core/helpers/ReflectionExtensions.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ReflectionTest::Inner {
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

struct Part {
    int value = 5;
    std::vector<std::string> tags;
    static void Reflect(engine::TypeBuilder<Part>& t) {
        t.Name("ReflectionTest::Part");
        t.Field("value", &Part::value);
        t.Field("tags", &Part::tags);
    }
};

struct Shape {
    virtual ~Shape() = default;
    float size = 1;
    static void Reflect(engine::TypeBuilder<Shape>& t) {
        t.Name("ReflectionTest::Shape");
        t.Field("size", &Shape::size);
    }
};
struct Circle : Shape {
    float radius = 2;
    static void Reflect(engine::TypeBuilder<Circle>& t) {
        t.Name("ReflectionTest::Circle");
        t.Base<Shape>();
        t.Field("radius", &Circle::radius);
    }
};

class BaseHolder {
public:
    virtual ~BaseHolder() = default;
    int hidden = 0;
    static void Reflect(engine::TypeBuilder<BaseHolder>& t) {
        t.Name("ReflectionTest::BaseHolder");
        t.Field("hidden", &BaseHolder::hidden);
        t.Method("OnValidate", &BaseHolder::OnValidate);
        t.Method("Bump", &BaseHolder::Bump);
    }

private:
    void OnValidate() { hidden = 42; }
    void Bump(int by) { hidden += by; }
};

class Holder : public BaseHolder {
public:
    int count = 3;
    std::shared_ptr<Part> a;
    Part inner;
    std::vector<std::string> list{"zero", "one", "two"};
    std::vector<std::shared_ptr<Shape>> shapes;
    static void Reflect(engine::TypeBuilder<Holder>& t) {
        t.Name("ReflectionTest::Holder");
        t.Base<BaseHolder>();
        t.Field("count", &Holder::count);
        t.Field("a", &Holder::a);
        t.Field("inner", &Holder::inner);
        t.Field("list", &Holder::list);
        t.Field("shapes", &Holder::shapes);
    }
};

} // namespace ReflectionTest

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
    engine::Register<Second>();
    engine::Register<First>();
    engine::Register<GlobalRecord>();
    const auto types = ReflectionExtensions::GetAllTypesInNamespace("ReflectionTest::Inner");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], &engine::TypeOf<Second>());
    EXPECT_EQ(types[1], &engine::TypeOf<First>());
    const auto filtered = ReflectionExtensions::GetAllTypesInNamespace(
        "ReflectionTest::Inner", [](const engine::TypeInfo& t) { return t.FindField("a") != nullptr; });
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered[0], &engine::TypeOf<First>());
    EXPECT_TRUE(ReflectionExtensions::GetAllTypesInNamespace("Nowhere").empty());
    const auto global = ReflectionExtensions::GetAllTypesInNamespace(std::nullopt);
    EXPECT_NE(std::find(global.begin(), global.end(), &engine::TypeOf<GlobalRecord>()), global.end());
}

namespace {

class ReflectionFields : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Register<ReflectionTest::Circle>();
        engine::Register<ReflectionTest::Holder>();
    }
    ReflectionTest::Holder holder;
    const ReflectionTest::BaseHolder* asBase() const { return &holder; }
};

template <class E, class F>
std::string MessageOf(F&& f) {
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
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "list.Array.data[1]"), "one");
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "list[2]"), "two");
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "inner.tags[1]"), "y");
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<float>(asBase(), "shapes[0].radius"), 2.0f);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<float>(asBase(), "shapes.Array.data[0].size"), 1.0f);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<ReflectionTest::Part>(asBase(), "inner").value, 5);
}

TEST_F(ReflectionFields, PathFailuresCarryTheirMessages) {
    EXPECT_EQ(MessageOf<engine::NullReferenceError>([&] { ReflectionExtensions::GetFieldValue<int>(asBase(), "a.value"); }),
              "Field 'a' in path 'a.value' is null when traversing ReflectionTest::Holder");
    EXPECT_EQ(MessageOf<engine::InvalidOperationError>([&] { ReflectionExtensions::GetFieldValue<int>(asBase(), "count[0]"); }),
              "Field 'count' is not indexable but path requested index [0]");
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>([&] { ReflectionExtensions::GetFieldValue<int>(asBase(), "missing"); }),
              "Field 'missing' was not found in Type ReflectionTest::Holder (Parameter 'fieldPath')");
    EXPECT_EQ(MessageOf<engine::ArgumentNullError>([&] { ReflectionExtensions::GetFieldValue<int>(asBase(), ""); }),
              "Value cannot be null. (Parameter 'fieldPath')");
    EXPECT_EQ(MessageOf<engine::ArgumentNullError>([] {
                  ReflectionExtensions::GetFieldValue<int>(static_cast<const ReflectionTest::Holder*>(nullptr), "count");
              }),
              "Value cannot be null. (Parameter 'obj')");
    holder.shapes = {nullptr};
    EXPECT_EQ(MessageOf<engine::NullReferenceError>([&] { ReflectionExtensions::GetFieldValue<float>(asBase(), "shapes[0].size"); }),
              "Element at index 0 in field 'shapes' is null in path 'shapes[0].size'");
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "list[7]"), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<std::string>(asBase(), "count"), engine::InvalidCastError);
}

TEST_F(ReflectionFields, InvokeFindsABaseClassPrivateMethodAndNamesMissingOnes) {
    ReflectionExtensions::InvokeMethod(&holder, "OnValidate");
    EXPECT_EQ(holder.hidden, 42);
    ReflectionExtensions::InvokeMethod(&holder, "Bump", 8);
    EXPECT_EQ(holder.hidden, 50);
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>([&] { ReflectionExtensions::InvokeMethod(&holder, "OnDrawGizmos"); }),
              "Method OnDrawGizmos was not found in Type ReflectionTest::Holder (Parameter 'methodName')");
}

TEST_F(ReflectionFields, SetFieldValueWritesTheExactType) {
    ReflectionExtensions::SetFieldValue(&holder, "hidden", 7);
    EXPECT_EQ(holder.hidden, 7);
    EXPECT_THROW(ReflectionExtensions::SetFieldValue(&holder, "hidden", 7.0f), engine::ArgumentError);
    EXPECT_EQ(MessageOf<engine::ArgumentOutOfRangeError>([&] { ReflectionExtensions::SetFieldValue(&holder, "nope", 1); }),
              "Field nope was not found in Type ReflectionTest::Holder (Parameter 'fieldName')");
}
