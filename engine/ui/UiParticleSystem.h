#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

// One particle as a canvas draws it: its centre in the canvas's world space (screen pixels for a
// screen-space canvas), its size there and its colour.
struct UiParticleQuad {
    Vector2 center;
    float size = 0.0f;
    Color color = Color::white();
};

// Draws the particle systems of its object and its children inside a canvas (confetti over a
// screen) at its place among the canvas's graphics, instead of in the world. Particle positions
// and sizes are multiplied by `scale` (canvas units per particle unit) in the system's space;
// colours by the graphic's drawn colour. It takes no pointer hits unless made a raycast target.
class UiParticleSystem : public Graphic {
public:
    static void Reflect(TypeBuilder<UiParticleSystem>& t);
    UiParticleSystem();

    float scale = 1.0f;
    // The live particles of every system it draws, system by system in hierarchy order.
    int GetQuads(std::vector<UiParticleQuad>& out) const;
    // The systems it draws (those on its object and below, inactive ones included).
    std::vector<ParticleSystem*> systems() const;
    // The UI drawer of a particle system, or nullptr when the world draws it.
    static UiParticleSystem* DrawerOf(const ParticleSystem& system);
};

} // namespace engine
