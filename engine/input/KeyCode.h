#pragma once
#include <string>

namespace engine {

// Keys the game reads (debug shortcuts, editor-style cheats) and the mouse buttons as keys.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
    Count,
};

// "A", "Alpha1", "Space", ...; the parse returns false for an unknown name.
std::string KeyCodeName(KeyCode key);
bool TryParseKeyCode(const std::string& name, KeyCode& out);

}  // namespace engine
