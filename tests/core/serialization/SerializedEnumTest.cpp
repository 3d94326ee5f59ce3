/*
 * Checks a serialisable enum value that can be built from an enumerator or from text, and is
 * resolved through the enum registry when value() is called. Equality takes in the attribute type,
 * the enum type and the value, but not the C++ subclass, and equal objects must hash alike. The
 * fixture therefore registers both enums before any lookup.
 */
#include "core/serialization/SerializedEnum.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace EnumTest {
enum class Sfx { Click = 0, Pop = 3 };
ZR_ENUM(Sfx, "EnumTest::Sfx", Click, Pop)
enum class Stat { Health = 0, Attack = 3 };
ZR_ENUM(Stat, "EnumTest::Stat", Health, Attack)
} // namespace EnumTest

using EnumTest::Sfx;
using EnumTest::Stat;

namespace {

struct SoundIDAttribute {};
// A subtype that only adds constructors, like the game's sound ids.
class SoundID : public SerializedEnum<SoundIDAttribute> {
public:
    using SerializedEnum<SoundIDAttribute>::SerializedEnum;
};

class SerializedEnumTest : public ::testing::Test {
protected:
    // Runs before each test, so registration can repeat within one process and must tolerate that.
    void SetUp() override {
        engine::RegisterEnum<Sfx>();
        engine::RegisterEnum<Stat>();
    }
};

} // namespace

TEST_F(SerializedEnumTest, ResolvesByNameOrNumberAndFailsOnUnknownNames) {
    EXPECT_EQ(SerializedEnum<SoundIDAttribute>(Sfx::Pop).value(), engine::EnumKey(Sfx::Pop));
    EXPECT_EQ(SerializedEnum<SoundIDAttribute>("3", "EnumTest::Sfx").value(), engine::EnumKey(Sfx::Pop));
    // Sfx has no enumerator 9, yet an object built from the enum keeps the number instead of
    // failing.
    EXPECT_EQ(SerializedEnum<SoundIDAttribute>(static_cast<Sfx>(9)).value(),
              engine::EnumKey(static_cast<Sfx>(9)));
    // Names are case-sensitive, so "pop" fails although Pop exists; an unknown enum type fails the
    // same way.
    EXPECT_THROW(SerializedEnum<SoundIDAttribute>("pop", "EnumTest::Sfx").value(), engine::ArgumentError);
    EXPECT_THROW(SerializedEnum<SoundIDAttribute>("Pop", "Nope").value(), engine::ArgumentError);
}

TEST_F(SerializedEnumTest, EmptyOneIsNoneEqualsOnlyItselfAndHashesByIdentity) {
    SerializedEnum<SoundIDAttribute> a;
    SerializedEnum<SoundIDAttribute> b;
    EXPECT_TRUE(a.value().empty());
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(&b));
    // Two empty objects are unequal, so an empty one stored in a hash set cannot be found through
    // a fresh empty key.
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    SerializedEnum<SoundIDAttribute> named(Sfx::Click);
    EXPECT_FALSE(named.Equals(&a));
}

TEST_F(SerializedEnumTest, EqualityAcrossSubtypesAttributesAndEnums) {
    const SoundID soundId(Sfx::Pop);
    const SerializedEnum<SoundIDAttribute> generic("Pop", "EnumTest::Sfx");
    const SerializedEnum<SerializeEnumAttribute> otherFamily(Sfx::Pop);
    const SerializedEnum<SoundIDAttribute> otherEnum(Stat::Attack); // same number 3
    EXPECT_TRUE(generic.Equals(&soundId));
    EXPECT_TRUE(soundId.Equals(&generic));
    EXPECT_EQ(generic.GetHashCode(), soundId.GetHashCode());
    EXPECT_FALSE(generic.Equals(&otherFamily));
    EXPECT_FALSE(generic.Equals(&otherEnum));
    EXPECT_FALSE(generic.Equals(nullptr));
}

TEST_F(SerializedEnumTest, WorksAsAHashKeyWithFreshKeyObjects) {
    std::unordered_set<SerializedEnum<SerializeEnumAttribute>> set;
    set.insert(SerializedEnum<SerializeEnumAttribute>(Stat::Attack));
    // The stored key was built from the enum and this one from text; they must hash and compare
    // alike for the lookup to succeed.
    EXPECT_TRUE(set.contains(SerializedEnum<SerializeEnumAttribute>("Attack", "EnumTest::Stat")));
    EXPECT_FALSE(set.contains(SerializedEnum<SerializeEnumAttribute>(Stat::Health)));
}
