#pragma once
#include "core/events/EventCode.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/navigation/ButtonType.h"
#include "ui/navigation/IDockerButton.h"

#include <vector>

namespace engine {
class Button;
} // namespace engine

// The main scene's bar of docker buttons below it. A tap selects a button: the button animates, the
// page of the button selected before hides, the new page shows, and the bus hears the any-tab code
// and then the button's own code. The selected type is kept for the whole run, so a new bar (the main
// scene loaded again) starts on the page the player left.
class DockerController : public engine::Behaviour {
public:
    // The type selected last; Main before any selection.
    static inline ButtonType s_CurrentSelectedButtonType = ButtonType::Main;

    virtual IDockerButton* SelectedDockerButton() const;
    // None, or the button selected already, changes nothing.
    virtual void SelectedDockerButton(IDockerButton* value);

    // The first docker button of the type; none when there is none.
    virtual IDockerButton* GetDockerButtonOfType(ButtonType buttonType) const;
    virtual engine::Button* GetButtonOfType(ButtonType buttonType) const;
    // Clicks the button of the type as a tap does; nothing without one.
    virtual void SelectManuallyButtonOfType(ButtonType buttonType);

    const std::vector<engine::Ref<IDockerButton>>& dockerButtons() const noexcept { return m_DockerButtons; }
    void anyTabButtonClickedEventCode(Tessarine::Events::EventCode code) {
        m_AnyTabButtonClickedEventCode = std::move(code);
    }

    static void Reflect(engine::TypeBuilder<DockerController>& t);

protected:
    void Awake() override;
    void Start() override;
    virtual void OnSelectedButtonChanged(IDockerButton& dockerButton);
    virtual void OnButtonClick(IDockerButton* previousButton, IDockerButton* currentButton);

private:
    Tessarine::Events::EventCode m_AnyTabButtonClickedEventCode;
    engine::Ref<IDockerButton> m_SelectedDockerButton;
    std::vector<engine::Ref<IDockerButton>> m_DockerButtons;
};
