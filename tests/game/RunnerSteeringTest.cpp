/*
 * Asks one steering object for its target twice on a straight 30-unit track, with an alteration of
 * the scene in between, and compares both answers. The fixture builds the hero, a phase object and
 * a single cube inside a group, and each parameter supplies the alteration and the second answer.
 * Both calls must go through the same steering instance, as a fresh one would have nothing
 * remembered that could be out of date.
 */
#include "game/RunnerSteering.h"

#include "levels/phases/SurferPhase.h"
#include "levels/runner/RunnerContent.h"
#include "tests/support/RunnerTestSupport.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::SceneObject;
using engine::Vector3;

namespace {

// The steering remembers where the track's pieces lie between frames; each case changes the track
// after a first look and checks that the next look sees the change.
struct ChangeCase {
    // Becomes the last part of the generated test's name, so it must be unique in the list and
    // hold only letters, digits or underscores.
    const char* name;
    std::function<void(SceneObject& phase, SceneObject& cube)> change;
    // The x the second look must give, within 1e-4; it is 0 when no active cube is left to steer
    // for.
    float expectAim;
};

class SteeringChange : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override {
        hero = HeroRig::MakeHeroOnGround();
        hero.runner->Init(&HeroRig::Track({0, 0, 0}, {0, 0, 30}));
        phase = &SceneObject::Create("Phase");
        phase->AddComponent<SurferPhase>();
        SceneObject& group = SceneObject::Create("Group", &phase->transform());
        // The cube lies at x = 1, which is the first answer in every case. It hangs under a group
        // so that a case can move it through its parent alone.
        cube = &HeroRig::Box("Cube", {1.0f, 0.25f, 5.0f}, {0.5f, 0.5f, 0.5f}, "", RunnerContent::k_CubeTag,
                             &group.transform());
    }

    float Aim() { return steering.Target(*phase->GetComponent<SurferPhase>(), *hero.runner, 0.0f); }

    // Declared first and so destroyed last, after the steering that looked at its objects.
    engine::testing::World world;
    HeroRig::Hero hero;
    SceneObject* phase = nullptr;
    SceneObject* cube = nullptr;
    AutoPlay::RunnerSteering steering;
};

TEST_P(SteeringChange, TheNextLookSeesTheTrackAsItIsNow) {
    // This look fills what the steering remembers, so it has to come before the change. A wrong
    // first answer ends the test, since the second would then prove nothing.
    ASSERT_NEAR(Aim(), 1.0f, 1e-4f);
    GetParam().change(*phase, *cube);
    EXPECT_NEAR(Aim(), GetParam().expectAim, 1e-4f);
}

// The track's side runs along x here: the runner's right on a track along +z is +x.
INSTANTIATE_TEST_SUITE_P(
    RunnerSteering, SteeringChange,
    ::testing::Values(ChangeCase{"NothingChanged", [](SceneObject&, SceneObject&) {}, 1.0f},
                      ChangeCase{"TheCubeMoved",
                                 [](SceneObject&, SceneObject& cube) {
                                     cube.transform().position({-1.5f, 0.25f, 5.0f});
                                 },
                                 -1.5f},
                      ChangeCase{"ItsGroupMoved",
                                 [](SceneObject&, SceneObject& cube) {
                                     // Only the parent moves: the cube's own local position stays
                                     // as it was, and its place in the world goes from 1.0 to 1.0
                                     // + 0.5 = 1.5.
                                     cube.transform().parent()->localPosition({0.5f, 0.0f, 0.0f});
                                 },
                                 1.5f},
                      ChangeCase{"TheCubeWasCollected",
                                 [](SceneObject&, SceneObject& cube) { cube.SetActive(false); }, 0.0f},
                      ChangeCase{"AnotherGroupCameNearer",
                                 [](SceneObject& phase, SceneObject&) {
                                     // The first cube stays active at z = 5; the new one at z = 3
                                     // comes sooner on the track and takes over the aim.
                                     SceneObject& group = SceneObject::Create("Nearer", &phase.transform());
                                     HeroRig::Box("Cube", {-0.75f, 0.25f, 3.0f}, {0.5f, 0.5f, 0.5f}, "",
                                                  RunnerContent::k_CubeTag, &group.transform());
                                 },
                                 -0.75f}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

} // namespace
