/*
 * Plays a fight between heroes and two kinds of enemies as a chain of turns that need no input.
 * InitializeCombat builds one ordered list and opens the first turn. Update then starts the hero
 * or enemy routine for a waiting turn; the routine attacks, waits and calls AdvanceToNextTurn,
 * which opens the next turn or ends the fight. currentTurnState tells Update when a turn may
 * start, and isTurnInProgress keeps a second routine or NextTurn from cutting into a running one.
 * The three entity lists must be filled before InitializeCombat, which builds the order from them.
 */
#include "levels/battle/SimpleTurnBasedController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "levels/characters/Character.h"
#include "levels/feedback/ZR_EntityEffectSystem.h"
#include "rpg/attack/EntityAttackController.h"
#include "rpg/feedback/HealthBar.h"
#include "rpg/stats/StatType.h"
#include "services/GlobalGameConfigSO.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Corvane::RPG::StatType;

#ifdef CORVANE_DEBUG
constexpr bool k_DevelopmentBuild = true;
#else
constexpr bool k_DevelopmentBuild = false;
#endif

// Game seconds a ranged enemy waits before it strikes. At the default timeScale of 1.5 this is
// about 0.13 real seconds.
constexpr float k_AimTime = 0.2f;
constexpr float k_MinDirection = 1e-5f;

// Points closer together than k_MinDirection give the zero vector instead of a normalised tiny
// difference. MeleeRoutine then adds no offset to the target position, and RangedRoutine skips its
// aiming wait.
engine::Vector3 Direction(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 delta = to - from;
    return delta.magnitude() < k_MinDirection ? engine::Vector3::zero() : delta.normalized();
}

// Turns raw pointers into references that a routine can test again after a wait, when a character
// may have gone.
std::vector<engine::Ref<Character>> Held(const std::vector<Character*>& characters) {
    return {characters.begin(), characters.end()};
}

} // namespace

