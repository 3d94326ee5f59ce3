/*
 * Checks metadata attached to types and fields in the reflection registry, and a set of shared
 * constants. Configured::Reflect hands attributes to a TypeBuilder, and the tests read them back
 * through TypeOf, attributes() and FindField. Configured covers the mechanism itself; the
 * table-driven tests then pin the menu items, inspector names and draw predicates of the program's
 * own types. Predicates and option getters are held as method names, which the tests compare as
 * text and do not call.
 */
#include "core/serialization/EditorAttributes.h"
#include "core/runtime/GlobalLogConfigSO.h"
#include "core/serialization/Const.h"
#include "engine/assets/TypeBuilder.h"
#include "items/CardItemModule.h"
#include "items/FormItemModule.h"
#include "items/GachaUpgradableItemModule.h"
#include "items/ImageItemModule.h"
#include "items/MonoImageItemModule.h"
#include "items/MultiImageItemModule.h"
#include "items/NameItemModule.h"
#include "items/NewItemModule.h"
#include "items/RarityBasedUpgradableItemModule.h"
#include "items/RarityItemModule.h"
#include "items/TestUpgradableItemModule.h"
#include "items/UnlockableItemModule.h"
#include "items/UpgradableItemModule.h"
#include "rpg/stats/GlobalStatConfigSO.h"
#include "rpg/stats/ListStatItemModule.h"
#include "rpg/stats/RarityBasedStatsItemModule.h"
#include "services/GlobalGameConfigSO.h"
#include "services/haptics/HapticResponse.h"
#include "services/pools/GlobalPoolConfigSO.h"
#include "services/popups/GlobalPopupConfigSO.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/TextProgressBar.h"
#include "ui/responses/OutlineImageSelectionResponse.h"
#include "ui/visibility/AbstractTweeningVisibilityAnimation.h"

#include <gtest/gtest.h>

namespace AttributeTest {
enum class PickableEventCode { A = 0 };
// The text is the name FindEnumType looks the enum up by, so it must match the string used in the
// test.
ZR_ENUM(PickableEventCode, "AttributeTest::PickableEventCode", A)

struct Configured {
    // It exists to carry a DrawIfAttribute; its value plays no part.
    int m_Field = 0;
    // Attributes added to the builder belong to the type, while those added to the result of Field
    // belong to that field, so the test has to read them from two places.
    static void Reflect(engine::TypeBuilder<Configured>& t) {
        t.Attribute(WindowMenuItemAttribute("GlobalConfig", "Logging", "Assets/Resources"));
        t.Attribute(CustomInspectorName("ConfiguredModule"));
        // Configured has no method of this name: the attribute stores the text, and nothing here
        // resolves it.
        t.Field("m_Field", &Configured::m_Field).Attribute(DrawIfAttribute("DrawFieldPrefix"));
    }
};
} // namespace AttributeTest

using namespace AttributeTest;

TEST(Const, Values) {
    // The numbers compared here are exact in binary, so plain equality is enough and no tolerance
    // is needed.
    EXPECT_EQ(Const::Float::Invalid, -1.0f);
    EXPECT_EQ(Const::Float::Zero, 0.0f);
    EXPECT_EQ(Const::Float::Half, 0.5f);
    EXPECT_EQ(Const::Float::One, 1.0f);
    EXPECT_EQ(Const::Int::Invalid, -1);
    EXPECT_EQ(Const::Int::Zero, 0);
    EXPECT_EQ(Const::Int::One, 1);
    EXPECT_EQ(Const::String::NonAvailable, "N/A");
    EXPECT_EQ(Const::String::PlaceholderValue, "{value}");
    EXPECT_EQ(Const::Color::DefaultHSVColor, engine::Color(0.5f, 0.25f, 0.25f, 0.5f));
}

TEST(WindowMenuItemAttribute, DefaultsAndSetters) {
    // Only the path is passed, so the other values checked before the setters are defaults.
    // Changing one alters any menu item declared without that argument, with no edit at its
    // declaration.
    WindowMenuItemAttribute attribute("GlobalConfig");
    EXPECT_EQ(attribute.menuItemPath(), "GlobalConfig");
    EXPECT_EQ(attribute.menuName(), "");
    EXPECT_EQ(attribute.assetFolderPath(), "Assets");
    EXPECT_EQ(attribute.mode(), WindowMenuItemAttribute::Mode::Single);
    EXPECT_TRUE(attribute.includeSubDirectories());
    EXPECT_FALSE(attribute.flattenSubDirectories());
    EXPECT_FALSE(attribute.sortByName());
    EXPECT_EQ(attribute.order(), 0);
    attribute.mode(WindowMenuItemAttribute::Mode::Multiple);
    attribute.order(3);
    EXPECT_EQ(attribute.mode(), WindowMenuItemAttribute::Mode::Multiple);
    EXPECT_EQ(attribute.order(), 3);
    // Pins both the number and the registered text of the enumerator, so reordering or renaming it
    // fails here.
    EXPECT_EQ(static_cast<int>(WindowMenuItemAttribute::Mode::Multiple), 1);
    EXPECT_EQ(engine::EnumText(WindowMenuItemAttribute::Mode::Multiple), "Multiple");
}

