/*
 * Checks how a description module turns a format, a list of keys and a parameter provider into
 * text, and what it reports when one of them is missing or fails. The fixture gives each test a
 * fresh item named Sword with such a module and captures the log, since failures show up as
 * messages and fallback text, not as exceptions. The text is built on demand and cached, so tests
 * that change an input must also cause a rebuild. Further tests cover the item acting as its own
 * provider, localized formats and the dictionary provider's answers for unknown keys.
 */
#include "items/DescriptionItemModule.h"

#include "engine/assets/DataAsset.h"
#include "engine/base/Error.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/World.h"
#include "items/DictionaryParamsProvider.h"
#include "items/ItemSO.h"
#include "items/ItemsTypes.h"
#include "items/RarityType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DescriptionTest {

class TestItemSO : public ItemSO {
public:
    ModuleList& modules() { return m_ItemModules; }
};

// An item that gives its own description's parameters, as effect items do.
class SelfDescribingItemSO : public TestItemSO, public IDescriptionParamsProvider {
public:
    int calls = 0;
    // An unknown key gives an empty value instead of an exception.
    engine::Boxed GetParamValue(std::string_view key) override {
        ++calls;
        return key == "damage" ? engine::Boxed(40) : engine::Boxed();
    }
    bool TryGetParamValue(std::string_view key, engine::Boxed& value) override {
        // Overwrites value on failure too, so a caller finds it empty and not holding an earlier
        // answer.
        value = GetParamValue(key);
        return value.HasValue();
    }
};

// A provider that cannot answer some key.
class FailingProvider : public DictionaryParamsProvider {
public:
    using DictionaryParamsProvider::DictionaryParamsProvider;
    engine::Boxed GetParamValue(std::string_view key) override {
        // Fails for this one key and answers others from the table, so a row can mix failing and
        // good parameters. The exception's text must turn up in the logged error.
        if (key == "damage") throw engine::KeyNotFoundError("no stat named damage");
        return DictionaryParamsProvider::GetParamValue(key);
    }
};

} // namespace DescriptionTest

using namespace DescriptionTest;

namespace {

class Description : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterItemsTypes();
        // Languages are global state. They are cleared before each test, and again in TearDown so
        // that none reach tests outside this fixture.
        engine::Localization::Reset();
        item = &engine::CreateAsset<TestItemSO>();
        // The name appears in the expected errors and warnings.
        item->name("Sword");
        module = item->GetOrAddModule<DescriptionItemModule>();
    }
    void TearDown() override { engine::Localization::Reset(); }

    std::vector<std::string> Errors() const { return log.Texts(engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return log.Texts(engine::LogLevel::Warning); }

    engine::testing::World world;
    // Declared after the world, so capturing starts once the world exists and ends before it is
    // destroyed.
    engine::LogCapture log;
    TestItemSO* item = nullptr;
    std::shared_ptr<DescriptionItemModule> module;
};

enum class Provider { Values, Failing, None };

struct FormatCase {
    const char* what;
    std::string format;
    // Placeholder {n} takes the value of keys[n]. With keys damage and name, "{1}: {0}" puts the
    // name first.
    std::vector<std::string> keys;
    Provider provider;
    DictionaryParamsProvider::Table values;
    std::string expected;
    std::vector<std::string> errors;   // each expected error line starts with one of these, in order
    std::vector<std::string> warnings; // exact
};

} // namespace

