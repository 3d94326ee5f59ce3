#pragma once
#include "core/events/ParamEvent.h"
#include "engine/object/Ref.h"
#include "ui/navigation/DockerController.h"

class CustomCanvasGroupVisibility;

// The game's docker: the whole bar hides at once when a level starts playing and shows at once when
// the game is preparing or has ended; a pause leaves it as it is. Selection works as in the base.
class CustomDockerController : public DockerController {
public:
    bool IsDockerShown() const;

    void customCanvasGroupVisibility(engine::Ref<CustomCanvasGroupVisibility> visibility) {
        m_CustomCanvasGroupVisibility = std::move(visibility);
    }

    static void Reflect(engine::TypeBuilder<CustomDockerController>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Element 1 of the payload is the new game state; anything else is ignored.
    void HandleOnGameStateChanged(const Tessarine::Events::Payload& param);

    engine::Ref<CustomCanvasGroupVisibility> m_CustomCanvasGroupVisibility;
};
