/*
 * Gathers the visibility controllers from the listed objects once, then passes each operation on
 * to all of them that are still alive. Events are not merged: the getters return those of the
 * first collected controller, or a detached event when there is none. Both paths start at
 * uiVisibilityControllers, so whichever is used first fixes the collection for good.
 */
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "ui/visibility/VisibilityMethods.h"

#include <algorithm>
#include <string>

namespace Corvane {

namespace {

// An empty or destroyed reference counts as carrying none.
bool CarriesController(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* live = object.get();
    return live != nullptr && live->GetComponent<IUIVisibilityController>() != nullptr;
}

} // namespace

const std::vector<engine::Ref<IUIVisibilityController>>&
ComposeCanvasElementVisibilityController::uiVisibilityControllers() {
    // An unset optional means not collected yet, while an empty vector means collected and nothing
    // found, so an empty result is not searched for again. With object A carrying two controllers
    // and B one, the order is A's two, then B's, and events come from A's first. An object listed
    // twice has its controllers collected twice, and they then receive each operation twice.
    if (!m_UIVisibilityControllers) {
        auto& collected = m_UIVisibilityControllers.emplace();
        std::vector<IUIVisibilityController*> found;
        for (const auto& object : m_VisibilityControllers) {
            const engine::SceneObject* live = object.get();
            if (live == nullptr) {
                continue;
            }
            // The buffer is reused between objects, so the previous object's controllers must go
            // first.
            found.clear();
            live->GetComponents(found);
            for (IUIVisibilityController* controller : found) {
                // This component may sit on a listed object. Were it collected, ForEachController
                // would call its own operation again without end.
                if (controller != static_cast<IUIVisibilityController*>(this)) {
                    collected.emplace_back(controller);
                }
            }
        }
    }
    return *m_UIVisibilityControllers;
}

SubscriptionEvent& ComposeCanvasElementVisibilityController::FirstControllerEvent(Getter getter,
                                                                                  const char* eventName) {
    const auto& controllers = uiVisibilityControllers();
    if (controllers.empty()) {
        engine::Log::Error(std::string("ComposeCanvasElementVisibilityController on \"") + name() +
                           "\" has no visibility controller to take its " + eventName +
                           " event from; the event handed out is never raised");
        return m_DetachedEvent;
    }
    // A destroyed first controller raises nothing any more; its event went with it.
    IUIVisibilityController* first = controllers.front().get();
    // Does not move on to the second controller when the first is destroyed, and logs nothing in
    // that case. The member pointer calls the virtual getter, so a controller's override is
    // respected.
    return first != nullptr ? (first->*getter)() : m_DetachedEvent;
}

void ComposeCanvasElementVisibilityController::ForEachController(Operation operation) {
    // Calls run one after another in collection order and do not wait for animations. If the first
    // controller fades for 0.5 s and another for 1 s, the group's end event comes while the second
    // is still fading.
    for (const auto& controller : uiVisibilityControllers()) {
        if (IUIVisibilityController* live = controller.get()) {
            (live->*operation)();
        }
    }
}

SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnEndHideEvent() {
    return FirstControllerEvent(&IUIVisibilityController::GetOnEndHideEvent, "end-hide");
}

SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnEndShowEvent() {
    return FirstControllerEvent(&IUIVisibilityController::GetOnEndShowEvent, "end-show");
}

SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnStartHideEvent() {
    return FirstControllerEvent(&IUIVisibilityController::GetOnStartHideEvent, "start-hide");
}

SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnStartShowEvent() {
    return FirstControllerEvent(&IUIVisibilityController::GetOnStartShowEvent, "start-show");
}

void ComposeCanvasElementVisibilityController::Hide() {
    ForEachController(&IUIVisibilityController::Hide);
}

void ComposeCanvasElementVisibilityController::HideImmediately() {
    ForEachController(&IUIVisibilityController::HideImmediately);
}

void ComposeCanvasElementVisibilityController::Show() {
    ForEachController(&IUIVisibilityController::Show);
}

void ComposeCanvasElementVisibilityController::ShowImmediately() {
    ForEachController(&IUIVisibilityController::ShowImmediately);
}

void ComposeCanvasElementVisibilityController::OnValidate() {
    // An object whose only controller is this component passes the test and stays listed; it is
    // skipped when collecting. Controllers already collected are not affected.
    std::erase_if(m_VisibilityControllers, [](const auto& object) { return !CarriesController(object); });
}

void ComposeCanvasElementVisibilityController::Reflect(
    engine::TypeBuilder<ComposeCanvasElementVisibilityController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("visibilityControllers", &ComposeCanvasElementVisibilityController::m_VisibilityControllers);
    ReflectVisibilityMethods(t);
}

} // namespace Corvane
