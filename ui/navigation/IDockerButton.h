#pragma once
#include "core/events/EventCode.h"
#include "ui/navigation/ButtonType.h"
#include "ui/responses/ISelectionResponse.h"

class DockerTab;

namespace engine {
class Button;
} // namespace engine

// One button of the docker: its page type, the bus key it raises when it becomes the selected one, its
// page and its UI button. The controller drives its look through the selection response.
class IDockerButton : public ISelectionResponse {
public:
    virtual ::ButtonType ButtonType() const = 0;
    virtual Tessarine::Events::EventCode EventCode() const = 0;
    // None when no page of the type is loaded.
    virtual ::DockerTab* DockerTab() = 0;
    virtual engine::Button* Button() = 0;
};
