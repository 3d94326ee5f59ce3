#pragma once
#include "engine/base/Enum.h"
#include <vector>

#include "engine/object/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
ZR_ENUM(ParticleSystemStopBehavior, "engine::ParticleSystemStopBehavior", StopEmittingAndClear, StopEmitting)
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
ZR_ENUM(ParticleSystemScalingMode, "engine::ParticleSystemScalingMode", Hierarchy, Local, Shape)

// A particle emitter simulated headless as counts: particles are born by rate over time and
// bursts, live startLifetime seconds and die. A playing system runs `duration` seconds per cycle
// (looping or not); a non-looping one stops emitting after one cycle and stops when its last
// particle dies. Play, Stop and Clear reach child systems too unless told otherwise.
class ParticleSystem : public Component {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& t);
    struct Burst {
        float time = 0.0f;
        int count = 1;
        static void Reflect(TypeBuilder<Burst>& t);
    };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
        ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
        static void Reflect(TypeBuilder<MainModule>& t);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
        static void Reflect(TypeBuilder<EmissionModule>& t);
    };

    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Advances by t seconds (as if that much time passed while playing).
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return m_Playing; }
    bool isPaused() const { return m_Paused; }
    bool isStopped() const { return !m_Playing && !m_Paused && m_Particles.empty(); }
    bool isEmitting() const { return m_Playing && m_Emitting; }
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    // Time into the current cycle.
    float time() const { return m_Time; }
    // Particles born since the last Play (emission counter).
    int emittedCount() const { return m_Emitted; }
    int playCount() const { return m_Plays; }

    // One frame: the particle system phase calls it with the frame's scaled and unscaled delta.
    void Advance(float deltaTime, float unscaledDeltaTime);
    static const std::vector<ParticleSystem*>& all() { return s_All; }

    ParticleSystem();
    ~ParticleSystem() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Spawn(int count);
    void Step(float dt);

    std::vector<float> m_Particles;  // ages
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_Emitting = false;
    bool m_Awoke = false;
    float m_Time = 0.0f;
    float m_RateCarry = 0.0f;
    int m_Emitted = 0;
    int m_Plays = 0;
    size_t m_NextBurst = 0;
    static inline std::vector<ParticleSystem*> s_All;
};

}  // namespace engine
