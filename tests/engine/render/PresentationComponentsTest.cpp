/*
 * Drives camera, renderer, particle, trail and audio components in a simulated world and checks
 * the state a game would read back. The tests start with a World, add components to scene objects,
 * and move time with world.Step(frames, seconds per frame), so the results follow from step counts
 * and not from the wall clock. The camera and material tests take no steps: they read results
 * straight after the setters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweenShortcuts.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenShortcuts.h"

namespace engine {
namespace {

TEST(CameraComponent, MainCameraIsTheTaggedEnabledOne) {
    testing::World world;
    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<Camera>();
    // An enabled camera without the tag is not used as a fallback. Below, disabling the tagged
    // camera is enough to drop it again, though its tag stays.
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject& mainObj = SceneObject::Create("Main");
    mainObj.tag("MainCamera");
    auto* cam = mainObj.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraComponent, ProjectsThroughItsTransformAndTheScreen) {
    testing::World world;
    Screen::SetResolution(1000, 500);
    SceneObject& o = SceneObject::Create("Main");
    auto* cam = o.AddComponent<Camera>();
    o.transform().position({0, 0, -10});
    cam->fieldOfView(90.0f);
    // Height 5 is half of that 10, so the point sits at 0.75 of the screen height: 0.75 x 500 =
    // 375. The depth is kept in z because ScreenToWorldPoint needs it to find the way back.
    const Vector3 s = cam->WorldToScreenPoint({0, 5, 0}); // top edge at 10 units depth is 10 up
    EXPECT_NEAR(s.x, 500.0f, 1e-3f);
    EXPECT_NEAR(s.y, 375.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    const Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.y, 5.0f, 1e-3f);
    o.transform().rotation(Quaternion::Euler(0, 90, 0)); // now looking along +x
    // Ten units along +x from the camera at z = -10 is now straight ahead, so it lands in the
    // centre at depth 10.
    const Vector3 side = cam->WorldToViewportPoint({10, 0, -10});
    EXPECT_NEAR(side.x, 0.5f, 1e-4f);
    EXPECT_NEAR(side.z, 10.0f, 1e-4f);
}

TEST(RendererComponent, MaterialIsCopiedOnFirstUseAndBlocksStayApart) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Bar");
    auto* r = o.AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>("UI/Fill");
    shared->SetFloat("_Fill", 0.25f);
    r->sharedMaterial(shared);
    // The first call gives the renderer its own copy and the next returns that same one, so
    // changing it leaves the shared 0.25 alone.
    auto own = r->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(r->material(), own);
    own->SetFloat("_Fill", 0.75f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 0.25f);
    MaterialPropertyBlock block;
    block.SetFloat("_Glow", 1.0f);
    r->SetPropertyBlock(block);
    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Glow"), 1.0f);
    // The block's values stay with the renderer and are not written into its material.
    EXPECT_FALSE(own->Has("_Glow"));
}

TEST(ParticleSystemComponent, EmitsByRateAndBurstsAndDiesAfterOneCycle) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Sparks");
    auto* p = o.AddComponent<ParticleSystem>();
    p->main.playOnAwake = false;
    p->main.loop = false;
    p->main.duration = 1.0f;
    p->main.startLifetime = 0.5f;
    p->emission.rateOverTime = 10.0f;
    p->emission.bursts = {{0.0f, 5}};
    p->Play();
    world.Step(5, 0.1);
    // Half a second at 10 per second gives 5, and the burst at time 0 adds 5 more.
    EXPECT_EQ(p->emittedCount(), 5 + 5);
    EXPECT_TRUE(p->isEmitting());
    world.Step(6, 0.1); // the cycle ends at 1 s; the last particles live 0.5 s more
    EXPECT_FALSE(p->isEmitting());
    // This reaches 1.7 s, and a particle born as late as 1 s is gone by 1.5 s.
    world.Step(6, 0.1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
}

TEST(ParticleSystemComponent, StopClearAndChildren) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Confetti");
    auto* p = o.AddComponent<ParticleSystem>();
    SceneObject& child = SceneObject::Create("Bits", &o.transform());
    auto* c = child.AddComponent<ParticleSystem>();
    world.Step(3, 0.1); // play on awake
    EXPECT_TRUE(p->isPlaying());
    EXPECT_GT(c->particleCount(), 0);
    // The true reaches the children too, and the clear takes effect without a step.
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(c->particleCount(), 0);
    EXPECT_TRUE(c->isStopped());
    p->Play();
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(p->playCount(), 2);
}

TEST(TrailRendererComponent, KeepsRecentPositionsWhileEmitting) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Bullet");
    auto* trail = o.AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    for (int i = 0; i < 5; ++i) {
        o.transform().position({static_cast<float>(i), 0, 0});
        world.Step(1, 0.1);
    }
    // At the end the five positions are 0.4, 0.3, 0.2, 0.1 and 0 s old. Three are within the limit
    // and are kept oldest first, so the newest, x = 4, has index 2.
    EXPECT_EQ(trail->positionCount(), 3); // older than 0.25 s are gone
    EXPECT_FLOAT_EQ(trail->GetPosition(2).x, 4.0f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(AudioSourceComponent, PlaysOnAwakeAndFadesWithATween) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Music");
    auto* clip = &CreateAsset<AudioClip>();
    clip->name("theme");
    clip->length = 2.0f;
    auto* src = o.AddComponent<AudioSource>();
    EXPECT_FALSE(src->isPlaying()); // no clip when enabled
    src->clip = clip;
    src->loop = true;
    src->Play();
    DOFade(*src, 0.0f, 1.0f)->SetEase(Ease::Linear);
    world.Step(5, 0.1);
    // A linear fade from 1 to 0 over 1 s is half done after 5 x 0.1 s.
    EXPECT_NEAR(src->volume, 0.5f, 1e-4f);
    EXPECT_TRUE(src->isPlaying());
    AudioListener::pause(true);
    // The pause is set on the listener, not on this source, and still freezes the source's time.
    const float t = src->time();
    world.Step(2, 0.1);
    EXPECT_FLOAT_EQ(src->time(), t);
}

} // namespace
} // namespace engine
