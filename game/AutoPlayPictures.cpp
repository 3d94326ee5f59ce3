/*
 * Reads the auto-play's picture requests and judges, call by call, when a level shows the moment
 * asked for. RunnerReady and FightReady compare the current reading with the one kept from the
 * last call and count the calls since it changed, so they need one call per frame. CardsSettled
 * and HurtEnemy keep no state and look only at the present frame.
 */
#include "game/AutoPlayPictures.h"

#include "levels/characters/Character.h"
#include "levels/perks/PerkUI.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/SurferCharacterController.h"
#include "rpg/feedback/HealthBar.h"

#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"

namespace AutoPlay {

const char* PhaseName(Phase phase) {
    switch (phase) {
    case Phase::Runner:
        return "runner";
    case Phase::Shop:
        return "shop";
    case Phase::Fight:
        return "fight";
    case Phase::Win:
        return "win";
    }
    return "?";
}

std::optional<Picture> ParsePicture(const std::string& text, std::string& error) {
    // Without "=" the position is npos and the name is the whole text. Only the first "=" splits,
    // so "win=a=b.png" gives the file "a=b.png".
    const size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    for (Phase phase : k_Phases) {
        if (name != PhaseName(phase)) continue;
        if (equals == std::string::npos || equals + 1 == text.size()) break;
        return Picture{phase, text.substr(equals + 1)};
    }
    error = "--screenshot-at needs PHASE=FILE with a phase of runner, shop, fight or win (\"" + text + "\")";
    return std::nullopt;
}

bool PictureMoments::RunnerReady(const SurferCharacterController& runner) {
    const CubeStackManager* stack = runner.cubeStackManager.get();
    const int cubes = stack != nullptr ? static_cast<int>(stack->cubes.size()) : 0;
    if (cubes != m_Cubes) {
        m_Cubes = cubes;
        m_CubesFrames = 0;
    }
    // The call that sees a new count is already frame 1, so 60 calls with the same count are
    // enough. Counting also runs before half way, so a stack settled by then is ready on crossing
    // it.
    ++m_CubesFrames;
    const bool halfWay = runner.splineLength > 0.0f && runner.distanceTravelled >= 0.5f * runner.splineLength;
    return halfWay && cubes > 0 && m_CubesFrames >= k_SettledFrames;
}

bool PictureMoments::CardsSettled(const PerkUI& shop) {
    for (const auto& card : shop.perkCards) {
        // Slots that are empty, hidden or without a perk don't hold the picture back; with no
        // dealt card at all the answer is true.
        if (!card || !card->sceneObject().activeInHierarchy() || card->perk() == nullptr) continue;
        if (card->background && card->background->drawnColor().a < 0.99f) return false;
    }
    return true;
}

const Character* PictureMoments::HurtEnemy(const Corvane::RPG::HealthBar** shown) {
    for (const auto* bar : engine::FindObjectsOfType<Corvane::RPG::HealthBar>()) {
        const auto* enemy = dynamic_cast<const Character*>(bar->bindingEntity());
        if (enemy == nullptr || enemy->isPlayer || enemy->IsDead()) continue;
        if (enemy->GetCurrentHealth() >= enemy->GetMaxHealth()) continue;
        if (shown != nullptr) *shown = bar;
        return enemy;
    }
    return nullptr;
}

bool PictureMoments::FightReady() {
    const Character* enemy = HurtEnemy();
    // With no hurt enemy the health is -1, the same as the starting state, so the frame count may
    // grow; the null check in the return keeps that from counting as ready.
    const float health = enemy != nullptr ? enemy->GetCurrentHealth() : -1.0f;
    if (enemy != m_Enemy || health != m_EnemyHealth) {
        m_Enemy = enemy;
        m_EnemyHealth = health;
        m_EnemyFrames = 0;
    }
    ++m_EnemyFrames;
    return enemy != nullptr && m_EnemyFrames >= k_SettledFrames;
}

} // namespace AutoPlay
