/*
 * Drives two camera effects: a slow noise drift of the field of view, and an impulse shake with a
 * screen flash in answer to combat. The drift is recomputed each frame from a base value and a
 * seed taken in Start. The shake is event-driven: it subscribes to the entity events in Awake,
 * unsubscribes in OnDestroy, and its handlers call the shake and flash methods.
 */
#include "levels/gameplay/CameraEffects.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/PerlinNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "levels/characters/Character.h"
#include "rpg/entities/Entity.h"

void CameraFloatPerlin::Awake() {
    // A camera wired in content wins; otherwise the one on this object is used, if there is one.
    if (!virtualCamera)
        virtualCamera = engine::Ref<engine::VirtualCamera>(GetComponent<engine::VirtualCamera>());
}

void CameraFloatPerlin::Start() {
    // The base is read once, before Update starts to overwrite the field of view. Later changes
    // made to the camera from elsewhere are overwritten by the next Update.
    if (virtualCamera) m_BaseFoV = virtualCamera->fieldOfView();
    // A random row of the noise, so that several cameras do not drift in step.
    m_Seed = engine::Random::Range(0.0f, 100.0f);
}

void CameraFloatPerlin::Update() {
    if (!virtualCamera) return;
    // With the defaults the noise advances 0.5 x 0.5 = 0.25 units a second, one unit in four
    // seconds.
    const float noise = engine::PerlinNoise(m_Seed, engine::Time::time() * speed * frequency);
    // Noise of 0.5 gives the base itself; 0.75 with amplitude 2 gives 0.25 x 2 x 2 = 1 degree
    // above it. Starting from the base each time keeps the offsets from adding up.
    virtualCamera->fieldOfView(m_BaseFoV + (noise - 0.5f) * 2.0f * fovAmplitude);
}

void CameraFloatPerlin::Reflect(engine::TypeBuilder<CameraFloatPerlin>& t) {
    t.Base<engine::Behaviour>();
    t.Field("fovAmplitude", &CameraFloatPerlin::fovAmplitude).Private();
    t.Field("frequency", &CameraFloatPerlin::frequency).Private();
    t.Field("noiseScale", &CameraFloatPerlin::noiseScale).Private();
    t.Field("speed", &CameraFloatPerlin::speed).Private();
    t.Field("virtualCamera", &CameraFloatPerlin::virtualCamera).Private();
}

void ShakeCamController::Awake() {
    // These events belong to the Entity class, not to one entity, so the handlers hear about every
    // fighter and must do their own filtering.
    Corvane::RPG::Entity::onEntityDamageTaken.Add(this, &ShakeCamController::OnEntityDamageTaken);
    Corvane::RPG::Entity::onEntityDead.Add(this, &ShakeCamController::OnEntityDead);
}

void ShakeCamController::OnDestroy() {
    // Must mirror Awake: the events outlive this component and would otherwise call into a
    // destroyed object.
    Corvane::RPG::Entity::onEntityDamageTaken.Remove(this, &ShakeCamController::OnEntityDamageTaken);
    Corvane::RPG::Entity::onEntityDead.Remove(this, &ShakeCamController::OnEntityDead);
}

void ShakeCamController::OnEntityDamageTaken(Corvane::RPG::Entity& entity, const Corvane::RPG::IAttackable&,
                                             const Corvane::RPG::DamageReceivedEventData&) {
    const auto* character = dynamic_cast<const Character*>(&entity);
    // Entities that are not a Character, or not the player, cause neither shake nor flash.
    if (character == nullptr || !character->isPlayer) return;
    TriggerCameraShake(playerDamageShakeDuration, playerDamageShakeIntensity);
    FlashScreen(m_FlashScreenDuration);
}

void ShakeCamController::OnEntityDead(Corvane::RPG::Entity&) {
    TriggerCameraShake(enemyDamageShakeDuration, enemyDamageShakeIntensity);
}

void ShakeCamController::TriggerCameraShake(float, float intensity) {
    if (impulseSource) impulseSource->GenerateImpulse(intensity);
}

void ShakeCamController::FlashScreen(float duration) {
    if (!m_FlashScreenImage) return;
    m_FlashScreenImage->sceneObject().SetActive(true);
    const std::shared_ptr<engine::Material> material = m_FlashScreenImage->material();
    if (!material) return;
    engine::Color start = m_OriginalColor;
    // Same colour with zero alpha, so the flash fades in without a shift of hue.
    start.a = 0.0f;
    // Set before the tween is made, because the tween reads its current value through this same
    // property.
    material->SetColor(k_OutsideColorProperty, start);
    // The completion callback captures this copy instead of the controller, so it does not depend
    // on the controller still being there.
    engine::Ref<engine::Image> image = m_FlashScreenImage;
    auto tween = engine::TweenProperty<engine::Color>(
        *m_FlashScreenImage, [material] { return material->GetColor(k_OutsideColorProperty); },
        [material](const engine::Color& colour) { material->SetColor(k_OutsideColorProperty, colour); },
        m_OriginalColor, duration);
    // The second loop plays backwards: with a duration of 0.2 the edge fades in for 0.2 seconds
    // and out for 0.2.
    tween->SetLoops(2, engine::LoopType::Yoyo);
    tween->OnComplete([image] {
        if (image) image->sceneObject().SetActive(false);
    });
}

void ShakeCamController::Reflect(engine::TypeBuilder<ShakeCamController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("impulseSource", &ShakeCamController::impulseSource).Private();
    t.Field("playerDamageShakeIntensity", &ShakeCamController::playerDamageShakeIntensity).Private();
    t.Field("playerDamageShakeDuration", &ShakeCamController::playerDamageShakeDuration).Private();
    t.Field("enemyDamageShakeIntensity", &ShakeCamController::enemyDamageShakeIntensity).Private();
    t.Field("enemyDamageShakeDuration", &ShakeCamController::enemyDamageShakeDuration).Private();
    t.Field("m_FlashScreenImage", &ShakeCamController::m_FlashScreenImage).Private();
    t.Field("m_FlashScreenDuration", &ShakeCamController::m_FlashScreenDuration).Private();
    t.Field("m_OriginalColor", &ShakeCamController::m_OriginalColor).Private();
}
