#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

class SoundID;

namespace Corvane::RPG {

class Entity;

// The feedback of a hit shared by melee swings and projectiles.
struct AttackEffects {
    AttackEffects() = delete;

    // Takes an instance of the template from its pool (made on first use: no collection check, 10
    // reserved, at most 10000 kept), places and plays it, and hands it back after its main duration.
    // Nothing without a template.
    static void PlayPooledParticle(const engine::Ref<engine::ParticleSystem>& particlePrefab,
                                   const engine::Vector3& position, const engine::Quaternion& rotation);
    // The target's position raised by the height of its visual centre.
    static engine::Vector3 VisualCenterOf(const Entity& target);
    // At volume 1; nothing for an unset sound or without a sound manager.
    static void PlaySound(const SoundID& sound);
};

} // namespace Corvane::RPG
