#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "tests/support/RegisteredTypesTestSupport.h"

namespace engine {
namespace {

// Content names these types by these names: a rename would break every file that uses them.
TEST(RegisterTweenTypes, RegistersTheLayersTypesUnderTheirContentNames) {
    testing::World world;
    RegisterTweenTypes();
    RegisterTweenTypes(); // idempotent
    testing::ExpectRegisteredUnder({
        {"engine::Ease", typeid(Ease)},
        {"engine::LoopType", typeid(LoopType)},
    });
}

} // namespace
} // namespace engine
