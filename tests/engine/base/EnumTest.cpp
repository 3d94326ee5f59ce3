/*
 * Exercises enum reflection from the ZR_ENUM declaration up to hashed keys. The macro fills
 * EnumTraits at compile time, EnumType carries the same names and numbers at run time for text and
 * parsing, and EnumKey pairs a type with a number so values of different enums can share one map.
 * Lookup by qualified name works only after RegisterEnum, and one test relies on StatType not
 * being registered before it runs.
 */
#include "engine/base/Enum.h"
#include "engine/base/EnumKey.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane::RPG {
enum class StatType { Health, Attack, Defense };
ZR_ENUM(StatType, "Corvane::RPG::StatType", Health, Attack, Defense)
} // namespace Corvane::RPG

namespace Samples {
// Covers a gap, a shared number and a negative value, so position in the list and numeric value
// differ: Alias sits at index 3 but has value 5.
enum class Numbered : int { Zero, Five = 5, Six, Alias = 5, Minus = -3 };
ZR_ENUM(Numbered, "Samples::Numbered", Zero, Five, Six, Alias, Minus)

enum class Other { Zero };
// Has the same name and number as Numbered::Zero, so only the type can tell the two keys apart.
ZR_ENUM(Other, "Samples::Other", Zero)

enum Small : std::uint8_t { SmallA, SmallB }; // unscoped, unsigned
// The uint8_t base sets the accepted range to 0 through 255, which the parsing tests probe at both
// ends.
ZR_ENUM(Small, "Samples::Small", SmallA, SmallB)

enum class Unnamed { A, B }; // no ZR_ENUM
} // namespace Samples

enum GlobalEnum { GlobalFirst = 10, GlobalSecond };
ZR_ENUM(GlobalEnum, "GlobalEnum", GlobalFirst, GlobalSecond)

namespace Samples {
struct Holder {
    enum class Mode { Off, On };
};
// A nested enum is declared from the enclosing namespace through its qualified type, while its
// value names are listed unqualified.
ZR_ENUM(Holder::Mode, "Samples::Holder::Mode", Off, On)

enum class Empty {};
// A declaration without any names must still compile and yield a count of zero.
ZR_ENUM(Empty, "Samples::Empty")

enum class Trailing { X, Y };
// The comma after Y must not add a third, empty entry.
ZR_ENUM(Trailing, "Samples::Trailing", X, Y, )
} // namespace Samples

using namespace engine;
using Samples::Numbered;

// Compile-time traits.
static_assert(DeclaredEnum<Corvane::RPG::StatType>);
static_assert(!DeclaredEnum<Samples::Unnamed>);
static_assert(EnumTraits<Numbered>::k_QualifiedName == "Samples::Numbered");
static_assert(EnumTraits<Numbered>::k_Count == 5);
static_assert(EnumTraits<Numbered>::k_Names[3] == "Alias");
static_assert(EnumTraits<Numbered>::k_Values[3] == Numbered::Five);
// Name searches by number and stops at the first match, so Alias comes back as Five; FromName
// still accepts both spellings.
static_assert(*EnumTraits<Numbered>::Name(Numbered::Alias) == "Five");
static_assert(*EnumTraits<Numbered>::FromName("Six") == Numbered::Six);
static_assert(!EnumTraits<Numbered>::FromName("six").has_value());
// 7 is a legal value of an enum based on int but has no name, so the result is empty and not an
// error.
static_assert(!EnumTraits<Numbered>::Name(static_cast<Numbered>(7)).has_value());
static_assert(EnumTraits<GlobalEnum>::k_Values[1] == GlobalSecond);
static_assert(EnumTraits<Samples::Holder::Mode>::k_Names[1] == "On");
static_assert(EnumTraits<Samples::Empty>::k_Count == 0);
static_assert(EnumTraits<Samples::Trailing>::k_Count == 2);
static_assert(EnumTraits<Samples::Trailing>::k_Names[1] == "Y");

TEST(Enum, ValueText) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // Numbers without a name fall back to decimal text, with the sign kept for -4.
    const std::vector<Case> cases = {
        {0, "Zero"}, {5, "Five"}, // the first name of a shared number wins
        {6, "Six"},  {-3, "Minus"}, {7, "7"}, {-4, "-4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumText(static_cast<Numbered>(c.value)), c.text) << c.value;
    }
    EXPECT_EQ(EnumText(Corvane::RPG::StatType::Defense), "Defense");
    EXPECT_EQ(EnumText(GlobalSecond), "GlobalSecond");
    // 200 must be read as unsigned; taken as a signed byte it would print -56.
    EXPECT_EQ(EnumText(static_cast<Samples::Small>(200)), "200");
    // Without ZR_ENUM there are no names to find, so B prints as its number.
    EXPECT_EQ(EnumText(Samples::Unnamed::B), "1");
    EXPECT_EQ(EnumText(Samples::Holder::Mode::On), "On");
    EXPECT_EQ(EnumText(static_cast<Samples::Empty>(0)), "0");
    EXPECT_EQ(EnumType::Of<Samples::Trailing>().entries().size(), 2u);
}

