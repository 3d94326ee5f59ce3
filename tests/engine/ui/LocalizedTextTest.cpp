/*
 * Checks how a LocalizedText fills the RichText beside it, either from a term looked up in the
 * current language or from the label's own text when no term is set. Parameters replace {[NAME]}
 * marks in that source. SetUp registers two small languages and leaves the object inactive, so a
 * test chooses when the component is first enabled.
 */
#include "engine/ui/LocalizedText.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        Localization::AddLanguage("English",
                                  TermTable::Parse("Key,Text\nSale,{[PERCENT]}% off\n", "English.csv"));
        Localization::AddLanguage("French",
                                  TermTable::Parse("Key,Text\nSale,-{[PERCENT]} %\n", "French.csv"));
        object = &SceneObject::Create("Label");
        // Deactivated before the components are added, because enabling localizes and the test has
        // to write the label's text first.
        object->SetActive(false);
        label = object->AddComponent<RichText>();
        localized = object->AddComponent<LocalizedText>();
    }

    testing::World world;
    SceneObject* object = nullptr;
    RichText* label = nullptr;
    LocalizedText* localized = nullptr;
};

TEST_F(LocalizedTextTest, ATermIsTranslatedWithItsParameters) {
    // The false stores the value without localizing, so setting the term next does the first
    // translation with the value already there.
    localized->SetParameterValue("PERCENT", "20", false);
    localized->term("Sale");
    EXPECT_EQ(label->text(), "20% off");
    localized->SetParameterValue("PERCENT", "35");
    EXPECT_EQ(label->text(), "35% off");
    Localization::currentLanguage("French");
    // The object is still inactive, so the test asks for the refresh itself.
    localized->OnLocalize();
    EXPECT_EQ(label->text(), "-35 %");
}

TEST_F(LocalizedTextTest, WithoutATermTheAuthoredTextIsTheSource) {
    label->text("Save {[PERCENT]}% and {[OTHER]}");
    object->SetActive(true); // localized when enabled
    // No parameter has a value yet, so the marks stay as written.
    EXPECT_EQ(label->text(), "Save {[PERCENT]}% and {[OTHER]}");
    localized->SetParameterValue("PERCENT", "10");
    EXPECT_EQ(label->text(), "Save 10% and {[OTHER]}");
    localized->SetParameterValue("PERCENT", "50"); // from the authored text again, not from the last result
    EXPECT_EQ(label->text(), "Save 50% and {[OTHER]}");
    EXPECT_EQ(localized->GetParameterValue("PERCENT"), "50");
    EXPECT_EQ(localized->GetParameterValue("OTHER"), std::nullopt);
    // Setting PERCENT twice replaced its value, and the unknown OTHER was not added by asking for
    // it.
    EXPECT_EQ(localized->parameters().size(), 1u);
}

TEST_F(LocalizedTextTest, SettingWithoutLocalizingLeavesTheLabel) {
    label->text("{[PERCENT]}");
    object->SetActive(true);
    localized->SetParameterValue("PERCENT", "7", false);
    EXPECT_EQ(label->text(), "{[PERCENT]}");
}

} // namespace
} // namespace engine