// The fallbacks differ by cause. A key without a value formats as nothing, which leaves two spaces
// in "Deals  damage". A key whose provider throws appears as [damage]. A broken format, or having
// no provider, returns the format unchanged.
TEST_F(Description, FormatsTheParametersOrReportsWhyNot) {
    // In "{{{0}}}" the outer pairs are escaped braces around a normal placeholder, so 3 becomes
    // {3}. The specifier 00 pads 7 to 07, 0.## drops unused decimals, and N0 groups thousands.
    const std::vector<FormatCase> cases = {
        {"a parameter present",
         "Deals {0} damage",
         {"damage"},
         Provider::Values,
         {{"damage", 12}},
         "Deals 12 damage",
         {},
         {}},
        {"a parameter missing",
         "Deals {0} damage",
         {"damage"},
         Provider::Values,
         {},
         "Deals  damage",
         {},
         {}},
        {"a parameter whose provider fails",
         "Deals {0} damage",
         {"damage"},
         Provider::Failing,
         {},
         "Deals [damage] damage",
         {"Failed to get parameter 'damage' for Sword: no stat named damage"},
         {}},
        {"one failing parameter among good ones",
         "{1}: {0}",
         {"damage", "name"},
         Provider::Failing,
         {{"name", std::string("Slash")}},
         "Slash: [damage]",
         {"Failed to get parameter 'damage' for Sword: "},
         {}},
        {"a format naming an argument past the keys",
         "Deals {1} damage",
         {"damage"},
         Provider::Values,
         {{"damage", 12}},
         "Deals {1} damage",
         {"Format string error for Sword: "},
         {}},
        {"an unmatched brace",
         "Deals {0 damage",
         {"damage"},
         Provider::Values,
         {{"damage", 12}},
         "Deals {0 damage",
         {"Format string error for Sword: "},
         {}},
        {"a printf-style format is plain text",
         "Deals %s%n damage",
         {"damage"},
         Provider::Values,
         {{"damage", 12}},
         "Deals %s%n damage",
         {},
         {}},
        {"format specifiers apply to numbers",
         "{0:00} hits, {1:0.##}% crit, {2:N0} gold",
         {"hits", "crit", "gold"},
         Provider::Values,
         {{"hits", 7}, {"crit", 12.5f}, {"gold", 1234567.0}},
         "07 hits, 12.5% crit, 1,234,567 gold",
         {},
         {}},
        {"texts, bools and enums as they read",
         "{0} {1} {2}",
         {"name", "flag", "rarity"},
         Provider::Values,
         {{"name", std::string("Slash")}, {"flag", true}, {"rarity", RarityType::Epic}},
         "Slash True Epic",
         {},
         {}},
        {"escaped braces", "{{{0}}}", {"damage"}, Provider::Values, {{"damage", 3}}, "{3}", {}, {}},
        {"no keys and no placeholders",
         "Attack +10% for the whole run",
         {},
         Provider::Values,
         {},
         "Attack +10% for the whole run",
         {},
         {}},
        {"an empty format",
         "",
         {"damage"},
         Provider::Values,
         {{"damage", 12}},
         "",
         {},
         {"Format string is empty for Sword"}},
        {"no provider anywhere",
         "Deals {0} damage",
         {"damage"},
         Provider::None,
         {},
         "Deals {0} damage",
         {},
         {"ParamsProvider is null for Sword"}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // A new format does not mark the cached text dirty. Setting the provider below does, even
        // to null, and so each row gets its own rebuild.
        module->NonLocalizedFormat(c.format);
        module->ParamKeys() = c.keys;
        if (c.provider == Provider::Values)
            module->ParamsProvider(std::make_shared<DictionaryParamsProvider>(c.values));
        else if (c.provider == Provider::Failing)
            module->ParamsProvider(std::make_shared<FailingProvider>(c.values));
        else
            module->ParamsProvider(nullptr);
        // Must run before the messages are read, because the rebuild is what logs them.
        EXPECT_EQ(module->GetDescription(), c.expected);
        const auto errors = Errors();
        // Stops the test on a different count, so that c.errors[i] stays in range below.
        ASSERT_EQ(errors.size(), c.errors.size());
        // With a start position of 0, rfind can match only at the beginning, so a result of 0
        // means that the line starts with the expected text.
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_EQ(errors[i].rfind(c.errors[i], 0), 0u) << errors[i];
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

TEST_F(Description, TheCacheHoldsUntilMarkedDirty) {
    // The test keeps its own pointer, so it can change values behind the module's back later.
    auto provider =
        std::make_shared<DictionaryParamsProvider>(DictionaryParamsProvider::Table{{"damage", 12}});
    module->NonLocalizedFormat("Deals {0} damage");
    module->ParamKeys() = {"damage"};
    module->ParamsProvider(provider);
    EXPECT_TRUE(module->isDirty());
    // The first read builds the text and leaves the cache clean.
    EXPECT_EQ(module->CachedDescription(), "Deals 12 damage");
    EXPECT_FALSE(module->isDirty());

    // Neither a new value nor a new format reaches the cached text by itself.
    provider->values()["damage"] = 20;
    module->NonLocalizedFormat("Hits for {0}");
    EXPECT_EQ(module->GetDescription(), "Deals 12 damage");
    // Rebuilds even though the cache is clean, and so picks up the new format and the 20 together.
    EXPECT_EQ(module->RefreshDescription(), "Hits for 20");

    provider->values()["damage"] = 30;
    module->MarkDirty();
    EXPECT_EQ(module->GetDescription(), "Hits for 30");

    // A new provider marks the cache dirty.
    module->ParamsProvider(
        std::make_shared<DictionaryParamsProvider>(DictionaryParamsProvider::Table{{"damage", 5}}));
    EXPECT_EQ(module->GetDescription(), "Hits for 5");
}

TEST_F(Description, WithoutAProviderEveryRebuildWarnsOnce) {
    module->NonLocalizedFormat("Deals {0} damage");
    module->ParamKeys() = {"damage"};
    EXPECT_EQ(module->GetDescription(), "Deals {0} damage");
    EXPECT_EQ(module->GetDescription(), "Deals {0} damage"); // cached: no second warning
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(module->RefreshDescription(), "Deals {0} damage");
    // One warning comes from the first GetDescription and one from RefreshDescription; the cached
    // read in between adds none.
    EXPECT_EQ(Warnings(), (std::vector<std::string>(2, "ParamsProvider is null for Sword")));
    // Fails because TestItemSO does not implement the provider interface.
    EXPECT_FALSE(module->TrySetupParamsProvider());
    // Asked directly, every parameter reads as a failure.
    const auto params = module->GetParams();
    // The description kept {0} as it stood, whereas GetParams puts the key in brackets.
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].Get<std::string>(), "[damage]");
}

TEST_F(Description, AnItemThatProvidesParametersIsTakenAsTheProvider) {
    // A separate item is needed, as the fixture's own cannot provide parameters.
    auto& self = engine::CreateAsset<SelfDescribingItemSO>();
    self.name("Fireball");
    const auto description = self.GetOrAddModule<DescriptionItemModule>();
    description->NonLocalizedFormat("Burns for {0}");
    description->ParamKeys() = {"damage"};
    EXPECT_EQ(description->ParamsProvider(), nullptr);
    // The item isn't taken up on creation: the provider is null until this call finds the
    // interface on the item that owns the module.
    EXPECT_TRUE(description->TrySetupParamsProvider());
    // The item has two base classes, so the cast picks the interface part, whose address may
    // differ from that of the item itself.
    EXPECT_EQ(description->ParamsProvider(), static_cast<IDescriptionParamsProvider*>(&self));
    EXPECT_EQ(description->GetDescription(), "Burns for 40");
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Errors().empty());

    // A provider set by hand replaces the item.
    description->ParamsProvider(
        std::make_shared<DictionaryParamsProvider>(DictionaryParamsProvider::Table{{"damage", 1}}));
    EXPECT_EQ(description->GetDescription(), "Burns for 1");
}

