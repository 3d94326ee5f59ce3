/*
 * Shows and hides the whole docker bar as the game changes state, on top of the tab selection it
 * inherits. Awake subscribes to the state event on the bus, the payload of each event decides
 * between show, hide and no change, and OnDestroy unsubscribes.
 */
#include "ui/navigation/CustomDockerController.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "levels/StateGameController.h"
#include "levels/StateGameControllerEventCode.h"
#include "ui/visibility/CustomCanvasGroupVisibility.h"

using Tessarine::Events::GameEventHandler;

void CustomDockerController::Awake() {
    DockerController::Awake();
    GameEventHandler::AddActionEvent(StateGameControllerEventCode::OnGameStateChanged, this,
                                     &CustomDockerController::HandleOnGameStateChanged);
}

void CustomDockerController::OnDestroy() {
    // Names the same code, object and method as Awake, so that the subscription does not outlive
    // this object.
    GameEventHandler::RemoveActionEvent(StateGameControllerEventCode::OnGameStateChanged, this,
                                        &CustomDockerController::HandleOnGameStateChanged);
}

bool CustomDockerController::IsDockerShown() const {
    // Without a bar the docker counts as not shown.
    const CustomCanvasGroupVisibility* bar = m_CustomCanvasGroupVisibility.get();
    return bar != nullptr && bar->IsShown();
}

void CustomDockerController::HandleOnGameStateChanged(const Tessarine::Events::Payload& param) {
    using State = Corvane::StateGameController::State;
    // The size is tested first, so a short payload is never indexed.
    if (param.size() < 2 || !param[1].Is<State>()) {
        return;
    }
    CustomCanvasGroupVisibility& bar = *m_CustomCanvasGroupVisibility;
    // A run through Prepare, Playing and GameEnded shows the bar, hides it and shows it again.
    switch (param[1].Get<State>()) {
    case State::Prepare:
    case State::GameEnded:
        bar.ShowImmediately();
        break;
    case State::Playing:
        bar.HideImmediately();
        break;
    default:
        break;
    }
}

void CustomDockerController::Reflect(engine::TypeBuilder<CustomDockerController>& t) {
    t.Base<DockerController>();
    t.Field("m_CustomCanvasGroupVisibility", &CustomDockerController::m_CustomCanvasGroupVisibility)
        .Private();
}
