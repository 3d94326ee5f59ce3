#include "core/CoreTypes.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

// Content names the core types by these names.
TEST(CoreTypes, RegistersUnderTheNamesContentUses) {
    RegisterCoreTypes();
    RegisterCoreTypes(); // idempotent
    for (const char* name : {"Tessarine::Events::EventCode",
                             "Tessarine::Events::GameEventListeners",
                             "Tessarine::Events::GameEventListeners::EventTuple",
                             "Tessarine::Events::GameEventNotifier",
                             "EventChannelSO",
                             "IntVariable",
                             "FloatVariableReference",
                             "HashtableBundleVariableReference",
                             "DataAssetVariable",
                             "SceneObjectListSO",
                             "DataAssetListSO",
                             "WindowMenuItemAttribute::Mode",
                             "PPrefBoolVariable",
                             "PPrefDatetimeVariable",
                             "HighestAchievedPPrefFloatTracker",
                             "engine::SaveFileEncryption",
                             "SavedData",
                             "SavedDataSO",
                             "SavedDataManager",
                             "Range<float>",
                             "Range<int>",
                             "Range<Vector3>",
                             "RangePPrefIntVariable",
                             "RangePPrefFloatProgressSO",
                             "CultureTextFormatConfig",
                             "NumberFormatConfig",
                             "Corvane::Logging::StackTraceLogType",
                             "Corvane::Logging::GlobalLogConfigSO",
                             "InternalLoggerSetting",
                             "Corvane::InternalLogger",
                             "Corvane::RoutineRunner",
                             "Corvane::RoutineRunner::InteruptBehaviour",
                             "engine::Sprite"}) {
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
    }
}
