/*
 * Looks the level up through the game controller on each call, so callers get a fresh snapshot,
 * not a live view.
 */
#include "levels/screens/WaveProgress.h"

#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"

WaveProgress WaveProgress::OfCurrentLevel() {
    const GameController* game = GameController::Instance();
    const ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
    if (level == nullptr) return {};
    return {level->CurrentWaveIndex(), level->WaveCount()};
}