TEST(EditorAttributes, AreRegistryMetadataOfTypesAndFields) {
    const engine::TypeInfo& info = engine::TypeOf<Configured>();
    const auto* menu = info.attributes().Get<WindowMenuItemAttribute>();
    // Get gives null when the attribute is absent. ASSERT leaves the test at that point, whereas
    // EXPECT would carry on and dereference the null pointer.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuName(), "Logging");
    EXPECT_EQ(menu->assetFolderPath(), "Assets/Resources");
    ASSERT_NE(info.attributes().Get<CustomInspectorName>(), nullptr);
    EXPECT_EQ(info.attributes().Get<CustomInspectorName>()->displayName, "ConfiguredModule");
    const auto* drawIf = info.FindField("m_Field")->attributes().Get<DrawIfAttribute>();
    ASSERT_NE(drawIf, nullptr);
    EXPECT_EQ(drawIf->comparisonMethodName(), "DrawFieldPrefix");
}

TEST(EditorAttributes, EventCodeEnumsAreMarkedAndFoundByName) {
    // The call returns the enum's type info with an EventCodeAttribute on it. The repeated call
    // must not add a second one, so the attribute count stays 1 and does not become 2.
    const engine::TypeInfo& info = core::RegisterEventCodeEnum<PickableEventCode>();
    core::RegisterEventCodeEnum<PickableEventCode>();
    EXPECT_TRUE(info.attributes().Has<EventCodeAttribute>());
    EXPECT_EQ(info.attributes().size(), 1u);
    EXPECT_NE(engine::FindEnumType("AttributeTest::PickableEventCode"), nullptr);
}

TEST(StringSelectorAttribute, StoresItsValues) {
    // The getter is kept as a method name beside the class it belongs to. Configured has no
    // GetOptions, so the attribute must accept a name without looking it up.
    StringSelectorAttribute attribute("GetOptions", typeid(Configured));
    EXPECT_EQ(attribute.optionsGetterMethodName(), "GetOptions");
    EXPECT_EQ(attribute.classType(), std::type_index(typeid(Configured)));
    attribute.optionsGetterMethodName("Other");
    EXPECT_EQ(attribute.optionsGetterMethodName(), "Other");
}

// The global configuration assets each have a menu item under "GlobalConfig", kept in the resources.
TEST(EditorAttributes, GlobalConfigAssetsHaveTheirMenuItem) {
    struct Case {
        const engine::TypeInfo& info;
        const char* menuName;
    };
    // Only the menu name differs from row to row; the loop expects the same values for the rest. A
    // new configuration asset is covered only once it has a row here.
    const Case cases[] = {
        {engine::TypeOf<Corvane::Logging::GlobalLogConfigSO>(), "Logging"},
        {engine::TypeOf<Corvane::GameManagement::GlobalGameConfigSO>(), "GameConfig"},
        {engine::TypeOf<Corvane::RPG::GlobalStatConfigSO>(), "Stat"},
        {engine::TypeOf<Corvane::PopupManagement::GlobalPopupConfigSO>(), "Popup"},
        {engine::TypeOf<Corvane::PoolManagement::GlobalPoolConfigSO>(), "Pool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.name());
        const auto* menu = c.info.attributes().Get<WindowMenuItemAttribute>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->menuItemPath(), "GlobalConfig");
        EXPECT_EQ(menu->menuName(), c.menuName);
        EXPECT_EQ(menu->assetFolderPath(), "Assets/Resources");
        // This and the next four values equal the defaults pinned in DefaultsAndSetters, so a
        // changed default also shows up here for an asset that does not set it.
        EXPECT_EQ(menu->mode(), WindowMenuItemAttribute::Mode::Single);
        EXPECT_TRUE(menu->includeSubDirectories());
        EXPECT_FALSE(menu->flattenSubDirectories());
        EXPECT_FALSE(menu->sortByName());
        EXPECT_EQ(menu->order(), 0);
    }
}

