/*
 * Hooks the current tween manager into the frame loop and the engine reset from one static
 * initialiser, which runs on the first call only.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void EnsureTweenSystem() {
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::Tween, "Tweens", [] {
            TweenManager::Current().Update(Time::deltaTime(), Time::unscaledDeltaTime());
        });
        OnEngineReset([] {
            TweenManager::Current().Clear();
            // The defaults are static members, so they are put back by name.
            TweenManager::defaultEase = Ease::OutQuad;
            TweenManager::defaultOvershoot = k_DefaultOvershoot;
            TweenManager::defaultAutoKill = true;
        });
        return true;
    }();
    (void)installed;
}

} // namespace engine
