#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/testing/World.h"
#include "tests/support/RegisteredTypesTestSupport.h"

namespace engine {
namespace {

// Content names these types by these names: a rename would break every file that uses them.
TEST(RegisterInputTypes, RegistersTheLayersTypesUnderTheirContentNames) {
    testing::World world;
    RegisterInputTypes();
    RegisterInputTypes(); // idempotent
    testing::ExpectRegisteredUnder({
        {"engine::EventSystem", typeid(EventSystem)},
    });
}

} // namespace
} // namespace engine
