#include <gtest/gtest.h>

#include "engine/anim/Avatar.h"
#include "engine/anim/ParentConstraint.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/testing/World.h"
#include "tests/support/RegisteredTypesTestSupport.h"

namespace engine {
namespace {

// Content names these types by these names: a rename would break every file that uses them.
TEST(RegisterAnimTypes, RegistersTheLayersTypesUnderTheirContentNames) {
    testing::World world;
    RegisterAnimTypes();
    RegisterAnimTypes(); // idempotent
    testing::ExpectRegisteredUnder({
        {"engine::Animator", typeid(Animator)},
        {"engine::AnimatorController", typeid(AnimatorController)},
        {"engine::AnimationClip", typeid(AnimationClip)},
        {"engine::Avatar", typeid(Avatar)},
        {"engine::ParentConstraint", typeid(ParentConstraint)},
    });
}

} // namespace
} // namespace engine
