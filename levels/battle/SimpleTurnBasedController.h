#pragma once
#include "core/runtime/Singleton.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

class Character;

// Runs a fight as an automatic turn-based battle: the combat phase fills the three lists, calls
// InitializeCombat and waits for OnCombatEnded. One combatant acts at a time; the damage rules live in
// Character. The fight runs at timeScale and every wait is game time.
//
// Turn order: a stable sort in the first player's local frame by z, then by -x, each rounded half to
// even to 2 decimals: the hero first, then rows from near to far, each row from right to left. It is
// arranged again at each hero turn. Advancing removes the missing and dead first and takes the next
// index on the shortened list, so the combatant after a removed one can be passed over for a round.
class SimpleTurnBasedController : public Singleton<SimpleTurnBasedController> {
public:
    enum class TurnState {
        WaitingForInput = 0,
        ExecutingAction = 1,
        TurnTransition = 2,
    };
    using CharacterEvent = engine::Event<Character*>;

    float timeScale = 1.5f;
    float attackableDistance = 1.5f;
    float movementStep = 1.0f;
    float turnDelay = 1.0f;
    bool autoAdvanceTurns = true;
    float meleeSlideSpeed = 2.0f;
    float meleeAttackDistance = 0.6f;
    float attackDelay = 0.5f;
    engine::Ref<engine::SceneObject> turnIndicator;

    std::vector<engine::Ref<Character>> playerEntities;
    std::vector<engine::Ref<Character>> projectileEnemies;
    std::vector<engine::Ref<Character>> meleeEnemies;

    CharacterEvent OnTurnStarted = CharacterEvent::WithEmptyHandler();
    CharacterEvent OnTurnEnded = CharacterEvent::WithEmptyHandler();
    engine::Event<> OnCombatEnded = engine::Event<>::WithEmptyHandler();

    void InitializeCombat();
    Character* CurrentEntity() const;
    bool IsPlayerTurn() const;
    bool IsTurnInProgress() const noexcept { return isTurnInProgress; }
    TurnState CurrentTurnState() const noexcept { return currentTurnState; }
    const std::vector<engine::Ref<Character>>& AllCombatants() const noexcept { return allCombatants; }
    // Where each melee enemy returns after striking.
    bool TryGetReturnPoint(const Character* enemy, engine::Vector3& point) const;

    // Advances when no turn is in progress.
    void NextTurn();
    // Stops every routine and tween, puts the melee enemies back and starts the fight again.
    void ResetCombat();
    std::vector<Character*> GetEnemyTargets() const;
    std::vector<Character*> GetPlayerTargets() const;
    bool AnyPlayersAlive() const;
    Character* GetNearestAlivePlayer(const Character* attacker) const;
    void ShowHealthBars(bool show);
    // The turn order: a stable sort in the first player's frame (see the class comment).
    void ArrangeCombatants();

    // 2 decimals, half to even: the keys of both orders.
    static float Round2(float value);
    // Debug keys act in developer mode or in a development build.
    static bool DebugKeysEnabled();

    static void Reflect(engine::TypeBuilder<SimpleTurnBasedController>& t);

protected:
    void Update() override;
    // A fight cut short by leaving the scene gives the game its normal speed back.
    void OnDestroy() override;

private:
    void StartTurn();
    void AdvanceToNextTurn();
    void PlayerPerformAttack(Character& hero);
    static int32_t StrikeCount(const Character& attacker);
    static void ShowMultiAttack(Character& attacker);
    static bool IsAlive(const Character* character);
    bool IsIn(const std::vector<engine::Ref<Character>>& list, const Character* character) const;
    engine::Routine PlayerTurnRoutine();
    engine::Routine EnemyTurnRoutine();
    engine::Routine MeleeRoutine(engine::Ref<Character> enemy);
    engine::Routine RangedRoutine(engine::Ref<Character> enemy);
    engine::Routine Strikes(engine::Ref<Character> enemy);

    std::vector<engine::Ref<Character>> allCombatants;
    int32_t currentTurnIndex = 0;
    bool isTurnInProgress = false;
    // A fight runs (the time scale is the fight's).
    bool m_Fighting = false;
    // Idle until the first fight starts: no turn runs on an empty list.
    TurnState currentTurnState = TurnState::TurnTransition;
    std::unordered_map<const Character*, engine::Vector3> meleeOriginalPositions;
};
ZR_ENUM(SimpleTurnBasedController::TurnState, "SimpleTurnBasedController::TurnState", WaitingForInput,
        ExecutingAction, TurnTransition)
