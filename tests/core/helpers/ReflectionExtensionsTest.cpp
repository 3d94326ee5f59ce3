#include "core/helpers/ReflectionExtensions.h"
#include "engine/assets/TypeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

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
