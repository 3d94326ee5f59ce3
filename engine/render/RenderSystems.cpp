/*
 * Hooks particle and trail simulation into the Render phase of the frame loop and render settings
 * into the engine reset.
 */
#include "engine/render/RenderSystems.h"

#include "engine/object/SceneObject.h"
#include "engine/pool/ListPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Time.h"

namespace engine {

void EnsureRenderSystems() {
    // The static's initialiser runs on the first call only, so the many callers add one frame
    // system between them.
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::Render, "Particles and trails", [] {
            // Walks a pooled copy, so changes to all() during Advance do not disturb the loop.
            auto systems = ListPool<ParticleSystem*>::ScopedCopy(ParticleSystem::all());
            for (ParticleSystem* p : *systems)
                p->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
            for (TrailRenderer* t : TrailRenderer::all())
                t->Advance(Time::deltaTime());
        });
        OnEngineReset([] { RenderSettings::Reset(); });
        return true;
    }();
    (void)installed;
}

} // namespace engine
