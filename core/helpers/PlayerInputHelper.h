#pragma once

// Whether the player's fingers are on the interface.
class PlayerInputHelper {
public:
    PlayerInputHelper() = delete;

    // True when the finger of any current touch is over an interface element of the current event
    // system (false without one).
    static bool IsPressedGUIElement();
};
