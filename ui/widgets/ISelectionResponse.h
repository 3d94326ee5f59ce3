#pragma once

// Answers a cell's or button's selection. A forced select is made by code, not by the player, so an
// implementation may skip feedback such as haptics then.
class ISelectionResponse {
public:
    virtual void Select(bool isForceSelect) = 0;
    virtual void Deselect() = 0;

protected:
    ISelectionResponse() = default;
    ISelectionResponse(const ISelectionResponse&) = default;
    ISelectionResponse& operator=(const ISelectionResponse&) = default;
    virtual ~ISelectionResponse() = default;
};
