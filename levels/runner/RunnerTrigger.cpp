/*
 * Runs the responders of a touched trigger, then recolours its renderers, with one flag that turns
 * later touches into a plain false.
 */
#include "levels/runner/RunnerTrigger.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void TriggerResponder::Reflect(engine::TypeBuilder<TriggerResponder>& t) {
    t.Base<engine::Behaviour>();
}

bool RunnerTrigger::TryTrigger() {
    if (_isTriggered) return false;
    for (const engine::Ref<TriggerResponder>& responder : _responders) {
        // A reference whose object is gone gives null and is skipped, so one lost responder does
        // not keep the others from responding.
        if (TriggerResponder* live = responder.get()) live->Respond();
    }
    _isTriggered = true;
    for (const engine::Ref<engine::Renderer>& renderer : _rendereres) {
        if (engine::Renderer* live = renderer.get()) live->sharedMaterial(_trigerredMat);
    }
    return true;
}

void RunnerTrigger::Reflect(engine::TypeBuilder<RunnerTrigger>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_responders", &RunnerTrigger::_responders);
    t.Field("_rendereres", &RunnerTrigger::_rendereres);
    t.Field("_trigerredMat", &RunnerTrigger::_trigerredMat);
    t.Field("_isTriggered", &RunnerTrigger::_isTriggered);
}
