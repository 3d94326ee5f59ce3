#pragma once
#include "engine/player/Player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The headless auto-play: `zr --autoplay --seed N --chapters K` plays the first K chapters from a fresh
// player, acting only as a player can (pointer and touch input through the input layer, clicks where
// the engine's hit test sends them), and reports each attempt on one line. Between levels it goes
// through the main menu: the start button, and after the second level the three first-time skill-tree
// claims, each reported with its coins.
//
// Deterministic: a fixed frame delta, the seed, a wall clock fixed at one instant that moves with
// unscaled time, the recording analytics; no wall-clock time, address or hash order reaches its lines.
// Each attempt gets ten minutes of game time; an overrun fails the run naming the last state.
namespace AutoPlay {

inline constexpr double k_AttemptBudgetSeconds = 600.0;
inline constexpr int k_MaxAttemptsPerLevel = 5;

struct Options {
    std::uint32_t seed = 1;
    int chapters = 1;
    // The menu actions beyond the main road: a chapter picked, the settings flipped, a pause with a
    // resume and one with a leave.
    bool menuActions = false;
};

// Takes "--autoplay", "--chapters K" and "--menu-actions" out of the arguments. Returns the auto-play
// options when "--autoplay" was given; `error` is set for a bad "--chapters" value or for either option
// without "--autoplay".
std::optional<Options> TakeOptions(std::vector<std::string>& args, std::string& error);

// Plays; the process exit code: 0 for every level of the chapters won without an error line, 1 otherwise.
// The player options give the data folder (a fresh temporary one when none), the content and the seed.
int Run(const Options& autoplay, engine::PlayerOptions options);

} // namespace AutoPlay
