#include "core/serialization/EditorAttributes.h"
#include "core/runtime/GlobalLogConfigSO.h"
#include "core/serialization/Const.h"
#include "engine/assets/TypeBuilder.h"
#include "services/GlobalGameConfigSO.h"

#include <gtest/gtest.h>

namespace AttributeTest {
enum class PickableEventCode { A = 0 };
ZR_ENUM(PickableEventCode, "AttributeTest::PickableEventCode", A)

struct Configured {
    int m_Field = 0;
    static void Reflect(engine::TypeBuilder<Configured>& t) {
        t.Attribute(WindowMenuItemAttribute("GlobalConfig", "Logging", "Assets/Resources"));
        t.Attribute(CustomInspectorName("ConfiguredModule"));
        t.Field("m_Field", &Configured::m_Field).Attribute(DrawIfAttribute("DrawFieldPrefix"));
    }
};
} // namespace AttributeTest

using namespace AttributeTest;

TEST(Const, Values) {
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
    EXPECT_EQ(static_cast<int>(WindowMenuItemAttribute::Mode::Multiple), 1);
    EXPECT_EQ(engine::EnumText(WindowMenuItemAttribute::Mode::Multiple), "Multiple");
}

TEST(EditorAttributes, AreRegistryMetadataOfTypesAndFields) {
    const engine::TypeInfo& info = engine::TypeOf<Configured>();
    const auto* menu = info.attributes().Get<WindowMenuItemAttribute>();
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
    const engine::TypeInfo& info = core::RegisterEventCodeEnum<PickableEventCode>();
    core::RegisterEventCodeEnum<PickableEventCode>();
    EXPECT_TRUE(info.attributes().Has<EventCodeAttribute>());
    EXPECT_EQ(info.attributes().size(), 1u);
    EXPECT_NE(engine::FindEnumType("AttributeTest::PickableEventCode"), nullptr);
}

TEST(StringSelectorAttribute, StoresItsValues) {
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
    const Case cases[] = {
        {engine::TypeOf<Corvane::Logging::GlobalLogConfigSO>(), "Logging"},
        {engine::TypeOf<Corvane::GameManagement::GlobalGameConfigSO>(), "GameConfig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.name());
        const auto* menu = c.info.attributes().Get<WindowMenuItemAttribute>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->menuItemPath(), "GlobalConfig");
        EXPECT_EQ(menu->menuName(), c.menuName);
        EXPECT_EQ(menu->assetFolderPath(), "Assets/Resources");
        EXPECT_EQ(menu->mode(), WindowMenuItemAttribute::Mode::Single);
        EXPECT_TRUE(menu->includeSubDirectories());
        EXPECT_FALSE(menu->flattenSubDirectories());
        EXPECT_FALSE(menu->sortByName());
        EXPECT_EQ(menu->order(), 0);
    }
}
