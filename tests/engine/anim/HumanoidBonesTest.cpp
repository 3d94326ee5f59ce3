/*
 * Checks how an Animator turns a humanoid bone into a Transform, against a small rig built anew
 * for each test. The avatar maps bone values to object names, and GetBoneTransform searches the
 * hierarchy under the model for the mapped name. The tests edit the avatar through the fixture's
 * pointer after it is attached, so they rely on the Animator seeing those later changes. A bone
 * that cannot be resolved gives null and not an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Model
//   Armature
//     mixamorig:Hips
//       mixamorig:LeftUpLeg > mixamorig:LeftLeg > mixamorig:LeftFoot
//       mixamorig:Spine > mixamorig:Head (inactive)
//   Hips (a prop named like a bone, after the armature in hierarchy order)
class HumanoidBones : public ::testing::Test {
protected:
    void SetUp() override {
        model = &SceneObject::Create("Model");
        SceneObject& armature = SceneObject::Create("Armature", &model->transform());
        hips = &SceneObject::Create("mixamorig:Hips", &armature.transform());
        SceneObject& up = SceneObject::Create("mixamorig:LeftUpLeg", &hips->transform());
        SceneObject& leg = SceneObject::Create("mixamorig:LeftLeg", &up.transform());
        foot = &SceneObject::Create("mixamorig:LeftFoot", &leg.transform());
        SceneObject& spine = SceneObject::Create("mixamorig:Spine", &hips->transform());
        head = &SceneObject::Create("mixamorig:Head", &spine.transform());
        head->SetActive(false);
        SceneObject::Create("Hips", &model->transform());
        animator = model->AddComponent<Animator>();
        avatar = &CreateAsset<Avatar>();
        avatar->human = {{HumanBodyBones::Hips, "mixamorig:Hips"},
                         {HumanBodyBones::LeftFoot, "mixamorig:LeftFoot"},
                         {HumanBodyBones::Head, "mixamorig:Head"},
                         {HumanBodyBones::RightFoot, "mixamorig:RightFoot"}};
        // The animator refers to this same avatar, so later edits through the fixture's pointer
        // reach its lookups.
        animator->avatar = avatar;
    }
    testing::World world;
    SceneObject* model = nullptr;
    SceneObject* hips = nullptr;
    SceneObject* foot = nullptr;
    SceneObject* head = nullptr;
    Animator* animator = nullptr;
    Avatar* avatar = nullptr;
};

struct BoneCase {
    HumanBodyBones bone;
    const char* expected; // nullptr: no bone
};

TEST_F(HumanoidBones, FindsEachMappedBoneByNameOnTheHierarchy) {
    const BoneCase cases[] = {
        {HumanBodyBones::Hips, "mixamorig:Hips"}, {HumanBodyBones::LeftFoot, "mixamorig:LeftFoot"},
        {HumanBodyBones::Head, "mixamorig:Head"}, // inactive bones still count
        {HumanBodyBones::RightFoot, nullptr},     // mapped, but missing from the hierarchy
        {HumanBodyBones::Neck, nullptr},          // not mapped
    };
    ASSERT_TRUE(animator->isHuman());
    for (const BoneCase& c : cases) {
        Transform* found = animator->GetBoneTransform(c.bone);
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr) << EnumText(c.bone);
        } else {
            // An ASSERT, because the next line dereferences the result.
            ASSERT_NE(found, nullptr) << EnumText(c.bone);
            EXPECT_EQ(found->sceneObject().name(), c.expected);
        }
    }
    // Comparing addresses proves that the very object was found; the name check above would accept
    // any object of that name.
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), &foot->transform());
}

// The new child is created after the prop, so creation order would pick the prop. Depth-first
// order enters Armature before Model's second child and meets the new one first.
TEST_F(HumanoidBones, DepthFirstOrderWinsOverALaterObjectOfTheSameName) {
    avatar->human = {{HumanBodyBones::Hips, "Hips"}};
    SceneObject& early = SceneObject::Create("Hips", &hips->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), &early.transform());
}

TEST_F(HumanoidBones, AGenericRigOrNoAvatarHasNoBones) {
    // The bone map stays filled, so the null below comes from the flag and not from a missing
    // entry.
    avatar->isHuman = false;
    EXPECT_FALSE(animator->isHuman());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), nullptr);
    animator->avatar = nullptr;
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), nullptr);
}

// Pins the numeric values, since the lookups above would still pass if the enumerators were
// reordered.
TEST_F(HumanoidBones, BoneNumbersAreTheRigNumbers) {
    EXPECT_EQ(static_cast<int>(HumanBodyBones::Hips), 0);
    EXPECT_EQ(static_cast<int>(HumanBodyBones::LeftFoot), 5);
    EXPECT_EQ(static_cast<int>(HumanBodyBones::RightFoot), 6);
    EXPECT_EQ(static_cast<int>(HumanBodyBones::Head), 10);
}

} // namespace
} // namespace engine
