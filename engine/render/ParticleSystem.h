#pragma once
#include "engine/base/Enum.h"
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/MinMaxCurve.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
ZR_ENUM(ParticleSystemStopBehavior, "engine::ParticleSystemStopBehavior", StopEmittingAndClear, StopEmitting)
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
ZR_ENUM(ParticleSystemScalingMode, "engine::ParticleSystemScalingMode", Hierarchy, Local, Shape)
// Where particles live once born: in the system's own space (they move with it) or in the world.
enum class ParticleSystemSimulationSpace { Local, World };
ZR_ENUM(ParticleSystemSimulationSpace, "engine::ParticleSystemSimulationSpace", Local, World)

// One live particle, as a window backend draws it: position and velocity in the system's
// simulation space, its size and colour, and its life.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

// What Emit(params, count) overrides; every value left unset comes from the main module.
struct EmitParams {
    std::optional<Vector3> position;
    std::optional<Vector3> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
};

// A particle emitter: particles are born by rate over time, bursts and Emit, each with its start
// lifetime, size, speed (along the system's forward axis) and colour picked from the main module,
// move by their velocity and die when their life runs out. A playing system runs `duration` seconds
// per cycle (looping or not); a non-looping one stops emitting after one cycle and stops when its
// last particle dies. Play, Stop, Clear and Restart reach child systems too unless told otherwise.
// Random picks (two constants or two curves) use the system's own generator, seeded by randomSeed,
// so particles never change the game's random draws.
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
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        Color startColor = Color::white();
        // When not empty, each particle takes one of these at random instead of startColor.
        std::vector<Color> startColorPalette;
        // Pulls the particles towards the world's down by this many times 9.81 units per second squared.
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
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

    // Which way particles leave: off, all along the system's forward axis; on, each in a random
    // direction within `angle` degrees of it (evenly over the cone's cap).
    struct ShapeModule {
        bool enabled = false;
        float angle = 25.0f;
        static void Reflect(TypeBuilder<ShapeModule>& t);
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Emits `count` particles with the given values (the rest from the main module), also while
    // stopped; positions are in the simulation space.
    void Emit(const EmitParams& params, int count);
    // Stops, clears and plays again from the start of the cycle.
    void Restart(bool withChildren = true);
    // Advances by t seconds (as if that much time passed while playing).
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return m_Playing; }
    bool isPaused() const { return m_Paused; }
    bool isStopped() const { return !m_Playing && !m_Paused && m_Particles.empty(); }
    bool isEmitting() const { return m_Playing && m_Emitting; }
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Copies the live particles into `out` and returns their count.
    int GetParticles(std::vector<Particle>& out) const;
    // A particle's position in the world (simulation space applied).
    Vector3 WorldPosition(const Particle& p) const;
    // Seed of the system's own generator, taken at each Play from the start; 0 gives every play a
    // seed of its own.
    std::uint32_t randomSeed = 0;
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
    template <class F> void ForSelfAndChildren(bool withChildren, F&& f);
    void Spawn(int count, const EmitParams& params);
    void Step(float dt);
    float Roll();

    std::vector<Particle> m_Particles;
    std::uint32_t m_RandomState = 1;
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

} // namespace engine
