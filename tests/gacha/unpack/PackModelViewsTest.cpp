/*
 * Checks two pack effects by stepping the test world: an emitter that lays particles on circles,
 * and a landing that grows and darkens a shadow. The spiral tests share a helper that builds the
 * emitter and stores its particle system, so Spiral() must run before particles is read. Step
 * lengths fall on either side of each delay or duration, so a changed timing fails.
 */
#include "tests/gacha/unpack/UnpackTestSupport.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace unpack_test;

namespace {

class PackModelViews : public UnpackFixture {
protected:
    SpiralShapeParticleEmitter& Spiral() {
        engine::SceneObject& object = engine::SceneObject::Create("Spiral");
        auto* dots = object.AddComponent<engine::ParticleSystem>();
        // With no start speed, no play on awake and emission off, the particles counted come from
        // the emitter's clusters and stay where they were placed.
        dots->main.startSpeed = 0.0f;
        dots->main.playOnAwake = false;
        dots->emission.enabled = false;
        particles = dots;
        auto* spiral = object.AddComponent<SpiralShapeParticleEmitter>();
        spiral->spiralDotParticle(engine::Ref<engine::ParticleSystem>(dots));
        // Each cluster gives delay, radius, count, size and lifetime. The 3 second lifetime
        // outlasts the steps, so the counts add up: 10, then 14.
        spiral->particleClusters() = {{0.0f, 2.0f, 10, 0.5f, 3.0f}, {0.5f, 1.0f, 4, 1.0f, 3.0f}};
        return *spiral;
    }
    engine::ParticleSystem* particles = nullptr;
};

TEST_F(PackModelViews, TheSpiralLaysParticlesOnCirclesClusterByCluster) {
    SpiralShapeParticleEmitter& spiral = Spiral();
    spiral.PlayFX();
    ASSERT_EQ(particles->particles().size(), 10u) << "a cluster without delay emits at once";
    for (size_t i = 0; i < 10; ++i) {
        // Ten dots share the circle, 360 / 10 = 36 degrees apart. Dot 1 lies near x 1.618, z 1.176
        // at radius 2.
        const float theta = 36.0f * static_cast<float>(i) * engine::Mathf::Deg2Rad;
        const engine::Particle& dot = particles->particles()[i];
        EXPECT_NEAR(dot.position.x, 2.0f * std::cos(theta), 1e-4f) << i;
        EXPECT_NEAR(dot.position.y, 0.0f, 1e-4f) << i;
        EXPECT_NEAR(dot.position.z, 2.0f * std::sin(theta), 1e-4f) << i;
        EXPECT_FLOAT_EQ(dot.startSize, 0.5f);
        EXPECT_FLOAT_EQ(dot.startLifetime, 3.0f);
    }
    world.StepSeconds(0.4f);
    EXPECT_EQ(particles->particles().size(), 10u);
    world.StepSeconds(0.2f);
    EXPECT_EQ(particles->particles().size(), 14u);
}

TEST_F(PackModelViews, PlayingTheSpiralAgainStartsOver) {
    SpiralShapeParticleEmitter& spiral = Spiral();
    spiral.PlayFX();
    world.StepSeconds(0.3f);
    spiral.PlayFX();
    EXPECT_EQ(particles->particles().size(), 10u) << "restarted: the first cluster again";
    // Now 0.7 s after the first play: a second cluster left pending from it would have fired at
    // 0.5 s and made 14.
    world.StepSeconds(0.4f);
    EXPECT_EQ(particles->particles().size(), 10u) << "the second cluster waits its delay from the restart";
    world.StepSeconds(0.2f);
    EXPECT_EQ(particles->particles().size(), 14u);
}

TEST_F(PackModelViews, TheLandingGrowsAndDarkensTheShadowOverHalfASecond) {
    engine::SceneObject& shadow = engine::SceneObject::Create("Shadow");
    auto* renderer = shadow.AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial(std::make_shared<engine::Material>("Standard"));
    engine::SceneObject& object = engine::SceneObject::Create("Land");
    auto* landing = object.AddComponent<BagDropOnGroundFX>();
    landing->bagShadowTransform(engine::Ref<engine::Transform>(&shadow.transform()));
    landing->shadowScales(0.5f, 1.5f);
    landing->PlayAnim();
    EXPECT_EQ(shadow.transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(renderer->material()->GetColor("_Color").a, 0.2f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Drop"});
    // Halfway the alpha need only lie strictly between its ends, so the easing curve is left open.
    world.StepSeconds(0.25f);
    EXPECT_GT(renderer->material()->GetColor("_Color").a, 0.2f);
    EXPECT_LT(renderer->material()->GetColor("_Color").a, 0.7f);
    world.StepSeconds(0.3f);
    EXPECT_NEAR(shadow.transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(renderer->material()->GetColor("_Color").a, 0.7f, 1e-4f);
}

} // namespace
