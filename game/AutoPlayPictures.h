#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Character;
class PerkUI;
class SurferCharacterController;

namespace Corvane::RPG {
class HealthBar;
}

namespace AutoPlay {

// The moments of a level the auto-play can take a picture of (`--screenshot-at PHASE=FILE`).
enum class Phase {
    Runner, // the first run, half way along, the stack settled (no cube taken or lost for a second)
    Shop,   // the perk shop once its cards are dealt and interactable, before the purchase
    Fight,  // a fight with an enemy hurt but alive, its health bar settled
    Win,    // the win screen once its tap button answers, before the tap
};
inline constexpr Phase k_Phases[] = {Phase::Runner, Phase::Shop, Phase::Fight, Phase::Win};

// "runner", "shop", "fight", "win".
const char* PhaseName(Phase phase);

struct Picture {
    Phase phase = Phase::Runner;
    std::filesystem::path file;
};

// Reads "PHASE=FILE"; nothing, with the reason in `error`, for an unknown phase or no file.
std::optional<Picture> ParsePicture(const std::string& text, std::string& error);

// Called with each picture once it is written, while the world is as the picture shows it.
using PictureTaken = std::function<void(Phase, const std::filesystem::path&)>;

// When the moments come: the driver asks every frame and takes each phase's picture once.
class PictureMoments {
public:
    // During a run: past half the spline with cubes carried, none taken or lost for a second.
    bool RunnerReady(const SurferCharacterController& runner);
    // During a fight: an enemy alive below its full health, with its bar shown and unchanged for a second.
    bool FightReady();
    // Every dealt card's frame drawn opaque (its button's tint done fading in).
    static bool CardsSettled(const PerkUI& shop);
    // The enemy and bar the fight picture shows (after FightReady said yes).
    static const Character* HurtEnemy(const Corvane::RPG::HealthBar** bar = nullptr);

    static constexpr int k_SettledFrames = 60;

private:
    int m_Cubes = -1;
    int m_CubesFrames = 0;
    const void* m_Enemy = nullptr;
    float m_EnemyHealth = -1.0f;
    int m_EnemyFrames = 0;
};

} // namespace AutoPlay
