#pragma once
#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "levels/phases/LevelPhaseBase.h"

#include <cstdint>
#include <vector>

namespace engine {
class ObjectTemplate;
class SceneObject;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane::RPG {
class Entity;
class IAttackable;
struct DamageReceivedEventData;
} // namespace Corvane::RPG

class Character;
class PerkSystem;
class Player;
class RPGTileContainer;
class SimpleTurnBasedController;
struct BuyPerkData;
struct EnemyData;

// A combat phase, one per sub-wave; the sub-waves of one fight are chained through nextRPGPhase and all
// their tiles gather in the container of the chain's last phase.
//
// Entering runs the phase's routine: wait for the hero to land (model height strictly inside
// (-0.1, 0.1)), reset the stack's drop gravity, switch the hero to combat, turn it to the phase in
// 0.25 s and walk it to playerPos, and wait for "MovingSpeed" 0. With shouldPickPerk the perk shop opens
// and OnStartFight(CountSubWave()) is raised (only here); a shop with something to buy waits for a
// purchase, an empty one (or none) does not; then 1 s. The fight runs on SimpleTurnBasedController with
// copies of the enemy lists until OnCombatEnded.
// - Hero dead: Design_LevelFail, Design_ChapterFail, ZR_LevelController::OnLevelFailed; no tiles move
//   and neither OnEndFight nor OnEndPhase is raised.
// - Hero alive: each dead enemy's tiles fly to the container (in order of death, each list from its
//   last tile, 0.025 s apart). A next sub-wave is entered after this one exits, then OnEndFight. The last
//   sub-wave adds floor(TileAmountAtBegin) tiles from 1.5 ahead of the hero, sends Design_LevelComplete,
//   waits 0.5 s and raises ZR_LevelController::OnEndPhase, then OnEndFight.
//
// Tiles: a hit drops one (0.0625 up) straight into the container when the hit's attacking entity has a
// TileOnHitEnemyPercentage above 0 that is >= a roll (engine::Random); a hit without a live attacking
// entity (a reflected one) rolls nothing and drops nothing. A death drops floor(TileOnEnemyDie) of the
// hero, tile i (i + 0.5) cube half-heights up, kept until the fight is won. Tiles are made with their
// collider off; it comes on when they land.
class RPGPhase : public LevelPhaseBase {
public:
    static constexpr float k_TileInterval = 0.025f;
    static constexpr float k_TurnSeconds = 0.25f;
    static constexpr float k_AfterPerkSeconds = 1.0f;
    static constexpr float k_BeforeEndSeconds = 0.5f;
    static constexpr float k_LandedHeight = 0.1f;
    static constexpr float k_BeginTilesAhead = 1.5f;

    // A fight after the perk shop starts with the number of its sub-waves; each sub-wave's end follows.
    static inline engine::Event<int32_t> OnStartFight;
    static inline engine::Event<> OnEndFight;

    engine::Ref<engine::ObjectTemplate> tilePrefab;
    engine::Ref<RPGTileContainer> tileStackContainer;
    // Origin and rotation of the enemy grid (this phase without one).
    engine::Ref<engine::Transform> enemySpawnPivot;
    // Where the hero fights (its current place without one).
    engine::Ref<engine::Transform> playerPos;
    float roadLength = 10.0f;
    // Whether the perk shop opens before this fight.
    bool shouldPickPerk = false;
    engine::Ref<RPGPhase> nextRPGPhase;

    // The phases of the chain from this one to its last (1 without a next one).
    int32_t CountSubWave() const;
    // The chain's last phase (this one without a next one); its container gathers the chain's tiles.
    RPGPhase& FindLastRPGPhase();

    // Where the next phase starts: roadLength ahead along the phase's forward.
    engine::Vector3 GetEndPos() const;
    // Places an enemy of this sub-wave at the spawn pivot's local point (-x, 0, y), in the pivot's
    // rotation, hides its health bar, files it as melee or ranged and follows its hits and death.
    virtual void SetupEnemy(engine::SceneObject& enemy, const EnemyData& data);

    // Starts the routine (stopping a running one first) / stops it.
    void EnterPhase() override;
    void ExitPhase() override;

    const std::vector<engine::Ref<Character>>& Enemies() const noexcept { return enemies; }
    const std::vector<engine::Ref<Character>>& RangeEnemies() const noexcept { return rangeEnemies; }
    // One list per defeated enemy, in order of death.
    const std::vector<std::vector<engine::Ref<engine::Transform>>>& TileStacks() const noexcept {
        return tileStacks;
    }

    static void Reflect(engine::TypeBuilder<RPGPhase>& t);

protected:
    void OnDestroy() override;

    engine::Routine PhaseRoutine();
    void OnEnemyDamaged(Corvane::RPG::Entity& enemy, const Corvane::RPG::IAttackable& hit,
                        const Corvane::RPG::DamageReceivedEventData& data);
    void OnEnemyDead(Corvane::RPG::Entity& enemy);
    // A tile from the template at the point, in the phase's rotation, its collider off (none without a
    // template).
    engine::Transform* CreateTile(const engine::Vector3& position);
    void Unfollow(Corvane::RPG::Entity& enemy);
    // The one-shot waits of the routine: a purchase and the fight's end.
    void OnPerkPicked(BuyPerkData data);
    void OnFightEnded();
    void DropWaits();
    bool HeroHasLanded() const;
    bool HeroIsWalking() const;

    engine::Ref<::Player> player;
    std::vector<engine::Ref<Character>> enemies;
    std::vector<engine::Ref<Character>> rangeEnemies;
    std::vector<std::vector<engine::Ref<engine::Transform>>> tileStacks;
    engine::RoutineHandle routine;
    engine::Ref<PerkSystem> perkSystem;
    engine::Ref<SimpleTurnBasedController> battle;
    bool perkPicked = false;
    bool fightEnded = false;
};
