#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
class ImpulseSource;
class VirtualCamera;
} // namespace engine
namespace Corvane::RPG {
class Entity;
class IAttackable;
struct DamageReceivedEventData;
} // namespace Corvane::RPG

// Lets its virtual camera's field of view drift around the value it had at the first frame:
// base + (Perlin(seed, time x speed x frequency) - 0.5) x 2 x fovAmplitude, in scaled game time.
class CameraFloatPerlin : public engine::Behaviour {
public:
    float baseFoV() const noexcept { return m_BaseFoV; }
    float seed() const noexcept { return m_Seed; }

    static void Reflect(engine::TypeBuilder<CameraFloatPerlin>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float fovAmplitude = 2.0f;
    float frequency = 0.5f;
    float noiseScale = 1.0f; // kept for content; not read
    float speed = 0.5f;
    float m_BaseFoV = 0.0f; // run time
    float m_Seed = 0.0f;    // run time
    engine::Ref<engine::VirtualCamera> virtualCamera;
};

// Shakes the camera (an impulse) when the hero takes damage, with a flash of the screen edge, and on
// every death.
class ShakeCamController : public engine::Behaviour {
public:
    static constexpr const char* k_OutsideColorProperty = "_OutsideColor";

    void TriggerCameraShake(float duration, float intensity);
    // Shows the flash image and runs its edge colour from transparent to the colour and back, twice
    // the duration in all; the image is hidden at the end.
    void FlashScreen(float duration);

    static void Reflect(engine::TypeBuilder<ShakeCamController>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEntityDamageTaken(Corvane::RPG::Entity& entity, const Corvane::RPG::IAttackable& source,
                             const Corvane::RPG::DamageReceivedEventData& data);
    void OnEntityDead(Corvane::RPG::Entity& entity);

    engine::Ref<engine::ImpulseSource> impulseSource;
    float playerDamageShakeIntensity = 0.5f;
    float playerDamageShakeDuration = 3.0f; // kept for content; not read
    float enemyDamageShakeIntensity = 0.5f;
    float enemyDamageShakeDuration = 3.0f; // kept for content; not read
    engine::Ref<engine::Image> m_FlashScreenImage;
    float m_FlashScreenDuration = 0.2f;
    engine::Color m_OriginalColor = engine::Color::white();
};
