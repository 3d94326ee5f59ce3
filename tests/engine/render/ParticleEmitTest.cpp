/*
 * Checks particles emitted by hand: where their starting values come from, how they move, age and
 * die, and what Restart and the random seed do to them. A shared fixture makes one quiet particle
 * system, each test changes a few settings and calls Emit, and the world is stepped where time
 * matters. Steps are 0.1 seconds long, so expected ages and distances can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Random.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// A stopped system that emits only when told, with known main-module values.
class ParticleEmit : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& o = SceneObject::Create("Spiral");
        // Away from the origin on purpose: a position in the system's space and one in the world
        // differ by 10 along x, so mixing them up shows.
        o.transform().position({10, 0, 0});
        ps = o.AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startLifetime = 2.0f;
        ps->main.startSize = 0.5f;
        ps->main.startSpeed = 0.0f;
        ps->main.startColor = Color::red();
        // With automatic emission off and no play on awake, the particle counts come from the Emit
        // calls alone.
        ps->emission.enabled = false;
    }
    testing::World world;
    ParticleSystem* ps = nullptr;
};

// params is what the caller asks for; the other fields are what the particle must end up with,
// whether given or taken from the main module.
struct EmitCase {
    const char* name;
    EmitParams params;
    Vector3 position;
    float size;
    float lifetime;
    Color color;
};

// Adds the parameter to the existing fixture, so these cases and the plain tests start from the
// same system.
class ParticleEmitRecord : public ParticleEmit, public ::testing::WithParamInterface<EmitCase> {};

TEST_P(ParticleEmitRecord, TakesGivenValuesAndTheMainModuleForTheRest) {
    const EmitCase& c = GetParam();
    ps->Emit(c.params, 1);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles().front();
    // The position is in the system's own space: with nothing given it is zero, not (10, 0, 0).
    EXPECT_EQ(p.position, c.position);
    EXPECT_FLOAT_EQ(p.startSize, c.size);
    EXPECT_FLOAT_EQ(p.startLifetime, c.lifetime);
    // A new particle has its whole life left, so both lifetimes are equal before the first step.
    EXPECT_FLOAT_EQ(p.remainingLifetime, c.lifetime);
    EXPECT_EQ(p.startColor, c.color);
}

// An empty argument leaves that field unset, which tells Emit to take the main module's value.
EmitParams With(std::optional<Vector3> at, std::optional<float> size, std::optional<float> life,
                std::optional<Color> color) {
    EmitParams e;
    e.position = at;
    e.startSize = size;
    e.startLifetime = life;
    e.startColor = color;
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleEmitRecord,
    ::testing::Values(
        EmitCase{"NothingGiven", {}, Vector3::zero(), 0.5f, 2.0f, Color::red()},
        EmitCase{"Everything",
                 With(Vector3{1, 0, 2}, 3.0f, 0.25f, Color::blue()),
                 {1, 0, 2},
                 3.0f,
                 0.25f,
                 Color::blue()},
        EmitCase{"OnlyPosition", With(Vector3{0, 0, -1}, {}, {}, {}), {0, 0, -1}, 0.5f, 2.0f, Color::red()},
        EmitCase{"OnlySizeAndLife", With({}, 1.5f, 4.0f, {}), Vector3::zero(), 1.5f, 4.0f, Color::red()}),
    [](const ::testing::TestParamInfo<EmitCase>& test) { return std::string(test.param.name); });

TEST_F(ParticleEmit, ACircleOfEmitsKeepsItsPositionsAndDiesAfterItsLifetime) {
    // Ten particles at 36 degree steps on a circle of radius 1 in the system's space.
    for (int i = 0; i < 10; ++i) {
        const float a = 36.0f * static_cast<float>(i) * Mathf::Deg2Rad;
        EmitParams e;
        e.position = Vector3{std::cos(a), 0, std::sin(a)};
        e.startSize = 1.0f;
        e.startLifetime = 1.0f;
        ps->Emit(e, 1);
    }
    ASSERT_EQ(ps->particleCount(), 10);
    EXPECT_EQ(ps->particles()[0].position, (Vector3{1, 0, 0}));
    // Local (1, 0, 0) plus the system's place at (10, 0, 0).
    EXPECT_LT(Vector3::Distance(ps->WorldPosition(ps->particles()[0]), {11, 0, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(ps->particles()[1].position, {0.809017f, 0, 0.587785f}), 1e-5f);
    // Emitted while stopped, they still live out their lives.
    world.Step(5, 0.1);
    EXPECT_EQ(ps->particleCount(), 10);
    // Five steps of 0.1 take 0.5 from a life of 1.
    EXPECT_NEAR(ps->particles()[0].remainingLifetime, 0.5f, 1e-5f);
    // Eleven steps in all, 1.1 seconds. One step past the lifetime keeps the check clear of
    // rounding at exactly 1.0.
    world.Step(6, 0.1);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleEmit, RestartClearsAndPlaysFromTheStart) {
    // Emission is on here, so the zero counts below also show that Restart itself emits nothing
    // before the next step.
    ps->emission.enabled = true;
    ps->Play();
    ps->Emit(3);
    world.Step(3, 0.1);
    // Makes sure the clock has moved, or the check for 0 after Restart would prove nothing.
    ASSERT_GT(ps->time(), 0.0f);
    ps->Restart();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    EXPECT_EQ(ps->emittedCount(), 0);
}

TEST_F(ParticleEmit, StartLifetimeUpperConstantAndRandomPicksStayInsideTheRange) {
    ps->main.startLifetime = MinMaxCurve(1.0f, 3.0f);
    // The upper end of the range is 3, so this also fixes the default duration at 5.
    EXPECT_FLOAT_EQ(ps->main.duration + ps->main.startLifetime.constantMax, 8.0f);
    Random::Script({0.5f}); // particles must not draw from the game's generator
    ps->Play();
    ps->Emit(50);
    for (const Particle& p : ps->particles()) {
        EXPECT_GE(p.startLifetime, 1.0f);
        EXPECT_LE(p.startLifetime, 3.0f);
    }
    // The scripted roll is still unused after 50 particles, so none of them drew from Random.
    EXPECT_EQ(Random::scriptedRollsLeft(), 1u);
    // Staying inside the range could also mean one constant value; two different picks rule that
    // out.
    EXPECT_NE(ps->particles()[0].startLifetime, ps->particles()[1].startLifetime);
}

TEST_F(ParticleEmit, AFixedSeedRepeatsItsPicksAndSeedZeroVariesThem) {
    ps->main.startSize = MinMaxCurve(0.0f, 1.0f);
    // Restart clears the old particles and begins the random picks again, so each call returns the
    // sizes of three fresh particles.
    const auto firstSizes = [&] {
        ps->Restart();
        ps->Emit(3);
        std::vector<float> sizes;
        for (const Particle& p : ps->particles())
            sizes.push_back(p.startSize);
        return sizes;
    };
    ps->randomSeed = 42;
    EXPECT_EQ(firstSizes(), firstSizes());
    ps->randomSeed = 0;
    // With seed 0 each Restart has to lead to different picks.
    EXPECT_NE(firstSizes(), firstSizes());
}

TEST_F(ParticleEmit, ParticlesMoveByTheirVelocityInWorldSpace) {
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.startSpeed = 2.0f;
    ps->Emit(1);
    // In world space the particle starts at the system's own position, not at zero as in the local
    // cases above.
    EXPECT_EQ(ps->particles()[0].position, (Vector3{10, 0, 0}));
    world.Step(5, 0.1);
    // A speed of 2 for 0.5 seconds moves it 1 along z, the system's forward axis.
    EXPECT_LT(Vector3::Distance(ps->particles()[0].position, {10, 0, 1}), 1e-5f);
    ps->transform().position({0, 0, 0}); // world particles stay where they were
    EXPECT_LT(Vector3::Distance(ps->WorldPosition(ps->particles()[0]), {10, 0, 1}), 1e-5f);
}

// Confetti: a cone of directions around the system's forward axis, colours from a palette.
TEST_F(ParticleEmit, AConeSpreadsDirectionsWithinItsAngleAndAPaletteGivesItsColours) {
    ps->main.startSpeed = 2.0f;
    ps->shape.enabled = true;
    ps->shape.angle = 30.0f;
    const std::vector<Color> palette = {Color::red(), Color::green(), Color::blue()};
    ps->main.startColorPalette = palette;
    // A fixed seed gives the same 300 particles in each run, so the limits on spread and counts
    // below cannot fail by chance.
    ps->randomSeed = 5;
    ps->Restart();
    ps->Emit(300);
    float widest = 0.0f;
    std::vector<int> seen(palette.size(), 0);
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
        const float off = Vector3::Angle(p.velocity, Vector3::forward());
        // The angle is measured from the axis to the edge, so the full cone is 60 degrees wide.
        // The margin allows for rounding.
        EXPECT_LE(off, 30.0f + 1e-3f);
        widest = std::max(widest, off);
        const auto at = std::find(palette.begin(), palette.end(), p.startColor);
        // This has to stop the test: the position found is used as an index into seen, and end()
        // would be one past its last element.
        ASSERT_NE(at, palette.end());
        ++seen[static_cast<std::size_t>(at - palette.begin())];
    }
    EXPECT_GT(widest, 25.0f) << "the directions fill the cone";
    // An even split of 300 over three colours is 100 each; 50 leaves room for an uneven draw but
    // catches a colour that is hardly picked.
    for (int count : seen)
        EXPECT_GT(count, 50);
    // Without the cone and the palette every particle leaves along the axis in startColor.
    ps->shape.enabled = false;
    ps->main.startColorPalette.clear();
    ps->Restart();
    ps->Emit(3);
    for (const Particle& p : ps->particles()) {
        EXPECT_EQ(p.velocity, (Vector3{0, 0, 2}));
        EXPECT_EQ(p.startColor, Color::red());
    }
}

// A system turned to shoot upwards: its local particles still fall towards the world's down.
TEST_F(ParticleEmit, GravityPullsParticlesTowardsTheWorldsDownInEitherSpace) {
    ps->transform().rotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f)); // forward is up
    ps->main.startSpeed = 0.0f;
    ps->main.gravityModifier = 2.0f;
    for (const auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        ps->main.simulationSpace = space;
        // Clears the particle of the previous space, so particles()[0] is the one emitted next.
        ps->Restart();
        ps->Emit(1);
        // Ten steps make one second, well within the lifetime of 2, so the particle is still there
        // to be measured.
        world.Step(10, 0.1);
        const Vector3 fell = ps->WorldPosition(ps->particles()[0]) - Vector3{10, 0, 0};
        // Ten steps of v += g dt, then x += v dt: 9.81 * 2 * 0.1^2 * (1 + ... + 10).
        EXPECT_NEAR(fell.y, -9.81f * 2.0f * 0.01f * 55.0f, 1e-3f);
        // The system is turned by 90 degrees, so gravity applied in local axes without turning it
        // back would show up as a sideways drift here.
        EXPECT_NEAR(fell.x, 0.0f, 1e-4f);
        EXPECT_NEAR(fell.z, 0.0f, 1e-4f);
    }
}

TEST_F(ParticleEmit, EmitStopsAtMaxParticles) {
    ps->main.maxParticles = 4;
    // The request is cut to the free room and does not fail: 10 are asked for and 4 are made.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
    std::vector<Particle> copy;
    // Fills the caller's vector and returns the number written.
    EXPECT_EQ(ps->GetParticles(copy), 4);
    EXPECT_EQ(copy.size(), 4u);
}

} // namespace
} // namespace engine