TEST(Enum, ParseNamesAndNumbers) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    // Parsing takes names, signed decimal numbers and surrounding blanks. A number need not belong
    // to a named value: 7 and -4 are accepted as they stand.
    const std::vector<Case> cases = {
        {"Zero", 0}, {"Five", 5}, {"Alias", 5}, {"Six", 6},   {"Minus", -3},
        {"7", 7},    {"-4", -4},  {"+2", 2},    {" Six ", 6}, {"0", 0},
    };
    const EnumType& type = EnumType::Of<Numbered>();
    for (const Case& c : cases) {
        EXPECT_EQ(type.Parse(c.text), c.value) << c.text;
        EXPECT_EQ(type.TryParse(c.text), c.value) << c.text;
    }
    // The top of the uint8_t range parses although no Small value is named there; 256 is refused
    // further down.
    EXPECT_EQ(ParseEnum<Samples::Small>("255"), static_cast<Samples::Small>(255));
    EXPECT_EQ(ParseEnum<Samples::Small>("SmallB"), Samples::SmallB);
}

TEST(Enum, ParseFailuresNameTheTypeAndText) {
    struct Case {
        const char* text;
        bool outOfRange;
    };
    // Names are case sensitive, lists of names are not accepted, and a number must use up the
    // whole text. The last entry has twenty digits and exceeds even 64 bits, so it counts as a
    // range error and not as an unknown name.
    const std::vector<Case> cases = {
        {"five", false},
        {"Seven", false},
        {"", false},
        {"5x", false},
        {"-", false},
        {"Five,Six", false},
        {"99999999999999999999", true},
    };
    const EnumType& type = EnumType::Of<Numbered>();
    for (const Case& c : cases) {
        // TryParse reports both kinds of failure as an empty result, where Parse throws.
        EXPECT_FALSE(type.TryParse(c.text).has_value()) << c.text;
        try {
            type.Parse(c.text);
            // Reached only when Parse returned normally.
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const ArgumentOutOfRangeError& e) {
            // The range error is caught first, so the handler after it sees only argument errors
            // of other kinds.
            EXPECT_TRUE(c.outOfRange) << c.text;
            EXPECT_NE(std::string(e.what()).find("Samples::Numbered"), std::string::npos);
        } catch (const ArgumentError& e) {
            EXPECT_FALSE(c.outOfRange) << c.text;
            const std::string message = e.what();
            EXPECT_NE(message.find("Samples::Numbered"), std::string::npos) << message;
            EXPECT_NE(message.find(c.text), std::string::npos) << message;
        }
    }
    EXPECT_THROW(ParseEnum<Samples::Small>("256"), ArgumentOutOfRangeError);
    EXPECT_THROW(ParseEnum<Samples::Small>("-1"), ArgumentOutOfRangeError);
    // The limits come from the underlying int, not from the named values: INT32_MIN passes and one
    // less is refused.
    EXPECT_EQ(EnumType::Of<Numbered>().Parse("-2147483648"), INT32_MIN);
    EXPECT_THROW(EnumType::Of<Numbered>().Parse("-2147483649"), ArgumentOutOfRangeError);
}

TEST(Enum, RegistrationIsExplicitIdempotentAndByQualifiedName) {
    // Using the type for text or traits does not register it. The lookup must come before any
    // RegisterEnum call for StatType in the process, so the test below that registers it has to
    // run later.
    EXPECT_EQ(FindEnumType("Corvane::RPG::StatType"), nullptr);
    const EnumType& registered = RegisterEnum<Corvane::RPG::StatType>();
    // A repeated registration returns the same object, so callers may keep the reference and need
    // not check first.
    EXPECT_EQ(&RegisterEnum<Corvane::RPG::StatType>(), &registered);
    const EnumType* found = FindEnumType("Corvane::RPG::StatType");
    ASSERT_EQ(found, &registered);
    EXPECT_EQ(found->qualifiedName(), "Corvane::RPG::StatType");
    EXPECT_EQ(found->Parse("Attack"), 1);
    ASSERT_EQ(found->entries().size(), 3u);
    EXPECT_EQ(found->entries()[2].name, "Defense");
    // Lookup needs the full name in its exact case; neither the short name nor a lower-case form
    // matches.
    EXPECT_EQ(FindEnumType("StatType"), nullptr);
    EXPECT_EQ(FindEnumType("corvane::rpg::stattype"), nullptr);
    // The registered name is also the type's display name.
    EXPECT_EQ(TypeName<Corvane::RPG::StatType>(), "Corvane::RPG::StatType");
}

