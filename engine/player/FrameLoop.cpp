/*
 * Runs the phases of one frame in a fixed order. A flag is raised for the length of the frame, so
 * that other code can ask whether one is under way.
 */
#include "engine/player/FrameLoop.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectStore.h"
#include "engine/object/RoutineScheduler.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/SceneRegistry.h"
#include "engine/runtime/Time.h"

namespace engine::detail {
namespace {
bool g_InFrame = false;
}

void FrameLoop::RunFrame(double unscaledDelta) {
    g_InFrame = true;
    TimeControl::BeginFrame(unscaledDelta);
    FrameSystems::Run(FramePhase::EarlyFrame);
    LifecycleAccess::RunPendingStarts();
    // TimeControl decides how many steps this frame gets; each one is closed before the next is
    // asked for.
    while (TimeControl::BeginFixedStep()) {
        LifecycleAccess::RunFixedUpdate();
        RoutineScheduler::RunFixedStep();
        FrameSystems::Run(FramePhase::PhysicsStep);
        TimeControl::EndFixedStep();
    }
    FrameSystems::Run(FramePhase::Input);
    LifecycleAccess::RunUpdate();
    RoutineScheduler::RunFramePhase();
    FrameSystems::Run(FramePhase::Tween);
    LifecycleAccess::RunLateUpdate();
    FrameSystems::Run(FramePhase::Render);
    RoutineScheduler::RunEndOfFrame();
    LifecycleAccess::RunDueDestroys();
    ObjectStore::FlushGraveyard();
    SceneRegistry::ApplyPendingChanges();
    FrameSystems::Run(FramePhase::FrameEnd);
    // Flushed again, so that objects ended by the scene changes or the FrameEnd systems do not
    // wait for the next frame.
    ObjectStore::FlushGraveyard();
    g_InFrame = false;
}

bool FrameLoop::inFrame() noexcept {
    return g_InFrame;
}

} // namespace engine::detail