// For example, 0.125 becomes 12.5, then 12, and returns 0.12, while 0.375 becomes 37.5, then 38,
// and returns 0.38.
float SimpleTurnBasedController::Round2(float value) {
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

bool SimpleTurnBasedController::DebugKeysEnabled() {
    const auto* config = Corvane::GameManagement::GlobalGameConfigSO::Instance();
    return k_DevelopmentBuild || (config != nullptr && config->isDevModeEnabled());
}

bool SimpleTurnBasedController::IsAlive(const Character* character) {
    return character != nullptr && !character->IsDead();
}

// A null character is in no list, even when the list holds a missing entry. CurrentEntity can
// therefore be passed in unchecked.
bool SimpleTurnBasedController::IsIn(const std::vector<engine::Ref<Character>>& list,
                                     const Character* character) const {
    return character != nullptr && std::any_of(list.begin(), list.end(), [character](const auto& entry) {
               return entry.get() == character;
           });
}

void SimpleTurnBasedController::InitializeCombat() {
    engine::Time::timeScale(timeScale);
    m_Fighting = true;
    allCombatants.clear();
    // Missing players are left out here. Missing enemies do go in, and the first advance removes
    // them.
    for (const auto& player : playerEntities) {
        if (player) allCombatants.push_back(player);
    }
    allCombatants.insert(allCombatants.end(), projectileEnemies.begin(), projectileEnemies.end());
    allCombatants.insert(allCombatants.end(), meleeEnemies.begin(), meleeEnemies.end());
    meleeOriginalPositions.clear();
    for (const auto& enemy : meleeEnemies) {
        if (enemy) meleeOriginalPositions[enemy.get()] = enemy->transform().position();
    }
    ArrangeCombatants();
    currentTurnIndex = 0;
    // OnTurnStarted can fire inside this call, so a listener must be added before InitializeCombat
    // to hear about the first turn.
    StartTurn();
    ShowHealthBars(true);
}

// Gives null while the index lies outside the list, as it does before the first fight or when
// removals have left the list shorter than the index.
Character* SimpleTurnBasedController::CurrentEntity() const {
    if (currentTurnIndex < 0 || currentTurnIndex >= static_cast<int32_t>(allCombatants.size()))
        return nullptr;
    return allCombatants[static_cast<std::size_t>(currentTurnIndex)].get();
}

bool SimpleTurnBasedController::IsPlayerTurn() const {
    return IsIn(playerEntities, CurrentEntity());
}

// On a miss the point is left untouched, and MeleeRoutine relies on this to keep its fallback.
bool SimpleTurnBasedController::TryGetReturnPoint(const Character* enemy, engine::Vector3& point) const {
    const auto found = meleeOriginalPositions.find(enemy);
    if (found == meleeOriginalPositions.end()) return false;
    point = found->second;
    return true;
}

void SimpleTurnBasedController::NextTurn() {
    if (!isTurnInProgress) AdvanceToNextTurn();
}

void SimpleTurnBasedController::ResetCombat() {
    StopAllRoutines();
    // The tweens must end before the positions are set, or a slide still running would carry an
    // enemy away again. The positions must be back before InitializeCombat, which records them as
    // the new return points.
    engine::TweenManager::Current().KillAll();
    for (const auto& enemy : meleeEnemies) {
        engine::Vector3 point;
        if (enemy && TryGetReturnPoint(enemy.get(), point)) enemy->transform().position(point);
    }
    // A stopped routine does not reach its own line that clears this flag. Left true, it would
    // make both turn routines quit at once and the new fight would stand still.
    isTurnInProgress = false;
    InitializeCombat();
}

std::vector<Character*> SimpleTurnBasedController::GetEnemyTargets() const {
    std::vector<Character*> targets;
    for (const auto* list : {&projectileEnemies, &meleeEnemies}) {
        for (const auto& enemy : *list) {
            if (IsAlive(enemy.get())) targets.push_back(enemy.get());
        }
    }
    return targets;
}

std::vector<Character*> SimpleTurnBasedController::GetPlayerTargets() const {
    std::vector<Character*> targets;
    for (const auto& player : playerEntities) {
        if (IsAlive(player.get())) targets.push_back(player.get());
    }
    return targets;
}

bool SimpleTurnBasedController::AnyPlayersAlive() const {
    return !GetPlayerTargets().empty();
}

// Without an attacker the distance is measured from the world origin. The strict comparison lets
// the earlier player in playerEntities win a tie, and the result is null when no player is alive.
Character* SimpleTurnBasedController::GetNearestAlivePlayer(const Character* attacker) const {
    const engine::Vector3 origin =
        attacker != nullptr ? attacker->transform().position() : engine::Vector3::zero();
    Character* nearest = nullptr;
    float best = 0.0f;
    for (Character* player : GetPlayerTargets()) {
        const float distance = engine::Vector3::Distance(origin, player->transform().position());
        if (nearest == nullptr || distance < best) {
            nearest = player;
            best = distance;
        }
    }
    return nearest;
}

void SimpleTurnBasedController::ShowHealthBars(bool show) {
    for (const auto& combatant : allCombatants) {
        Character* character = combatant.get();
        if (character == nullptr) continue;
        // A bar of the HealthBar type is shown and hidden through its own methods; for another
        // type the whole scene object is switched.
        auto* plain = character->health().healthBar();
        if (auto* bar = dynamic_cast<Corvane::RPG::HealthBar*>(plain)) {
            show ? bar->Show() : bar->Hide();
        } else if (plain != nullptr) {
            plain->sceneObject().SetActive(show);
        }
    }
}

void SimpleTurnBasedController::ArrangeCombatants() {
    const Character* first = playerEntities.empty() ? nullptr : playerEntities.front().get();
    struct Keyed {
        float forward;
        float sideways;
        engine::Ref<Character> combatant;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(allCombatants.size());
    for (const auto& combatant : allCombatants) {
        engine::Vector3 local;
        if (const Character* character = combatant.get()) {
            local = character->transform().position();
            // Positions are taken into the first player's frame so that the order follows where
            // that player faces. Without a first player the world axes serve instead.
            if (first != nullptr) local = first->transform().InverseTransformPoint(local);
        }
        // Rounding puts enemies that stand almost level into one row: z values of 1.999 and 2.001
        // both become 2. Within that row, x values of 1 and -1 give the keys -1 and 1, so the one
        // at x = 1 acts first.
        keyed.push_back({Round2(local.z), -Round2(local.x), combatant});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.forward != b.forward ? a.forward < b.forward : a.sideways < b.sideways;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        allCombatants[i] = std::move(keyed[i].combatant);
}

void SimpleTurnBasedController::StartTurn() {
    if (allCombatants.empty()) return;
    Character* entity = CurrentEntity();
    if (!IsAlive(entity)) {
        // The advance removes the dead before it calls StartTurn again, so the two methods do not
        // bounce between each other on the same entry. OnTurnEnded still fires for a dead
        // combatant whose turn did not start.
        AdvanceToNextTurn();
        return;
    }
    currentTurnState = TurnState::WaitingForInput;
    if (engine::SceneObject* indicator = turnIndicator.get()) {
        indicator->transform().position(entity->transform().position());
        indicator->SetActive(true);
    }
    OnTurnStarted.Invoke(entity);
}

void SimpleTurnBasedController::Update() {
    if (IsPlayerTurn() && currentTurnState == TurnState::WaitingForInput) StartRoutine(PlayerTurnRoutine());
    if (DebugKeysEnabled() && engine::Input::GetKeyDown(engine::KeyCode::N)) NextTurn();
    // With autoAdvanceTurns off, an enemy's turn stays waiting until NextTurn passes over it, and
    // that enemy does not attack.
    if (autoAdvanceTurns && currentTurnState == TurnState::WaitingForInput && !IsPlayerTurn() &&
        !isTurnInProgress) {
        StartRoutine(EnemyTurnRoutine());
    }
}

int32_t SimpleTurnBasedController::StrikeCount(const Character& attacker) {
    const float chance = attacker.GetStatValue(StatType::DoubleAttackPercentage, 0.0f);
    // The test against zero comes first, so a draw of exactly 0 cannot give a second strike to an
    // attacker without the stat. With a chance of 0.25, a draw of 0.2 gives two strikes and 0.3
    // gives one.
    return chance > 0.0f && chance >= engine::Random::value() ? 2 : 1;
}

void SimpleTurnBasedController::ShowMultiAttack(Character& attacker) {
    if (auto* effects = dynamic_cast<ZR_EntityEffectSystem*>(Corvane::RPG::EntityEffectSystem::Instance())) {
        effects->ShowDoubleAttackText(attacker);
    }
}

void SimpleTurnBasedController::PlayerPerformAttack(Character& hero) {
    std::vector<Character*> enemies = GetEnemyTargets();
    if (enemies.empty()) return;
    const engine::Transform& frame = hero.transform();
    std::stable_sort(enemies.begin(), enemies.end(), [&frame](const Character* a, const Character* b) {
        const engine::Vector3 la = frame.InverseTransformPoint(a->transform().position());
        const engine::Vector3 lb = frame.InverseTransformPoint(b->transform().position());
        const float za = Round2(la.z);
        const float zb = Round2(lb.z);
        // The enemy with the lowest z in the hero's frame is struck. On equal z the smaller x
        // wins, which is the reverse of the tie rule in ArrangeCombatants.
        return za != zb ? za < zb : Round2(la.x) < Round2(lb.x);
    });
    const auto controller = hero.GetEntityComponent<Corvane::RPG::EntityAttackController>();
    if (!controller) return;
    // This list lives only until the method returns, so the pointer passed below must not be used
    // after that.
    const Corvane::RPG::EntityAttackController::EntityList target = {enemies.front()};
    controller->PerformAttack(&target, 0);
}

engine::Routine SimpleTurnBasedController::PlayerTurnRoutine() {
    ArrangeCombatants();
    if (isTurnInProgress) co_return;
    isTurnInProgress = true;
    currentTurnState = TurnState::ExecutingAction;
    const engine::Ref<Character> hero(CurrentEntity());
    const float moreOnKill = hero ? hero->GetStatValue(StatType::MoreAttackOnKillPercentage, 0.0f) : 0.0f;
    int32_t strikes = hero ? StrikeCount(*hero) : 1;
    const int32_t firstCount = strikes;
    std::vector<engine::Ref<Character>> targets = Held(GetEnemyTargets());
    // A hero killed by reflection during its own strike strikes no more; the advance ends the fight.
    while (!targets.empty() && strikes > 0 && IsAlive(hero.get())) {
        PlayerPerformAttack(*hero);
        // With two strikes, the first runs at strikes = 2 and shows nothing, and the second runs
        // at 1 and shows the text. A single strike extended by a kill has firstCount 1 and shows
        // none.
        if (firstCount == 2 && strikes < firstCount) ShowMultiAttack(*hero);
        co_yield engine::WaitForSeconds(attackDelay);
        --strikes;
        const bool killed =
            std::any_of(targets.begin(), targets.end(),
                        [](const engine::Ref<Character>& target) { return !IsAlive(target.get()); });
        if (killed) {
            // The list is taken afresh after a kill, so the same dead enemy is not counted again
            // after the next strike. Once it is empty the loop ends, even with strikes left.
            targets = Held(GetEnemyTargets());
            // One strike with a kill and a lucky draw goes from 1 to 0 and back to 1, so the hero
            // strikes again. Each further kill can extend the turn in the same way.
            if (moreOnKill > 0.0f && engine::Random::value() <= moreOnKill) ++strikes;
        }
    }
    co_yield engine::WaitForSeconds(turnDelay);
    // The flag is cleared before the advance, because the next turn's routine quits while it is
    // set.
    isTurnInProgress = false;
    AdvanceToNextTurn();
}

engine::Routine SimpleTurnBasedController::EnemyTurnRoutine() {
    if (isTurnInProgress) co_return;
    Character* entity = CurrentEntity();
    if (!IsAlive(entity)) {
        AdvanceToNextTurn();
        co_return;
    }
    isTurnInProgress = true;
    currentTurnState = TurnState::ExecutingAction;
    const engine::Ref<Character> enemy(entity);
    if (IsIn(meleeEnemies, entity)) {
        co_yield MeleeRoutine(enemy);
    } else if (IsIn(projectileEnemies, entity)) {
        co_yield RangedRoutine(enemy);
    }
    co_yield engine::WaitForSeconds(turnDelay);
    isTurnInProgress = false;
    AdvanceToNextTurn();
}

engine::Routine SimpleTurnBasedController::MeleeRoutine(engine::Ref<Character> enemy) {
    const Character* target = GetNearestAlivePlayer(enemy.get());
    if (target == nullptr || !enemy) co_return;
    engine::Transform& body = enemy->transform();
    // The present position is the fallback for an enemy with no recorded return point.
    engine::Vector3 returnPoint = body.position();
    TryGetReturnPoint(enemy.get(), returnPoint);
    const engine::Vector3 targetPosition = target->transform().position();
    const engine::Vector3 direction = Direction(body.position(), targetPosition);

    // The distance is measured along the enemy's own forward axis. With the default values and no
    // scaling, an enemy 3 units away steps to 2, then to 1 on its next turn, and strikes on the
    // turn after that.
    if (body.InverseTransformPoint(targetPosition).z > attackableDistance) {
        const engine::Vector3 destination = body.position() + body.forward() * movementStep;
        enemy->MoveTo(destination);
        // The step moves the enemy's home as well; otherwise its next slide back would undo the
        // advance.
        meleeOriginalPositions[enemy.get()] = destination;
        const engine::Ref<engine::Animator> animator(enemy->animator());
        // A missing animator counts as stopped, so the wait cannot hang on it.
        auto stopped = [animator]() { return !animator || animator->GetFloat("MovingSpeed") == 0.0f; };
        co_yield engine::WaitUntil(stopped);
        co_return;
    }

    // The full distance sets the time, though the slide stops meleeAttackDistance short: from 1.2
    // units away at speed 2 it covers 0.6 units in 0.6 seconds. meleeSlideSpeed must be above
    // zero.
    const float slideIn = engine::Vector3::Distance(body.position(), targetPosition) / meleeSlideSpeed;
    engine::DOMove(body, targetPosition - direction * meleeAttackDistance, slideIn)
        ->SetEase(engine::Ease::OutQuad);
    co_yield engine::WaitForSeconds(slideIn);
    co_yield Strikes(enemy);
    // The enemy may have gone during its strikes, so its transform is fetched again below instead
    // of using the earlier reference.
    if (!enemy) co_return;
    const float slideBack =
        engine::Vector3::Distance(enemy->transform().position(), returnPoint) / meleeSlideSpeed;
    engine::DOMove(enemy->transform(), returnPoint, slideBack)->SetEase(engine::Ease::OutQuad);
    co_yield engine::WaitForSeconds(slideBack);
}

engine::Routine SimpleTurnBasedController::RangedRoutine(engine::Ref<Character> enemy) {
    const Character* target = GetNearestAlivePlayer(enemy.get());
    if (target == nullptr || !enemy) co_return;
    if (Direction(enemy->transform().position(), target->transform().position()) != engine::Vector3::zero()) {
        co_yield engine::WaitForSeconds(k_AimTime);
    }
    co_yield Strikes(enemy);
}

engine::Routine SimpleTurnBasedController::Strikes(engine::Ref<Character> enemy) {
    const int32_t strikes = enemy ? StrikeCount(*enemy) : 0;
    for (int32_t i = 0; i < strikes; ++i) {
        if (!enemy) co_return;
        if (const auto controller = enemy->GetEntityComponent<Corvane::RPG::EntityAttackController>()) {
            controller->PerformAttack();
        }
        if (i > 0 && strikes > 1) ShowMultiAttack(*enemy);
        // The gap between two strikes is half as long as the wait after the last one. With the
        // default 0.5, a double attack takes 0.25 + 0.5 = 0.75 seconds. The wait also runs when
        // there is no attack controller.
        co_yield engine::WaitForSeconds(i + 1 < strikes ? attackDelay * 0.5f : attackDelay);
    }
}

void SimpleTurnBasedController::AdvanceToNextTurn() {
    // Listeners are told before the list is thinned out, while the index still points at the
    // combatant whose turn ends.
    if (Character* entity = CurrentEntity()) OnTurnEnded.Invoke(entity);
    currentTurnState = TurnState::TurnTransition;
    std::erase_if(allCombatants,
                  [](const engine::Ref<Character>& combatant) { return !IsAlive(combatant.get()); });
    if (AnyPlayersAlive() && !GetEnemyTargets().empty()) {
        // This check also keeps the modulo below from dividing by zero. With three combatants,
        // index 2 wraps round to 0.
        if (!allCombatants.empty()) {
            currentTurnIndex = (currentTurnIndex + 1) % static_cast<int32_t>(allCombatants.size());
            StartTurn();
        }
        return;
    }
    // The state stays at TurnTransition from here on, so Update starts no further turn routine
    // once the fight is over.
    engine::Time::timeScale(1.0f);
    m_Fighting = false;
    ShowHealthBars(false);
    OnCombatEnded.Invoke();
}

void SimpleTurnBasedController::OnDestroy() {
    // The time scale is touched only while a fight runs, so a value set by something else after
    // the fight survives.
    if (m_Fighting) engine::Time::timeScale(1.0f);
    m_Fighting = false;
}

void SimpleTurnBasedController::Reflect(engine::TypeBuilder<SimpleTurnBasedController>& t) {
    t.Base<Singleton<SimpleTurnBasedController>>();
    t.Field("timeScale", &SimpleTurnBasedController::timeScale);
    t.Field("attackableDistance", &SimpleTurnBasedController::attackableDistance);
    t.Field("movementStep", &SimpleTurnBasedController::movementStep);
    t.Field("turnDelay", &SimpleTurnBasedController::turnDelay);
    t.Field("autoAdvanceTurns", &SimpleTurnBasedController::autoAdvanceTurns);
    t.Field("meleeSlideSpeed", &SimpleTurnBasedController::meleeSlideSpeed);
    t.Field("meleeAttackDistance", &SimpleTurnBasedController::meleeAttackDistance);
    t.Field("attackDelay", &SimpleTurnBasedController::attackDelay);
    t.Field("turnIndicator", &SimpleTurnBasedController::turnIndicator);
}
