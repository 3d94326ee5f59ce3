#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "ui/navigation/ButtonType.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

#include <unordered_map>

namespace engine {
class GraphicRaycaster;
} // namespace engine

// One page of the docker. Hiding it also takes input off it (every raycaster below is disabled, its
// state recorded); showing it gives each recorded raycaster back the state it had.
class DockerTab : public Corvane::ComposeCanvasElementVisibilityController {
public:
    ::ButtonType ButtonType() const noexcept { return m_ButtonType; }
    void buttonType(::ButtonType type) noexcept { m_ButtonType = type; }

    void Hide() override;
    void HideImmediately() override;
    void Show() override;
    void ShowImmediately() override;

    static void Reflect(engine::TypeBuilder<DockerTab>& t);

private:
    void DisableRaycasters();
    void RestoreRaycasters();

    ::ButtonType m_ButtonType = ::ButtonType::LeaderBoard;
    std::unordered_map<engine::Ref<engine::GraphicRaycaster>, bool> m_RaycasterActiveStateDictionary;
};
