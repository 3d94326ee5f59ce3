#include "core/CoreTypes.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

// Content names the core types by these names.
TEST(CoreTypes, RegistersUnderTheNamesContentUses) {
    RegisterCoreTypes();
    RegisterCoreTypes();  // idempotent
    for (const char* name : {"Tessarine::Events::EventCode", "Tessarine::Events::GameEventListeners",
                             "Tessarine::Events::GameEventListeners::EventTuple",
                             "Tessarine::Events::GameEventNotifier", "EventChannelSO", "IntVariable",
                             "FloatVariableReference", "HashtableBundleVariableReference", "DataAssetVariable",
                             "SceneObjectListSO", "DataAssetListSO", "WindowMenuItemAttribute::Mode"}) {
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
    }
}
