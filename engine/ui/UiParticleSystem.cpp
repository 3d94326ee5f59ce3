/*
 * Collects the live particles of the systems at and below this object into flat quads, which carry
 * a centre, a size and a tinted colour.
 */
#include "engine/ui/UiParticleSystem.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

UiParticleSystem::UiParticleSystem() {
    raycastTarget(false);
}

std::vector<ParticleSystem*> UiParticleSystem::systems() const {
    return GetComponentsInChildren<ParticleSystem>(true);
}

int UiParticleSystem::GetQuads(std::vector<UiParticleQuad>& out) const {
    // Earlier contents are dropped, so a caller can reuse one vector between calls.
    out.clear();
    const Color tint = drawnColor();
    for (const ParticleSystem* system : systems()) {
        const Transform& t = system->transform();
        // Size follows the x scale alone, without its sign: scale 2 and a lossy x of -0.5 give 1.
        const float unit = scale * std::abs(t.lossyScale().x);
        const bool world = system->main.simulationSpace == ParticleSystemSimulationSpace::World;
        for (const Particle& p : system->particles()) {
            // World-space particles already hold their final position; others are scaled, then
            // transformed.
            const Vector3 at = world ? p.position : t.TransformPoint(p.position * scale);
            out.push_back({{at.x, at.y}, p.startSize * unit, p.startColor * tint});
        }
    }
    return static_cast<int>(out.size());
}

UiParticleSystem* UiParticleSystem::DrawerOf(const ParticleSystem& system) {
    return system.GetComponentInParent<UiParticleSystem>();
}

} // namespace engine
