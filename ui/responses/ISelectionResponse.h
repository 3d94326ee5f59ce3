#pragma once

// Feedback of a cell or button when it is selected or deselected. isForceSelect is true when code,
// not the player, made the selection; implementations may skip their feedback then.
class ISelectionResponse {
public:
    virtual ~ISelectionResponse() = default;
    virtual void Select(bool isForceSelect) = 0;
    virtual void Deselect() = 0;
};
