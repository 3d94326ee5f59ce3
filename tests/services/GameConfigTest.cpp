/*
 * Checks that the global game config does not exist until an asset of its type is loaded, and that
 * it then answers through its static Instance(). The fixture registers the service types first,
 * because the JSON content names its type by string. One more test pins the lifecycle event names
 * to their numbers.
 */
#include "core/events/ApplicationLifecycleEventCode.h"
#include "services/GlobalGameConfigSO.h"
#include "services/ServicesTypes.h"

#include "core/serialization/EditorAttributes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using Corvane::GameManagement::GlobalGameConfigSO;

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder does not exist, so the config can only come from the JSON a test loads
        // itself.
        engine::InstallContent("/nonexistent");
        RegisterServicesTypes();
    }
    engine::testing::World world;
};

} // namespace

TEST_F(GameConfigTest, LifecycleKeysAreEventCodesWithTheirNumbers) {
    EXPECT_EQ(static_cast<int>(ApplicationLifecycleEventCode::OnApplicationFocus), 0);
    EXPECT_EQ(static_cast<int>(ApplicationLifecycleEventCode::OnApplicationPause), 1);
    EXPECT_EQ(static_cast<int>(ApplicationLifecycleEventCode::OnApplicationQuit), 2);
    const engine::EnumType* type = engine::FindEnumType("ApplicationLifecycleEventCode");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Parse("OnApplicationQuit"), 2);
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("ApplicationLifecycleEventCode");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->attributes().Has<EventCodeAttribute>());
}

TEST_F(GameConfigTest, ConfigurationDefaultsAndContentValues) {
    // Must come before the load: it shows that the load below is what creates the instance.
    EXPECT_EQ(GlobalGameConfigSO::Instance(), nullptr);
    auto report = engine::AssetDatabase::LoadFiles(
        {{"resources/Corvane/GlobalGameConfig.asset.json",
          R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", "fields": {}})"}});
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty error list.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    GlobalGameConfigSO* config = GlobalGameConfigSO::Instance();
    ASSERT_NE(config, nullptr);
    // The empty "fields" object sets nothing, so false and 60 are the defaults of the type.
    EXPECT_FALSE(config->isDevModeEnabled());
    EXPECT_EQ(config->targetFPS(), 60);
}

// Both values differ from the defaults (false and 60), so a load that ignored the fields would
// fail here.
TEST_F(GameConfigTest, ContentSetsDevModeAndFrameRate) {
    auto report =
        engine::AssetDatabase::LoadFiles({{"resources/Corvane/GlobalGameConfig.asset.json",
                                           R"({"type": "Corvane::GameManagement::GlobalGameConfigSO",
              "fields": {"m_IsDevModeEnabled": true, "m_TargetFPS": 30}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    ASSERT_NE(GlobalGameConfigSO::Instance(), nullptr);
    EXPECT_TRUE(GlobalGameConfigSO::Instance()->isDevModeEnabled());
    EXPECT_EQ(GlobalGameConfigSO::Instance()->targetFPS(), 30);
}
