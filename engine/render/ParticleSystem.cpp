#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystems.h"

namespace engine {

ParticleSystem::ParticleSystem() {
    all_.push_back(this);
    EnsureRenderSystems();
}

ParticleSystem::~ParticleSystem() { std::erase(all_, this); }

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p.awoke_ = true;
        if (p.paused_) {
            p.paused_ = false;
            p.playing_ = true;
            return;
        }
        if (p.playing_) return;
        p.playing_ = true;
        p.emitting_ = true;
        p.time_ = 0.0f;
        p.rateCarry_ = 0.0f;
        p.nextBurst_ = 0;
        p.emitted_ = 0;
        ++p.plays_;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.awoke_ = true;
        p.playing_ = false;
        p.paused_ = false;
        p.emitting_ = false;
        p.time_ = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) return;
        p.playing_ = false;
        p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Spawn(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        particles_.push_back(0.0f);
        ++emitted_;
    }
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Step(float dt) {
    for (float& age : particles_) age += dt;
    std::erase_if(particles_, [this](float age) { return age >= main.startLifetime; });
    if (!playing_) return;
    if (emitting_ && emission.enabled) {
        const float before = time_;
        const float after = time_ + dt;
        rateCarry_ += emission.rateOverTime * dt;
        const int born = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= static_cast<float>(born);
        Spawn(born);
        for (; nextBurst_ < emission.bursts.size(); ++nextBurst_) {
            const Burst& b = emission.bursts[nextBurst_];
            if (b.time > after || b.time < before) break;
            Spawn(b.count);
        }
    }
    time_ += dt;
    if (time_ >= main.duration) {
        if (main.loop) {
            time_ = main.duration > 0.0f ? std::fmod(time_, main.duration) : 0.0f;
            nextBurst_ = 0;
        } else {
            time_ = main.duration;
            emitting_ = false;
            if (particles_.empty()) playing_ = false;
        }
    }
}

void ParticleSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!sceneObject().activeInHierarchy()) return;
    if (!awoke_) {
        awoke_ = true;
        if (main.playOnAwake) Play(false);
    }
    if (paused_) return;
    const float dt = (main.useUnscaledTime ? unscaledDeltaTime : deltaTime) * main.simulationSpeed;
    Step(dt);
    if (!emitting_ && playing_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p.particles_.clear();
            p.playing_ = false;
        }
        if (!p.playing_) p.Play(false);
        // Whole steps keep bursts and lifetimes exact enough without a huge loop.
        const int steps = std::max(1, static_cast<int>(std::ceil(t / 0.02f)));
        for (int i = 0; i < steps; ++i) p.Step(t / static_cast<float>(steps));
        p.Pause(false);
    });
}

}  // namespace engine
