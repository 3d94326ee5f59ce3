#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Makes the active camera shake: each impulse moves the camera by noise whose size starts at the
// impulse's force times `amplitude` (world units) and falls by exp(-decay x seconds); it ends after
// `duration` seconds. Impulses add up.
class ImpulseSource : public Behaviour {
public:
    float amplitude() const noexcept { return m_Amplitude; }
    void amplitude(float value) noexcept { m_Amplitude = value; }
    float decay() const noexcept { return m_Decay; }
    void decay(float value) noexcept { m_Decay = value; }
    float duration() const noexcept { return m_Duration; }
    void duration(float value) noexcept { m_Duration = value; }
    float frequency() const noexcept { return m_Frequency; }
    void frequency(float value) noexcept { m_Frequency = value; }

    void GenerateImpulse(float force = 1.0f);
    void GenerateImpulseWithForce(float force) { GenerateImpulse(force); }

    static void Reflect(TypeBuilder<ImpulseSource>& t);

private:
    float m_Amplitude = 0.5f;
    float m_Decay = 4.0f;
    float m_Duration = 1.0f;
    float m_Frequency = 12.0f;
};

// The running impulses of the engine.
class CameraImpulses {
public:
    static void Add(float intensity, float decay, float duration, float frequency);
    // Sum of the running impulses' offsets now; ends expired ones.
    static Vector3 Offset(float time);
    static int activeCount();
    static void Clear();
};

// Installs the camera system (after LateUpdate, before other rendering work) once per process.
void EnsureCameraSystem();

} // namespace engine
