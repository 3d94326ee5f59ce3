#pragma once
#include "engine/player/Player.h"
#include "game/AutoPlayPictures.h"

#include <cstdint>
#include <functional>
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
    // Steers the runs towards cubes and away from hurdles and pools; off ("--no-steering") the finger
    // only starts each run.
    bool steer = true;
    // Pictures to take ("--screenshot-at PHASE=FILE", each phase once: its first moment in the run).
    std::vector<Picture> pictures;
    PictureTaken onPicture;
    // For benchmarks: called before each frame with the state the auto-play is in (as an overrun
    // names it, e.g. "shop of wave 1 waiting for a purchase") and the player. None by default.
    std::function<void(const std::string& state, engine::Player& player)> beforeFrame;
};

// Takes "--autoplay", "--chapters K", "--menu-actions", "--no-steering" and "--screenshot-at PHASE=FILE"
// out of the arguments. Returns the auto-play options when "--autoplay" was given; `error` is set for a
// bad "--chapters" value or an option of the auto-play without "--autoplay".
std::optional<Options> TakeOptions(std::vector<std::string>& args, std::string& error);

// Plays; the process exit code: 0 for every level of the chapters won without an error line, 1 otherwise
// (a window closed before the end too). The player options give the data folder (a fresh temporary one
// when none), the content and the seed. With a backend (a window, opened before this is called with the
// same options) every frame is drawn, the pictures are taken through it, and with --window the frames are
// held to real time for a viewer; the game plays the same frames either way (the fixed delta).
int Run(const Options& autoplay, engine::PlayerOptions options, engine::PlayerBackend* backend = nullptr);

} // namespace AutoPlay
