#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/visibility/IUIVisibilityController.h"

#include <optional>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Corvane {

// Fans every operation out to the controllers found on a list of scene objects, and hands out the
// events of the first one found (the group's end-hide is its first controller's). The base of popups
// and composite screens, which override the operations.
class ComposeCanvasElementVisibilityController : public engine::Behaviour, public IUIVisibilityController {
public:
    SubscriptionEvent& GetOnEndHideEvent() override;
    SubscriptionEvent& GetOnEndShowEvent() override;
    SubscriptionEvent& GetOnStartHideEvent() override;
    SubscriptionEvent& GetOnStartShowEvent() override;
    void Hide() override;
    void HideImmediately() override;
    void Show() override;
    void ShowImmediately() override;

    // The scene objects whose controllers are collected on first use; later edits are not picked up.
    std::vector<engine::Ref<engine::SceneObject>>& visibilityControllers() noexcept {
        return m_VisibilityControllers;
    }

    static void Reflect(engine::TypeBuilder<ComposeCanvasElementVisibilityController>& t);

protected:
    // The collected controllers, in list order and then component order, without this one.
    const std::vector<engine::Ref<IUIVisibilityController>>& uiVisibilityControllers();
    // Drops listed objects that carry no controller.
    void OnValidate() override;

private:
    using Getter = SubscriptionEvent& (IUIVisibilityController::*)();
    using Operation = void (IUIVisibilityController::*)();

    SubscriptionEvent& FirstControllerEvent(Getter getter, const char* eventName);
    void ForEachController(Operation operation);

    std::vector<engine::Ref<engine::SceneObject>> m_VisibilityControllers;
    std::optional<std::vector<engine::Ref<IUIVisibilityController>>> m_UIVisibilityControllers;
    // Handed out when there is no live first controller: subscribers there are never called.
    SubscriptionEvent m_DetachedEvent;
};

} // namespace Corvane
