/*
 * Registers a small class through TypeBuilder and checks what the resulting TypeInfo gives back
 * for its properties, static field and static methods. Gauge::Reflect supplies the registrations;
 * the tests look members up by name and use them on a real Gauge or, for statics, on a null
 * target. s_Count is shared by the whole process, so the static test assigns its own starting
 * values instead of relying on the initialiser.
 */
#include "engine/assets/TypeBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace TypeMembersTest {

class Gauge {
public:
    float value() const { return m_Value; }
    void value(float v) { m_Value = v; }
    int reads() { return ++m_Reads; }

    static int Square(int x) { return x * x; }
    static void Clear() { s_Count = 0; }
    static inline int s_Count = 4;

    static void Reflect(engine::TypeBuilder<Gauge>& t) {
        t.Field("m_Value", &Gauge::m_Value);
        // The two arguments name the same overload set; the getter and setter parameter types pick
        // the right function from it.
        t.Property("value", &Gauge::value, &Gauge::value);
        t.Property("reads", &Gauge::reads); // a non-const getter
        t.StaticMethod("Square", &Gauge::Square);
        t.StaticMethod("Clear", &Gauge::Clear);
        t.StaticField("s_Count", &Gauge::s_Count);
    }

    float m_Value = 0.5f;
    int m_Reads = 0;
};

} // namespace TypeMembersTest

using TypeMembersTest::Gauge;

TEST(TypeMembers, PropertiesCallTheirAccessors) {
    const engine::TypeInfo& type = engine::TypeOf<Gauge>();
    Gauge gauge;
    const engine::PropertyInfo* value = type.FindProperty("value");
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->canRead());
    EXPECT_TRUE(value->canWrite());
    EXPECT_EQ(value->type(), std::type_index(typeid(float)));
    value->Set(&gauge, engine::Boxed(2.0f));
    EXPECT_EQ(gauge.m_Value, 2.0f);
    EXPECT_EQ(value->Get(&gauge).Get<float>(), 2.0f);
    // Setting needs the exact type: a boxed int is refused for a float property, not converted.
    EXPECT_THROW(value->Set(&gauge, engine::Boxed(2)), engine::ArgumentError);

    const engine::PropertyInfo* reads = type.FindProperty("reads");
    ASSERT_NE(reads, nullptr);
    EXPECT_FALSE(reads->canWrite());
    EXPECT_EQ(reads->Get(&gauge).Get<int>(), 1);
    EXPECT_THROW(reads->Set(&gauge, engine::Boxed(3)), engine::ArgumentError);
    // The getter ran once; the refused Set did not call it again.
    EXPECT_EQ(gauge.m_Reads, 1);
    EXPECT_EQ(type.FindProperty("m_Value"), nullptr);
}

TEST(TypeMembers, StaticMembersStayOutOfTheData) {
    const engine::TypeInfo& type = engine::TypeOf<Gauge>();
    // One slot, for m_Value: m_Reads is not registered, and neither properties nor static fields
    // take part in the layout.
    ASSERT_EQ(type.layout().size(), 1u);
    EXPECT_EQ(type.layout()[0].field->name(), "m_Value");
    EXPECT_EQ(type.FindField("s_Count"), nullptr);

    const engine::FieldInfo* count = type.FindStaticField("s_Count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->isStatic());
    EXPECT_FALSE(count->serialized());
    Gauge::s_Count = 4;
    EXPECT_EQ(count->accessor().Get(nullptr).Get<int>(), 4);
    count->accessor().Set(nullptr, engine::Boxed(9));
    EXPECT_EQ(Gauge::s_Count, 9);
    EXPECT_EQ(*count->TryGet<int>(nullptr), 9);

    const engine::MethodInfo* square = type.FindMethod("Square");
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(square->isStatic());
    // Clear returns void, so the result is an empty box, while s_Count drops from 9 to 0.
    EXPECT_FALSE(type.FindMethod("Clear")->Invoke(nullptr, {}).HasValue());
    EXPECT_EQ(Gauge::s_Count, 0);
    EXPECT_EQ(square->Invoke(nullptr, {engine::Boxed(6)}).Get<int>(), 36);
    EXPECT_THROW(square->Invoke(nullptr, {engine::Boxed(std::string("6"))}), engine::ArgumentError);
    EXPECT_THROW(square->Invoke(nullptr, {}), engine::ArgumentError);

    // Wired from content, a static method is bound without a target.
    Gauge::s_Count = 5;
    engine::ReadContext ctx;
    const auto clear = type.FindMethod("Clear")->BindJson(nullptr, engine::Json::array(), ctx);
    EXPECT_EQ(Gauge::s_Count, 5);
    clear();
    EXPECT_EQ(Gauge::s_Count, 0);
}