namespace Clash {
enum class StatType { Health };
// A different C++ type deliberately claims the qualified name that Corvane::RPG::StatType already
// uses.
ZR_ENUM(StatType, "Corvane::RPG::StatType", Health)
} // namespace Clash

TEST(Enum, SecondEnumUnderATakenNameIsRefused) {
    // Makes sure the name is taken even when this test runs alone; registering again does no harm.
    RegisterEnum<Corvane::RPG::StatType>();
    EXPECT_THROW(RegisterEnum<Clash::StatType>(), ArgumentError);
    // The refused attempt must leave the first registration in place.
    EXPECT_EQ(FindEnumType("Corvane::RPG::StatType"), &EnumType::Of<Corvane::RPG::StatType>());
}

TEST(Enum, UndeclaredEnumHasItsCppName) {
    // Numbers still parse for an undeclared enum, but the name B is unknown because its entry list
    // is empty.
    const EnumType& type = EnumType::Of<Samples::Unnamed>();
    EXPECT_EQ(type.qualifiedName(), "Samples::Unnamed");
    EXPECT_TRUE(type.entries().empty());
    EXPECT_EQ(type.Parse("1"), 1);
    EXPECT_THROW(type.Parse("B"), ArgumentError);
}

TEST(EnumKey, EqualityAcrossEnumsAndNames) {
    struct Case {
        const char* what;
        EnumKey a;
        EnumKey b;
        bool equal;
    };
    // A key compares type and number, not the spelling: Five and Alias match, while the two Zeros
    // do not. An empty key has no type, so it differs from a real value numbered zero.
    const std::vector<Case> cases = {
        {"same value", Numbered::Six, Numbered::Six, true},
        {"two names, one number", Numbered::Five, Numbered::Alias, true},
        {"zero of two enums", Numbered::Zero, Samples::Other::Zero, false},
        {"other value", Numbered::Five, Numbered::Six, false},
        {"unnamed number", static_cast<Numbered>(42), static_cast<Numbered>(42), true},
        {"from type and number", EnumKey(EnumType::Of<Numbered>(), 6), Numbered::Six, true},
        {"empty keys", EnumKey(), EnumKey(), true},
        {"empty vs zero", EnumKey(), Numbered::Zero, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        if (c.equal) {
            // Equal keys must hash alike, or unordered_map could miss an entry; unequal keys may
            // collide, so they are not checked.
            EXPECT_EQ(std::hash<EnumKey>{}(c.a), std::hash<EnumKey>{}(c.b)) << c.what;
        }
    }
}

TEST(EnumKey, SeparateEntriesInAHashMapAndText) {
    std::unordered_map<EnumKey, int> table;
    table[Numbered::Zero] = 1;
    table[Samples::Other::Zero] = 2;
    // Alias and Five reach the same entry, so 3 plus 10 gives 13 and the map ends with three
    // entries, not four.
    table[Numbered::Alias] = 3;
    table[Numbered::Five] += 10;
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at(Numbered::Zero), 1);
    EXPECT_EQ(table.at(Samples::Other::Zero), 2);
    EXPECT_EQ(table.at(Numbered::Five), 13);

    EXPECT_EQ(EnumKey(Numbered::Alias).Text(), "Five");
    EXPECT_EQ(EnumKey(static_cast<Numbered>(9)).Text(), "9");
    EXPECT_EQ(EnumKey().Text(), "");
    EXPECT_TRUE(EnumKey().empty());
    EXPECT_EQ(EnumKey(Numbered::Six).As<Numbered>(), Numbered::Six);
    // As checks the enum type before giving a value back, so asking for another enum yields an
    // empty result.
    EXPECT_FALSE(EnumKey(Numbered::Six).As<Samples::Other>().has_value());
    EXPECT_EQ(EnumKey(Numbered::Six).type(), &EnumType::Of<Numbered>());
    // Format prints the key by its text, where the first name of number 5 wins again.
    EXPECT_EQ(Format("key {0}", EnumKey(Numbered::Alias)), "key Five");
}
