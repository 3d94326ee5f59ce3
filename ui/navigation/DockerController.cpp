/*
 * Keeps one docker button selected and switches pages to match. Awake collects the buttons below
 * and listens for their taps, and Start selects the one whose type was selected last. A tap, a
 * manual selection and the start all pass through the SelectedDockerButton setter, which stores
 * the new state and then lets OnButtonClick update the buttons, the pages and the bus, in that
 * order.
 */
#include "ui/navigation/DockerController.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "ui/navigation/DockerTab.h"

void DockerController::Awake() {
    // Awake builds the list from nothing, and Start and the lookups by type depend on it.
    m_DockerButtons.clear();
    for (IDockerButton* dockerButton : GetComponentsInChildren<IDockerButton>()) {
        engine::Ref<IDockerButton> ref(dockerButton);
        m_DockerButtons.push_back(ref);
        if (engine::Button* button = dockerButton->Button()) {
            // The listener keeps a Ref and asks it again on each tap, so a docker button that has
            // been destroyed is skipped.
            button->onClick().AddListener(engine::Delegate<void()>::Bound(*this, [this, ref] {
                if (IDockerButton* live = ref.get()) {
                    OnSelectedButtonChanged(*live);
                }
            }));
        }
    }
}

void DockerController::Start() {
    for (const auto& dockerButton : m_DockerButtons) {
        IDockerButton* live = dockerButton.get();
        if (live != nullptr && live->ButtonType() == s_CurrentSelectedButtonType) {
            // This is a full selection with no previous button: the page shows and both bus events
            // are raised without any tap. If no button has the type, nothing is selected.
            SelectedDockerButton(live);
            return;
        }
    }
}

IDockerButton* DockerController::SelectedDockerButton() const {
    return m_SelectedDockerButton.get();
}

void DockerController::SelectedDockerButton(IDockerButton* value) {
    // Tapping the selected button again therefore replays no animation and raises no event.
    if (value == nullptr || value == m_SelectedDockerButton.get()) {
        return;
    }
    // Read before it is overwritten. The new button and type are stored before OnButtonClick, so a
    // listener that asks for the selection during the switch already gets the new one.
    IDockerButton* previous = m_SelectedDockerButton.get();
    m_SelectedDockerButton = value;
    s_CurrentSelectedButtonType = value->ButtonType();
    OnButtonClick(previous, value);
}

void DockerController::OnSelectedButtonChanged(IDockerButton& dockerButton) {
    SelectedDockerButton(&dockerButton);
}

void DockerController::OnButtonClick(IDockerButton* previousButton, IDockerButton* currentButton) {
    using Tessarine::Events::GameEventHandler;
    if (currentButton != nullptr) {
        // Going from Main to Shop runs as follows: Shop's button selects, Main's button deselects,
        // Main's page hides, Shop's page shows, then the any-tab code and Shop's own code go out.
        currentButton->Select(false);
    }
    if (previousButton != nullptr) {
        previousButton->Deselect();
        // A button may have no page loaded; its look and its bus event work all the same.
        if (DockerTab* page = previousButton->DockerTab()) {
            page->Hide();
        }
    }
    if (currentButton != nullptr) {
        if (DockerTab* page = currentButton->DockerTab()) {
            page->Show();
        }
    }
    // The bus comes last so that its listeners find the pages already told to switch.
    GameEventHandler::Invoke(m_AnyTabButtonClickedEventCode);
    if (currentButton != nullptr) {
        GameEventHandler::Invoke(currentButton->EventCode());
    }
}

IDockerButton* DockerController::GetDockerButtonOfType(ButtonType buttonType) const {
    for (const auto& dockerButton : m_DockerButtons) {
        IDockerButton* live = dockerButton.get();
        if (live != nullptr && live->ButtonType() == buttonType) {
            return live;
        }
    }
    return nullptr;
}

engine::Button* DockerController::GetButtonOfType(ButtonType buttonType) const {
    IDockerButton* dockerButton = GetDockerButtonOfType(buttonType);
    return dockerButton != nullptr ? dockerButton->Button() : nullptr;
}

void DockerController::SelectManuallyButtonOfType(ButtonType buttonType) {
    if (engine::Button* button = GetButtonOfType(buttonType)) {
        // Raising the click event, rather than calling the setter, also runs whatever else listens
        // to this button. The selection itself comes from the listener added in Awake.
        button->onClick().Invoke();
    }
}

void DockerController::Reflect(engine::TypeBuilder<DockerController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("anyTabButtonClickedEventCode", &DockerController::m_AnyTabButtonClickedEventCode).Private();
    t.StaticField("s_CurrentSelectedButtonType", &DockerController::s_CurrentSelectedButtonType);
    t.Method("SelectManuallyButtonOfType", &DockerController::SelectManuallyButtonOfType);
}
