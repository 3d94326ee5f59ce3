/*
 * Runs emitters on the CPU: each Step ages and moves the particles already alive, drops the dead
 * and then adds new ones through Spawn. Advance drives Step once per call, while Simulate drives
 * it in a loop of short steps and then pauses the system. Play, Stop and Pause set the flags and
 * cycle counters that Step reads. The random picks here all go through Roll, whose state Play
 * seeds, so the order of the draws decides the result. Instances stay registered in the shared
 * s_All list for as long as they live.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystems.h"

namespace engine {

namespace {
// The pull of a gravity modifier of 1, as the physics' default gravity.
constexpr float k_Gravity = 9.81f;
} // namespace

ParticleSystem::ParticleSystem() {
    s_All.push_back(this);
    EnsureRenderSystems();
}

ParticleSystem::~ParticleSystem() {
    // s_All holds plain pointers, so an entry left behind would dangle.
    std::erase(s_All, this);
}

template <class F> void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Seeds only on a start from standstill; resuming from a pause carries on the random
        // sequence where it was. m_Plays is read before its increment below, so the first play
        // mixes in 0 and the second 1.
        if (!p.m_Playing && !p.m_Paused) {
            // Seed 0 means a seed of its own for every play (from the instance and its play count).
            const std::uint32_t seed = p.randomSeed != 0
                                           ? p.randomSeed
                                           : static_cast<std::uint32_t>(p.GetInstanceID()) * 2654435761u +
                                                 static_cast<std::uint32_t>(p.m_Plays);
            p.m_RandomState = seed * 2654435761u + 0x9E3779B9u;
        }
        p.m_Awoke = true;
        if (p.m_Paused) {
            p.m_Paused = false;
            p.m_Playing = true;
            return;
        }
        if (p.m_Playing) return;
        p.m_Playing = true;
        p.m_Emitting = true;
        p.m_Time = 0.0f;
        p.m_RateCarry = 0.0f;
        p.m_NextBurst = 0;
        p.m_Emitted = 0;
        ++p.m_Plays;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        // Without this, a Stop made before the first Advance would be undone there by playOnAwake.
        p.m_Awoke = true;
        // Under StopEmitting the live particles carry on: Step still ages and moves them while
        // m_Playing is false, and returns before its emission part.
        p.m_Playing = false;
        p.m_Paused = false;
        p.m_Emitting = false;
        p.m_Time = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.m_Particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (!p.m_Playing) return;
        p.m_Playing = false;
        p.m_Paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.m_Particles.clear(); });
}

void ParticleSystem::Restart(bool withChildren) {
    // Stop has to come first: Play leaves a running system as it is and only resumes a paused one,
    // so neither would go back to the start of the cycle.
    Stop(withChildren, ParticleSystemStopBehavior::StopEmittingAndClear);
    Play(withChildren);
}

float ParticleSystem::Roll() {
    // xorshift32: small, fast and the system's own.
    std::uint32_t x = m_RandomState != 0 ? m_RandomState : 1u;
    // Zero would map to itself forever, hence the 1 used in its place; from a non-zero state these
    // shifts never reach zero.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    m_RandomState = x;
    // Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1) and never
    // rounds up to 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Spawn(int count, const EmitParams& params) {
    const float cycle = main.duration > 0.0f ? std::clamp(m_Time / main.duration, 0.0f, 1.0f) : 0.0f;
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    // Births beyond maxParticles are dropped, not queued, and m_Emitted doesn't count them. A
    // count of zero or less does nothing.
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < main.maxParticles; ++i) {
        Particle p;
        // Each curve value taken from the main module draws a Roll, even if the curve has no use
        // for it, while a value set in params draws none. Reordering these picks changes what a
        // fixed randomSeed produces.
        p.startLifetime =
            params.startLifetime ? *params.startLifetime : main.startLifetime.Evaluate(cycle, Roll());
        p.remainingLifetime = p.startLifetime;
        p.startSize = params.startSize ? *params.startSize : main.startSize.Evaluate(cycle, Roll());
        p.startColor = params.startColor ? *params.startColor : main.startColor;
        const Vector3 origin = world ? transform().position() : Vector3::zero();
        p.position = params.position ? *params.position : origin;
        if (params.velocity) {
            p.velocity = *params.velocity;
        } else {
            const float speed = main.startSpeed.Evaluate(cycle, Roll());
            Vector3 direction = Vector3::forward();
            if (shape.enabled) {
                // Even over the cap: the cosine of the angle off the axis is uniform.
                const float cosine = 1.0f - Roll() * (1.0f - std::cos(shape.angle * Mathf::Deg2Rad));
                // Rounding could push the difference slightly below zero, and the square root
                // would then be NaN. With an angle of 90 and a first Roll of 0.5, cosine is 0.5,
                // which is 60 degrees off the axis.
                const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
                const float turn = Roll() * 2.0f * Mathf::PI;
                direction = {sine * std::cos(turn), sine * std::sin(turn), cosine};
            }
            // Local velocities stay unrotated because WorldPosition applies the transform later;
            // world ones must take the rotation at birth.
            p.velocity = (world ? transform().rotation() * direction : direction) * speed;
        }
        if (!params.startColor && !main.startColorPalette.empty()) {
            const auto n = main.startColorPalette.size();
            // With three colours a Roll of 0.7 gives 2.1, so index 2. The min guards against the
            // float product rounding up to n.
            p.startColor = main.startColorPalette[std::min(n - 1, static_cast<std::size_t>(Roll() * n))];
        }
        m_Particles.push_back(p);
        ++m_Emitted;
    }
}

void ParticleSystem::Emit(int count) {
    Spawn(count, {});
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    Spawn(count, params);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = m_Particles;
    return particleCount();
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::World
               ? p.position
               : transform().TransformPoint(p.position);
}

void ParticleSystem::Step(float dt) {
    Vector3 gravity = Vector3::zero();
    if (main.gravityModifier != 0.0f) {
        gravity = Vector3(0.0f, -k_Gravity * main.gravityModifier, 0.0f);
        // Local particles live in the system's turned frame: the world's down as seen from there.
        if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
            gravity = Quaternion::Inverse(transform().rotation()) * gravity;
    }
    // Existing particles go first, so newborns keep their full lifetime and start position for
    // this step, and the dead free their places under maxParticles before Spawn runs.
    for (Particle& p : m_Particles) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!m_Playing) return;
    if (m_Emitting && emission.enabled) {
        const float before = m_Time;
        const float after = m_Time + dt;
        // Carries the fraction of a particle between steps: at rate 10 and dt 0.016 each step adds
        // 0.16, so the seventh reaches 1.12, one is born and 0.12 stays.
        m_RateCarry += emission.rateOverTime * dt;
        const int born = static_cast<int>(std::floor(m_RateCarry));
        m_RateCarry -= static_cast<float>(born);
        Spawn(born, {});
        // Walks the bursts in list order and stops at the first outside this step's time span, so
        // the list must be sorted by time. The index moves past a fired burst, so one lying
        // exactly on a step boundary doesn't fire twice.
        for (; m_NextBurst < emission.bursts.size(); ++m_NextBurst) {
            const Burst& b = emission.bursts[m_NextBurst];
            if (b.time > after || b.time < before) break;
            Spawn(b.count, {});
        }
    }
    m_Time += dt;
    if (m_Time >= main.duration) {
        if (main.loop) {
            // Keeps the overshoot so that cycles don't drift: with a duration of 5, a time of 5.01
            // becomes 0.01. A zero duration skips fmod, which would return NaN.
            m_Time = main.duration > 0.0f ? std::fmod(m_Time, main.duration) : 0.0f;
            m_NextBurst = 0;
        } else {
            // The time is held at the end and m_Playing stays true until the last particle dies,
            // so isPlaying outlasts isEmitting.
            m_Time = main.duration;
            m_Emitting = false;
            if (m_Particles.empty()) m_Playing = false;
        }
    }
}

void ParticleSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!sceneObject().activeInHierarchy()) return;
    // Runs on the first Advance while active. Only this system is started, not its children.
    if (!m_Awoke) {
        m_Awoke = true;
        if (main.playOnAwake) Play(false);
    }
    if (m_Paused) return;
    const float dt = (main.useUnscaledTime ? unscaledDeltaTime : deltaTime) * main.simulationSpeed;
    Step(dt);
    if (!m_Emitting && m_Playing && m_Particles.empty()) m_Playing = false;
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p.m_Particles.clear();
            p.m_Playing = false;
        }
        if (!p.m_Playing) p.Play(false);
        // Whole steps keep bursts and lifetimes exact enough without a huge loop.
        const int steps = std::max(1, static_cast<int>(std::ceil(t / 0.02f)));
        for (int i = 0; i < steps; ++i)
            p.Step(t / static_cast<float>(steps));
        p.Pause(false);
    });
}

} // namespace engine