// The editor's module list names each item module; a module without its own name would be listed
// under its base's or not at all.
TEST(EditorAttributes, ItemModulesHaveTheirInspectorNames) {
    struct Case {
        const engine::TypeInfo& info;
        const char* displayName;
    };
    // The names follow no single pattern: some repeat the class name, some shorten it and some
    // contain spaces. They cannot be derived from the type, so each is listed and matched exactly.
    // For the two templates, the check covers just the instantiation named in the row.
    const Case cases[] = {
        {engine::TypeOf<CardItemModule>(), "CardModule"},
        {engine::TypeOf<FormItemModule<void>>(), "FormModule"},
        {engine::TypeOf<ImageItemModule>(), "ImageItemModule"},
        {engine::TypeOf<MonoImageItemModule>(), "MonoImageItemModule"},
        {engine::TypeOf<MultiImageItemModule>(), "MultiImageItemModule"},
        {engine::TypeOf<NameItemModule>(), "NameModule"},
        {engine::TypeOf<NewItemModule>(), "NewModule"},
        {engine::TypeOf<RarityItemModule>(), "RarityModule"},
        {engine::TypeOf<UnlockableItemModule>(), "UnlockableModule"},
        {engine::TypeOf<GachaUpgradableItemModule<GachaUpgradeRequirementData>>(), "GachaUpgradableModule"},
        {engine::TypeOf<RarityBasedUpgradableItemModule>(), "Rarity Based Upgradable Module"},
        {engine::TypeOf<UpgradableItemModule>(), "UpgradableModule"},
        {engine::TypeOf<TestUpgradableItemModule>(), "Test Upgradable Module"},
        {engine::TypeOf<Corvane::RPG::ListStatItemModule>(), "Stat Module"},
        {engine::TypeOf<Corvane::RPG::RarityBasedStatsItemModule>(), "Rarity Based Stats Module"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.name());
        const auto* name = c.info.attributes().Get<CustomInspectorName>();
        ASSERT_NE(name, nullptr);
        // The text matters as well as the pointer: a module showing its base's name would pass the
        // null check and fail here.
        EXPECT_EQ(name->displayName, c.displayName);
    }
}

// Fields the editor shows only while their class's predicate holds.
TEST(EditorAttributes, ConditionalFieldsNameTheirPredicate) {
    struct Case {
        const engine::TypeInfo& info;
        const char* field;
        const char* method;
    };
    // This and the next four are looked up once and shared by their rows, which keep references
    // and not copies.
    const engine::TypeInfo& haptic = engine::TypeOf<HapticResponse>();
    const engine::TypeInfo& visibility = engine::TypeOf<AbstractTweeningVisibilityAnimation>();
    const engine::TypeInfo& outline = engine::TypeOf<OutlineImageSelectionResponse>();
    const engine::TypeInfo& bar = engine::TypeOf<Tessarine::GUI::ProgressBar>();
    const engine::TypeInfo& textBar = engine::TypeOf<Tessarine::GUI::TextProgressBar>();
    // Fields may share a predicate: both curves name the same method, so one answer decides for
    // the two of them.
    const Case cases[] = {
        {haptic, "m_IsUpdateIntensityAndSharpness", "DrawUpdateIntensityAndSharpnessProperty"},
        {haptic, "m_IntensityCurve", "DrawIntensityAndSharpnessCurveProperty"},
        {haptic, "m_SharpnessCurve", "DrawIntensityAndSharpnessCurveProperty"},
        {haptic, "m_HapticFrequency", "DrawFrequencyProperty"},
        {haptic, "m_HapticIntensity", "DrawIntensityAndSharpnessProperty"},
        {haptic, "m_HapticSharpness", "DrawIntensityAndSharpnessProperty"},
        {visibility, "m_ShowAnimationConfigSO", "DrawSeparateConfig"},
        {visibility, "m_HideAnimationConfigSO", "DrawSeparateConfig"},
        {visibility, "m_GeneralAnimationConfigSO", "DrawGeneralConfig"},
        {outline, "m_SelectColor", "DrawColorPredicate"},
        {outline, "m_DeselectColor", "DrawColorPredicate"},
        {bar, "m_RangeIntProgressSO", "DrawRangeIntProgressSO"},
        {bar, "m_RangeFloatProgressSO", "DrawRangeFloatProgressSO"},
        {textBar, "m_Prefix", "DrawFieldPrefix"},
        {textBar, "m_Postfix", "DrawFieldPostfix"},
    };
    for (const Case& c : cases) {
        // Names the type and field in a failure message, since the assertions below would not tell
        // which row failed.
        SCOPED_TRACE(c.info.name() + "::" + c.field);
        const engine::FieldInfo* field = c.info.FindField(c.field);
        // A null here means the field is not registered under this name, a different failure from
        // a field that lacks the attribute. Either one ends the test, so later rows are not
        // checked.
        ASSERT_NE(field, nullptr);
        const auto* drawIf = field->attributes().Get<DrawIfAttribute>();
        ASSERT_NE(drawIf, nullptr);
        EXPECT_EQ(drawIf->comparisonMethodName(), c.method);
    }
    // A field the editor always draws carries none.
    ASSERT_NE(haptic.FindField("m_HapticTypes"), nullptr);
    // The field was asserted to exist just before, so null here means no DrawIfAttribute rather
    // than no field.
    EXPECT_EQ(haptic.FindField("m_HapticTypes")->attributes().Get<DrawIfAttribute>(), nullptr);
}
