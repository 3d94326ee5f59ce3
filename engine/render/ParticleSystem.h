#pragma once
#include <vector>

#include "engine/object/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };

// A particle emitter simulated headless as counts: particles are born by rate over time and
// bursts, live startLifetime seconds and die. A playing system runs `duration` seconds per cycle
// (looping or not); a non-looping one stops emitting after one cycle and stops when its last
// particle dies. Play, Stop and Clear reach child systems too unless told otherwise.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;
        int count = 1;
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
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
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

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Time into the current cycle.
    float time() const { return time_; }
    // Particles born since the last Play (emission counter).
    int emittedCount() const { return emitted_; }
    int playCount() const { return plays_; }

    // One frame: the particle system phase calls it with the frame's scaled and unscaled delta.
    void Advance(float deltaTime, float unscaledDeltaTime);
    static const std::vector<ParticleSystem*>& all() { return all_; }

    ParticleSystem();
    ~ParticleSystem() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Spawn(int count);
    void Step(float dt);

    std::vector<float> particles_;  // ages
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool awoke_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    int emitted_ = 0;
    int plays_ = 0;
    size_t nextBurst_ = 0;
    static inline std::vector<ParticleSystem*> all_;
};

}  // namespace engine
