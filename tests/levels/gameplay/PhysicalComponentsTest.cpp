/*
 * Tests a ragdoll controller and a box-shaped object placer on scenes built in code. The ragdoll
 * fixture lines up eleven bodies in a known order and spacing, so that body indices, bone names
 * and distances can be worked out from one another. The placer tests compare the announced count,
 * the computed points and the children really created, then check where the grid lies. Component
 * fields are filled in before the calls that act on them.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "levels/gameplay/DragdollController.h"
#include "levels/gameplay/ObjectPlacer.h"
#include "levels/gameplay/PhysicalCharacterTypes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using Corvane::BoxObjectPlacer;
using Corvane::DragdollController;
using engine::SceneObject;
using engine::Vector3;

namespace {

// The order matters: a bone's index is also its body's index and x position in the fixture, and
// the humanoid bone list further down is paired with these names by position. Hips comes first,
// which makes it the root body.
const std::vector<std::string> k_Bones = {"Hips",         "LeftUpLeg", "LeftLeg",     "RightUpLeg",
                                          "RightLeg",     "LeftArm",   "LeftForeArm", "RightArm",
                                          "RightForeArm", "Chest",     "Head"};

class Ragdoll : public ::testing::Test {
protected:
    // Eleven bodies on a row 1 apart along x, gravity off, under a "Rig" object with the ragdoll.
    DragdollController& Make(bool enabled = true) {
        SceneObject& rig = SceneObject::Create("Rig");
        // The rig stays inactive while it is built, so the controller becomes active with its
        // bodies and its enabled flag already set.
        rig.SetActive(false);
        std::vector<engine::Rigidbody*> bodies;
        for (std::size_t i = 0; i < k_Bones.size(); ++i) {
            SceneObject& bone = SceneObject::Create(k_Bones[i], &rig.transform());
            // Body i stands at x = i, which the falloff test uses as its distance. A radius of 0.2
            // leaves a gap between neighbours.
            bone.transform().position({static_cast<float>(i), 0, 0});
            bone.AddComponent<engine::SphereCollider>()->radius(0.2f);
            auto* body = bone.AddComponent<engine::Rigidbody>();
            // Without gravity, a velocity read later comes from the force the test applied.
            body->useGravity(false);
            bodies.push_back(body);
        }
        auto* ragdoll = rig.AddComponent<DragdollController>();
        ragdoll->rigidbodies(bodies);
        ragdoll->enabled(enabled);
        rig.SetActive(true);
        return *ragdoll;
    }

    engine::testing::World world;
};

// Starting disabled, the bodies are kinematic with their colliders off; enabling flips both.
TEST_F(Ragdoll, EnabledItIsPhysicalAndDisabledItFollowsTheAnimation) {
    DragdollController& ragdoll = Make(false);
    const std::vector<engine::Rigidbody*> bodies = ragdoll.rigidbodies();
    ASSERT_EQ(bodies.size(), 11u);
    EXPECT_EQ(ragdoll.RootRb(), bodies.front());
    EXPECT_EQ(bodies.back()->sceneObject().name(), "Head");
    for (engine::Rigidbody* body : bodies) {
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(body->GetComponent<engine::Collider>()->enabled());
    }
    // The switch takes effect within the call, as no world step comes before the checks.
    ragdoll.enabled(true);
    for (engine::Rigidbody* body : bodies) {
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->GetComponent<engine::Collider>()->enabled());
    }
}

// The push falls off linearly as force * (1 - distance / falloff): with force 4 and falloff 2, the
// bodies at 0, 1 and 2 get 4, 2 and 0. VelocityChange ignores mass, so the velocities equal these
// numbers directly.
TEST_F(Ragdoll, AForceFallsOffWithDistanceToNothingAtTheFalloff) {
    DragdollController& ragdoll = Make();
    ragdoll.AddForce({0, 0, 4}, {0, 0, 0}, 2.0f, engine::ForceMode::VelocityChange);
    const std::vector<engine::Rigidbody*> bodies = ragdoll.rigidbodies();
    EXPECT_NEAR(bodies[0]->velocity().z, 4.0f, 1e-5f) << "full force at the point";
    EXPECT_NEAR(bodies[1]->velocity().z, 2.0f, 1e-5f) << "half way to the falloff";
    for (std::size_t i = 2; i < bodies.size(); ++i) {
        EXPECT_EQ(bodies[i]->velocity(), Vector3::zero()) << i << " is 2 or more away";
    }
    // A falloff of 0 would put a zero under the division. The first body must keep the 4 from the
    // earlier call; a second full push would make it 8.
    ragdoll.AddForce({0, 0, 4}, {0, 0, 0}, 0.0f, engine::ForceMode::VelocityChange);
    EXPECT_NEAR(bodies[0]->velocity().z, 4.0f, 1e-5f) << "no falloff pushes nothing";
}

TEST_F(Ragdoll, AutoDetectTakesTheBodiesOfTheHumanoidBones) {
    DragdollController& ragdoll = Make();
    const std::vector<engine::Rigidbody*> made = ragdoll.rigidbodies();
    // The list is emptied first, so whatever AutoDetect puts there was found through the avatar.
    ragdoll.rigidbodies({});
    EXPECT_EQ(ragdoll.RootRb(), nullptr);
    using Bone = engine::HumanBodyBones;
    auto& avatar = engine::CreateAsset<engine::Avatar>();
    avatar.isHuman = true;
    // Same order as k_Bones, since the loop below pairs the two lists by index.
    const std::vector<Bone> bones = {Bone::Hips,          Bone::LeftUpperLeg,  Bone::LeftLowerLeg,
                                     Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::LeftUpperArm,
                                     Bone::LeftLowerArm,  Bone::RightUpperArm, Bone::RightLowerArm,
                                     Bone::Chest,         Bone::Head};
    for (std::size_t i = 0; i < bones.size(); ++i)
        avatar.human.push_back({bones[i], k_Bones[i]});
    ragdoll.sceneObject().AddComponent<engine::Animator>()->avatar = &avatar;
    ragdoll.AutoDetect();
    // Vector equality compares the order as well as the bodies, so the root must again come first.
    EXPECT_EQ(ragdoll.rigidbodies(), made);

    // Unlike DestroyAllRigidbody in the next test, this also removes the colliders. The bone
    // objects themselves stay and can still be found by path.
    ragdoll.ClearRagdoll();
    for (const std::string& name : k_Bones) {
        const SceneObject* bone = SceneObject::Find("Rig/" + name);
        ASSERT_NE(bone, nullptr);
        EXPECT_EQ(bone->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_EQ(bone->GetComponent<engine::Collider>(), nullptr);
    }
}

TEST_F(Ragdoll, DestroyAllRigidbodyTakesTheJointsAndBodiesAndLeavesTheColliders) {
    DragdollController& ragdoll = Make();
    const std::vector<engine::Rigidbody*> bodies = ragdoll.rigidbodies();
    // Gives the call a joint to remove, tying the second body to the root.
    bodies[1]->sceneObject().AddComponent<engine::CharacterJoint>()->connectedBody(bodies[0]);
    // The object is fetched while its body still exists; after the call bodies[1] points to a
    // destroyed component.
    SceneObject& hip = bodies[1]->sceneObject();
    ragdoll.DestroyAllRigidbody();
    EXPECT_EQ(hip.GetComponent<engine::CharacterJoint>(), nullptr);
    EXPECT_EQ(hip.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(hip.GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(ragdoll.RootRb(), nullptr);
}

// A template of an empty object; a fresh path each time, as paths stay loaded while the process runs.
engine::ObjectTemplate& Crate() {
    static int s_Crates = 0;
    const std::string path = "a/Crate" + std::to_string(s_Crates++);
    const auto report =
        engine::AssetDatabase::LoadFiles({{path + ".template.json", R"({"object": {"name": "Crate"}})"}});
    EXPECT_TRUE(report.ok());
    return *engine::AssetDatabase::Load<engine::ObjectTemplate>(path);
}

// One row of the placer table; count is the expected number of points and of copies. Spacing and
// filling have defaults so that a row names just what it varies.
struct BoxCase {
    const char* name;
    Vector3 size;
    Vector3 spacing = Vector3::one();
    bool fillInterior = false;
    int count;
};

// GoogleTest finds this by its name and uses it to print a failing parameter as the case name
// instead of raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

// Registers the component types in the constructor, ahead of the test body that adds a placer.
class BoxPlacer : public ::testing::TestWithParam<BoxCase> {
protected:
    BoxPlacer() { RegisterPhysicalCharacterTypes(); }
    engine::testing::World world;
};

// Covers the count, the point list and the scene with the same expected number, so the three
// cannot drift apart unnoticed.
TEST_P(BoxPlacer, PlacesOneCopyAtEachPointAndCountsThem) {
    const BoxCase& c = GetParam();
    SceneObject& holder = SceneObject::Create("Holder");
    auto* placer = holder.AddComponent<BoxObjectPlacer>();
    placer->objectTemplate(&Crate());
    placer->size(c.size);
    placer->spacing(c.spacing);
    placer->fillInterior(c.fillInterior);
    EXPECT_EQ(placer->GetObjectCount(), c.count);
    EXPECT_EQ(static_cast<int>(placer->GetPlacingPoints().size()), c.count);
    placer->UpdatePlacing();
    placer->UpdatePlacing();
    // The count is read after a step, which gives the first set of copies a frame to go away.
    world.Step();
    EXPECT_EQ(holder.transform().childCount(), c.count) << "placing again replaces the copies";
    placer->Clear();
    world.Step();
    EXPECT_EQ(holder.transform().childCount(), 0);
}

// Hollow boxes lose their interior: 27 - 1 = 26 for three cubed and 64 - 8 = 56 for four. Wider
// spacing divides the size first, 6 / 2 = 3, giving 3 * 1 * 3 = 9. A slab one layer thick has no
// interior to drop. The negative case has two negative sides because -3 * -3 * 3 is a positive 27,
// which a check of the product alone would let through.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxPlacer,
    ::testing::Values(
        BoxCase{.name = "HollowThreeCubed", .size = {3, 3, 3}, .count = 26},
        BoxCase{.name = "HollowFourCubed", .size = {4, 4, 4}, .count = 56},
        BoxCase{.name = "FilledThreeCubed", .size = {3, 3, 3}, .fillInterior = true, .count = 27},
        // 2.5 -> 2 and 3.5 -> 4, half to even.
        BoxCase{.name = "HalvesRoundToEven", .size = {2.5f, 3.5f, 1}, .count = 8},
        BoxCase{.name = "WiderSpacing", .size = {6, 1, 6}, .spacing = {2, 1, 2}, .count = 9},
        BoxCase{.name = "FlatSlabIsAllSurface", .size = {5, 1, 5}, .count = 25},
        BoxCase{.name = "NoSpacingPlacesNothing", .size = {3, 3, 3}, .spacing = {0, 1, 1}, .count = 0},
        BoxCase{.name = "NegativeSizePlacesNothing", .size = {-3, -3, 3}, .count = 0}),
    [](const auto& test) { return std::string(test.param.name); });

// The grid has 6 / 2 = 3 by 2 by 2 points, 12 in all. Along x they lie at -2, 0 and 2 around the
// centre 1, hence -1 to 3; along y and z at -0.5 and 0.5.
TEST(BoxObjectPlacer, CentresTheGridOnTheCentreInItsOwnSpace) {
    engine::testing::World world;
    RegisterPhysicalCharacterTypes();
    SceneObject& holder = SceneObject::Create("Holder");
    // Moving the holder away from the origin makes local and world positions differ, so a mix-up
    // of the two would show.
    holder.transform().position({100, 0, 0});
    auto* placer = holder.AddComponent<BoxObjectPlacer>();
    placer->objectTemplate(&Crate());
    placer->size({6, 2, 2});
    placer->spacing({2, 1, 1});
    placer->center({1, 0, 0});
    const std::vector<Vector3> points = placer->GetPlacingPoints();
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points.front(), (Vector3{-1, -0.5f, -0.5f}));
    EXPECT_EQ(points.back(), (Vector3{3, 0.5f, 0.5f}));
    placer->UpdatePlacing();
    ASSERT_EQ(holder.transform().childCount(), 12);
    // Children are made in the order of the points. The first has local x = -1, which is 100 - 1 =
    // 99 in the world.
    EXPECT_EQ(holder.transform().GetChild(0).localPosition(), points.front());
    EXPECT_EQ(holder.transform().GetChild(0).position(), (Vector3{99, -0.5f, -0.5f}));
    EXPECT_EQ(holder.transform().GetChild(0).sceneObject().name(), "Crate(Clone)");
}

} // namespace
