/*
 * Checks how enum values and strings become translation keys and how those keys are looked up. A
 * key is the term's name with underscores turned into dashes, and the lookup goes to a language
 * table shared by the whole process. The fixture therefore resets that table before adding its
 * three English terms and again after each test. The enum tests need no table and pin names and
 * numbers.
 */
#include "core/helpers/LocalizationHelper.h"
#include "core/CoreTypes.h"

#include "engine/base/Error.h"
#include "engine/localization/Localization.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class LocalizationHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Localization::Reset();
        engine::TermTable table;
        table.Set("Settings-OFF", "Off");
        table.Set("A-B-C", "abc");
        table.Set("IAPShop-LimitedOffer-Title", "Limited offer {[X]}");
        engine::Localization::AddLanguage("English", std::move(table));
    }
    void TearDown() override { engine::Localization::Reset(); }
};

} // namespace

TEST(LocalizationTerm, HasAllTermsInOrderWithTheirExactNames) {
    using Traits = engine::EnumTraits<LocalizationTerm>;
    ASSERT_EQ(Traits::k_Count, 164u);
    // Each value must equal its index, so the terms run from 0 to 163 without gaps. A term
    // inserted in the middle would shift the later ones and break the fixed numbers below.
    for (std::size_t i = 0; i < Traits::k_Count; ++i)
        EXPECT_EQ(static_cast<std::size_t>(Traits::k_Values[i]), i);
    EXPECT_EQ(Traits::k_Names[0], "Unpack_TapTap");
    EXPECT_EQ(static_cast<int>(LocalizationTerm::MessageManager_Okay), 17);
    EXPECT_EQ(static_cast<int>(LocalizationTerm::MessageManager_NoThanks), 18);
    EXPECT_EQ(Traits::Name(LocalizationTerm::PvpArenaCard_Guarantee), "PvpArenaCard_Guarantee");
    EXPECT_EQ(Traits::k_Names[163], "ProTip_Tip3");
}

TEST(LocalizationTerm, RegistersForLookupByName) {
    // The lookup by name finds the enum only after it has been registered.
    RegisterCoreTypes();
    const engine::EnumType* type = engine::FindEnumType("LocalizationTerm");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Parse("Settings_ON"), 9);
}

TEST_F(LocalizationHelperTest, TermKeysWriteUnderscoresAsDashes) {
    EXPECT_EQ(LocalizationHelper::TermKey(LocalizationTerm::Settings_OFF), "Settings-OFF");
    EXPECT_EQ(LocalizationHelper::TermKey("A_B_C"), "A-B-C");
    // 500 lies outside the enum and has no name, so its number becomes the key.
    EXPECT_EQ(LocalizationHelper::TermKey(static_cast<LocalizationTerm>(500)), "500");
}

TEST_F(LocalizationHelperTest, TranslatesEnumValuesAndStringTermsWithoutParameters) {
    EXPECT_EQ(LocalizationHelper::TranslateTerm(LocalizationTerm::Settings_OFF), "Off");
    EXPECT_EQ(LocalizationHelper::TranslateTerm("A_B_C"), "abc");
    // No parameters are passed, so the placeholder stays in the text as it is.
    EXPECT_EQ(LocalizationHelper::TranslateTerm(std::string("IAPShop_LimitedOffer_Title")),
              "Limited offer {[X]}");
}

TEST_F(LocalizationHelperTest, MissingTermGivesTheLibrarysResultAndTryGivesNone) {
    engine::LogCapture capture;
    // Settings_ON is not in the table, so the dashed key itself comes back and one warning is
    // logged. TryTranslateTerm reports the same miss as an empty optional.
    EXPECT_EQ(LocalizationHelper::TranslateTerm(LocalizationTerm::Settings_ON), "Settings-ON");
    EXPECT_EQ(capture.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_FALSE(LocalizationHelper::TryTranslateTerm(LocalizationTerm::Settings_ON).has_value());
    EXPECT_EQ(LocalizationHelper::TryTranslateTerm("Settings_OFF"), "Off");
}

TEST_F(LocalizationHelperTest, NullTermThrows) {
    const char* none = nullptr;
    EXPECT_THROW(LocalizationHelper::TranslateTerm(none), engine::ArgumentNullError);
}
