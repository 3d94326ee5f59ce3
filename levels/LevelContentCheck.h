#pragma once
#include <string>
#include <string_view>
#include <vector>

class PerkSystem;
namespace Corvane::Template {
class SoundManager;
}
class ZR_LevelAsset;
class ZR_LevelController;

// What a level's content must hold for the game to play it to its end, checked when the level starts.
// Each failure is one line that begins with the file at fault ("levels/chapters/C1_L1.asset.json: ...");
// a content fault shows up the moment its level loads instead of as a fight or a shop that never ends.
namespace LevelContentCheck {

// The sounds the level loop plays by key: music, the runner's, the shop's, the end screens'.
const std::vector<std::string>& PlayedSoundKeys();

// The hero and every enemy move (MovementSpeed above 0 at the level they are used); the hero's
// AttackRange reaches every enemy cell from its place in the fight; the battle progress view (when the
// scene has one) has a marker for every sub-wave of the largest fight.
std::vector<std::string> CheckLevel(const ZR_LevelAsset& asset, const ZR_LevelController& controller);
// Every roll tier has a set with a strategy, and a shop always has a card to take: some perk without a
// stack limit costs 0 at every stack and a free-perk strategy offers it in every set.
std::vector<std::string> CheckPerks(const PerkSystem& perks, std::string_view file);
// Every played key is in a library the sound manager plays from: its general ones or those the loaded
// scenes added. `file` is the scene whose libraries should hold them.
std::vector<std::string> CheckSounds(const Corvane::Template::SoundManager* sounds,
                                     const std::vector<std::string>& keys, std::string_view file);

// Logs each failure as an error ("Content check failed: <failure>"); true when there is none.
bool Report(const std::vector<std::string>& failures);

} // namespace LevelContentCheck