TEST_F(Description, ALocalizedFormatIsUsedWhenItsTermTranslates) {
    // The first CSV line is the header; the second defines the one term that translates.
    engine::Localization::AddLanguage(
        "English", engine::TermTable::Parse("Key,Text\nDesc-Sword,Deals {0} damage to all\n", "English.csv"));
    module->ParamKeys() = {"damage"};
    module->ParamsProvider(
        std::make_shared<DictionaryParamsProvider>(DictionaryParamsProvider::Table{{"damage", 9}}));
    module->NonLocalizedFormat("Deals {0} damage");
    module->LocalizedFormat("Desc-Sword");

    struct Case {
        bool localize;
        std::string term;
        // What Format() returns, which can differ from the format in use: for the missing term it
        // is empty, while the description is built from the plain format.
        std::string format;
        std::string description;
    };
    const std::vector<Case> cases = {
        {false, "Desc-Sword", "Deals {0} damage", "Deals 9 damage"},
        {true, "Desc-Sword", "Deals {0} damage to all", "Deals 9 damage to all"},
        {true, "Desc-Missing", "", "Deals 9 damage"}, // an untranslated term falls back to the plain format
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term + (c.localize ? " localized" : " plain"));
        module->Localize(c.localize);
        module->LocalizedFormat(c.term);
        EXPECT_EQ(module->Format(), c.format);
        // Refreshed explicitly, so the row does not depend on whether changing the term or the
        // switch marks the cache dirty.
        EXPECT_EQ(module->RefreshDescription(), c.description);
    }
    module->Localize(false);
    // With localization off, this setter leaves the plain format alone, as the next line shows.
    module->Format("ignored");
    EXPECT_EQ(module->Format(), "Deals {0} damage");
}

TEST_F(Description, DictionaryProviderAnswersNoneForAnUnknownKey) {
    DictionaryParamsProvider provider({{"damage", 12}});
    engine::Boxed value;
    EXPECT_TRUE(provider.TryGetParamValue("damage", value));
    EXPECT_EQ(value, engine::Boxed(12));
    // A failed lookup must also clear value, which still holds the 12 from the call above.
    EXPECT_FALSE(provider.TryGetParamValue("speed", value));
    EXPECT_TRUE(value.IsNone());
    EXPECT_EQ(provider.GetParamValue("damage"), engine::Boxed(12));
    // An unknown key is not an error here, which is why a missing parameter formats as empty text
    // instead of [key].
    EXPECT_TRUE(provider.GetParamValue("speed").IsNone());
}
