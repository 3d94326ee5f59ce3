#pragma once
#include <optional>
#include <string>

namespace engine {

// Puts input into the frame loop once per process: at the input phase the input script (if any) is
// fed, Input::BeginFrame runs and the event system dispatches pointer events. Plays the player's
// --input FILE from boot, and resets input and the screen when the test world resets the engine.
// The event system, the input feed and the UI layer call it.
void EnsureInputSystem();

// The script the player's --input names (none: nothing), played from the first frame after each boot.
// The player sets it when it starts and clears it when it ends.
void SetBootInputScript(std::optional<std::string> file);

} // namespace engine
