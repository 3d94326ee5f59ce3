/*
 * Converts between key codes and their names through one table indexed by the enum's value, so
 * both directions agree.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// Entries must stay in the order of the KeyCode enum, and a new key needs its name at the same
// position. A missing entry would still compile but leave a null pointer at the end.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> k_Names = {
    "None",       "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "Space",       "Return",
    "Escape",     "Tab",         "Backspace",
    "Delete",     "UpArrow",     "DownArrow",
    "LeftArrow",  "RightArrow",  "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "F1",
    "F2",         "F3",          "F4",
    "F5",         "F6",          "F7",
    "F8",         "F9",          "F10",
    "F11",        "F12",         "Mouse0",
    "Mouse1",     "Mouse2",
};

} // namespace

std::string KeyCodeName(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    // Values outside the table, KeyCode::Count included, give "None".
    return i < k_Names.size() ? k_Names[i] : "None";
}

bool TryParseKeyCode(const std::string& name, KeyCode& out) {
    for (size_t i = 0; i < k_Names.size(); ++i) {
        // The match is exact and case-sensitive. "None" is accepted as a name, and out is left
        // untouched when nothing matches.
        if (name == k_Names[i]) {
            out = static_cast<KeyCode>(i);
            return true;
        }
    }
    return false;
}

} // namespace engine
