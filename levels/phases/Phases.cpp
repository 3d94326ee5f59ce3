/*
 * Runs a combat phase as one coroutine, from the hero's landing to the end of the level or the
 * next phase of the chain. The routine waits on flags that the perk and battle events set, and
 * DropWaits ends those subscriptions when the phase is left or destroyed. SetupEnemy has to fill
 * the enemy lists before the routine hands them to the battle controller. Tiles from hits go
 * straight into the container of the chain's last phase, while tiles from deaths are stacked up
 * and paid out after a won fight.
 */
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/battle/SimpleTurnBasedController.h"
#include "levels/characters/Character.h"
#include "levels/characters/Player.h"
#include "levels/feedback/UIManager.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "levels/perks/PerkUI.h"
#include "levels/phases/LevelPhaseBase.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/RPGTileContainer.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/SurferCharacterController.h"
#include "rpg/damage/DamageReceivedEventData.h"
#include "rpg/damage/IAttackable.h"
#include "rpg/feedback/HealthBar.h"
#include "rpg/stats/StatType.h"

#include <cmath>
#include <cstddef>
#include <string>

using Corvane::RPG::Entity;
using Corvane::RPG::StatType;

namespace {

const std::string k_MovingSpeed = "MovingSpeed";

::Player* LevelPlayer() {
    const GameController* game = GameController::Instance();
    const ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
    return level != nullptr ? level->Player() : nullptr;
}

// floor of a stat read as a count (nothing for a negative or non-finite value).
int32_t TileCount(float value) {
    // Written as a negated comparison so that NaN is caught too: NaN > 0 is false.
    if (!(value > 0.0f) || !std::isfinite(value)) return 0;
    // Capped before the cast, because converting a float beyond the int32_t range is undefined.
    // 2.9 gives 2, and 5e9 gives 1000000.
    return static_cast<int32_t>(std::floor(std::fmin(value, 1.0e6f)));
}

// A HealthBar is hidden through its own Hide; any other kind of bar has its whole object switched
// off.
void HideHealthBar(Character& character) {
    auto* bar = character.health().healthBar();
    if (auto* health = dynamic_cast<Corvane::RPG::HealthBar*>(bar)) {
        health->Hide();
    } else if (bar != nullptr) {
        bar->sceneObject().SetActive(false);
    }
}

} // namespace

void LevelPhaseBase::Reflect(engine::TypeBuilder<LevelPhaseBase>& t) {
    t.Base<engine::Behaviour>();
}

// The far end of the road along the phase's forward axis: from z 10, facing +z with roadLength 30,
// it is z 40.
engine::Vector3 RPGPhase::GetEndPos() const {
    return transform().position() + transform().forward() * roadLength;
}

// Places the enemy, then sorts it into the melee or ranged list and follows its damage and death.
// An enemy without a Character is still placed, but joins no list and so never reaches the battle.
void RPGPhase::SetupEnemy(engine::SceneObject& enemy, const EnemyData& data) {
    const engine::Transform* pivot = enemySpawnPivot.get();
    const engine::Transform& origin = pivot != nullptr ? *pivot : transform();
    // Grid x runs along negative local x and grid y along local z: cell (2, 3) becomes (-2, 0, 3).
    // TransformPoint then applies the pivot's position, rotation and scale, or the phase's own
    // when there is no pivot.
    const engine::Vector3 cell(-static_cast<float>(data.gridPosition.x), 0.0f,
                               static_cast<float>(data.gridPosition.y));
    enemy.transform().SetPositionAndRotation(origin.TransformPoint(cell), origin.rotation());

    auto* character = enemy.GetComponentInChildren<Character>(true);
    if (character == nullptr) {
        engine::Log::Warning("Enemy '" + enemy.name() + "' of combat phase '" + name() +
                             "' has no Character");
        return;
    }
    HideHealthBar(*character);
    (character->isMelee() ? enemies : rangeEnemies).emplace_back(character);
    character->onDead.Add(this, &RPGPhase::OnEnemyDead);
    character->onDamageTaken.Add(this, &RPGPhase::OnEnemyDamaged);
}

// Undoes both subscriptions from SetupEnemy, after a death or when the phase is destroyed.
void RPGPhase::Unfollow(Entity& enemy) {
    enemy.onDead.Remove(this, &RPGPhase::OnEnemyDead);
    enemy.onDamageTaken.Remove(this, &RPGPhase::OnEnemyDamaged);
}

// Gives null without a template, so every caller tests the result before using the tile.
engine::Transform* RPGPhase::CreateTile(const engine::Vector3& position) {
    const engine::ObjectTemplate* tile = tilePrefab.get();
    if (tile == nullptr) {
        engine::Log::Warning("Combat phase '" + name() + "' has no tile template: no tile dropped");
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*tile, position, transform().rotation());
    // Off until it lands, or the runner would take it as a cube on the way.
    if (auto* collider = copy.GetComponent<engine::Collider>()) collider->enabled(false);
    return &copy.transform();
}

void RPGPhase::OnEnemyDamaged(Entity& enemy, const Corvane::RPG::IAttackable& hit,
                              const Corvane::RPG::DamageReceivedEventData&) {
    // A reflected hit has no attacking entity: it drops nothing and draws no roll.
    const Entity* attacker = hit.GetAttackSource();
    if (attacker == nullptr || !attacker->IsAlive() || !attacker->entityStats()) return;
    const float chance = attacker->GetStatValue(StatType::TileOnHitEnemyPercentage, 0.0f);
    // A zero, negative or NaN chance returns before the random draw, so it uses up no random
    // number. With a chance of 0.3, a draw of 0.2 drops a tile and one of 0.5 does not.
    if (!(chance > 0.0f) || chance < engine::Random::value()) return;
    // The same height above the enemy as the lowest tile of a death stack.
    const engine::Vector3 at =
        enemy.transform().position() + engine::Vector3::up() * (0.5f * CubeStackManager::cubeHalfHeight);
    engine::Transform* tile = CreateTile(at);
    // All phases of a chain fill the container of the last one, whichever phase is fighting.
    RPGTileContainer* container = FindLastRPGPhase().tileStackContainer.get();
    if (tile != nullptr && container != nullptr) container->AddTile(*tile);
}

void RPGPhase::OnEnemyDead(Entity& enemy) {
    Unfollow(enemy);
    const ::Player* hero = player.get();
    // PhaseRoutine sets player, so an enemy that dies before the routine has started needs the
    // level's player instead.
    if (hero == nullptr) hero = LevelPlayer();
    const Character* body = hero != nullptr ? hero->character.get() : nullptr;
    const int32_t count = body != nullptr && body->entityStats()
                              ? TileCount(body->GetStatValue(StatType::TileOnEnemyDie, 0.0f))
                              : 0;
    std::vector<engine::Ref<engine::Transform>> stack;
    const engine::Vector3 from = enemy.transform().position();
    for (int32_t i = 0; i < count; ++i) {
        // Builds from the bottom up, one cubeHalfHeight apart: tiles 0, 1 and 2 sit at 0.5, 1.5
        // and 2.5 times that height.
        const float height = (static_cast<float>(i) + 0.5f) * CubeStackManager::cubeHalfHeight;
        if (engine::Transform* tile = CreateTile(from + engine::Vector3::up() * height))
            stack.emplace_back(tile);
    }
    // An empty stack is stored as well; the payout passes over it without a wait.
    tileStacks.push_back(std::move(stack));
}

void RPGPhase::EnterPhase() {
    // Leaving first makes entering again a clean restart: no second routine runs beside the old
    // one and no event is followed twice.
    ExitPhase();
    routine = StartRoutine(PhaseRoutine());
}

void RPGPhase::ExitPhase() {
    StopRoutine(routine);
    routine = engine::RoutineHandle();
    DropWaits();
}

// The references double as a record of what is followed: they are set just before each Add and
// reset after each Remove, so calling this again, or with nothing followed, does nothing.
void RPGPhase::DropWaits() {
    if (PerkSystem* perks = perkSystem.get()) perks->OnPerkBought.Remove(this, &RPGPhase::OnPerkPicked);
    perkSystem.reset();
    if (SimpleTurnBasedController* fight = battle.get())
        fight->OnCombatEnded.Remove(this, &RPGPhase::OnFightEnded);
    battle.reset();
}

// Sets the flag that PhaseRoutine polls and stops following at once, so later purchases no longer
// reach this phase.
void RPGPhase::OnPerkPicked(BuyPerkData) {
    perkPicked = true;
    if (PerkSystem* perks = perkSystem.get()) perks->OnPerkBought.Remove(this, &RPGPhase::OnPerkPicked);
    perkSystem.reset();
}

// One-shot like OnPerkPicked: the flag ends the wait and the subscription goes with it.
void RPGPhase::OnFightEnded() {
    fightEnded = true;
    if (SimpleTurnBasedController* fight = battle.get())
        fight->OnCombatEnded.Remove(this, &RPGPhase::OnFightEnded);
    battle.reset();
}

bool RPGPhase::HeroHasLanded() const {
    const ::Player* hero = player.get();
    const SurferCharacterController* runner =
        hero != nullptr ? hero->surferCharacterController.get() : nullptr;
    const engine::Transform* model = runner != nullptr ? runner->characterTransform() : nullptr;
    // Without a model there is no height to wait for; false would hold PhaseRoutine here forever.
    if (model == nullptr) return true;
    const float height = model->localPosition().y;
    // Both bounds are exclusive, and the height is local, so it is measured from the model's
    // parent and not from the world's ground.
    return -k_LandedHeight < height && height < k_LandedHeight;
}

// Asks the character's animator first and the player's own second. With no hero or animator the
// answer is false, so the wait in PhaseRoutine ends instead of hanging.
bool RPGPhase::HeroIsWalking() const {
    const ::Player* hero = player.get();
    if (hero == nullptr) return false;
    Character* body = hero->character.get();
    engine::Animator* model = body != nullptr ? body->animator() : nullptr;
    if (model == nullptr) model = hero->animator();
    return model != nullptr && model->GetFloat(k_MovingSpeed) != 0.0f;
}

// Objects can disappear during each co_yield, so what is needed afterwards is kept as a reference
// and tested again. The raw hero pointer is fetched after the landing wait and not used beyond the
// walking wait.
engine::Routine RPGPhase::PhaseRoutine() {
    player = engine::Ref<::Player>(LevelPlayer());
    if (!player) {
        engine::Log::Error("Combat phase '" + name() + "' has no hero to fight");
        co_return;
    }
    co_yield engine::WaitUntil([this] { return HeroHasLanded(); });

    ::Player* hero = player.get();
    if (hero == nullptr) co_return;
    if (CubeStackManager* stack = hero->cubeStackManager.get()) stack->ResetDropGravityScale();
    hero->InitRPGPhase();
    const engine::Ref<Character> body = hero->character;
    if (Character* fighter = body.get()) {
        // The turn and the walk run together; without a playerPos the walk's target is where the
        // fighter already stands.
        engine::DORotateQuaternion(fighter->transform(), transform().rotation(), k_TurnSeconds);
        const engine::Transform* spot = playerPos.get();
        fighter->MoveTo(spot != nullptr ? spot->position() : fighter->transform().position());
    }
    if (SurferCharacterController* runner = hero->surferCharacterController.get()) runner->MoveBodyToOrigin();
    co_yield engine::WaitUntil([this] { return !HeroIsWalking(); });

    if (shouldPickPerk) {
        UIManager* screens = UIManager::Instance();
        auto* shop = screens != nullptr ? dynamic_cast<PerkUI*>(screens->perkUI.get()) : nullptr;
        // An empty shop has nothing to buy: the fight does not wait for a purchase.
        const bool offered = shop != nullptr && shop->Show();
        PerkSystem* perks = offered ? PerkSystem::Instance() : nullptr;
        // Reset on every visit: a true left from an earlier purchase would end the wait below at
        // once. No wait lies between Show and the subscription, so the routine does not pause with
        // the shop open and unfollowed.
        perkPicked = false;
        if (perks != nullptr) {
            perkSystem = engine::Ref<PerkSystem>(perks);
            perks->OnPerkBought.Add(this, &RPGPhase::OnPerkPicked);
        }
        OnStartFight(CountSubWave());
        if (perks != nullptr) co_yield engine::WaitUntil([this] { return perkPicked; });
        // This pause also runs when nothing was offered.
        co_yield engine::WaitForSeconds(k_AfterPerkSeconds);
    }

    SimpleTurnBasedController* fight = SimpleTurnBasedController::Instance();
    if (fight == nullptr || !body) {
        engine::Log::Error("Combat phase '" + name() + "' has no battle controller or no fighting hero");
        co_return;
    }
    fight->playerEntities = {body};
    fight->meleeEnemies = enemies;
    fight->projectileEnemies = rangeEnemies;
    // Has to be cleared before InitializeCombat. If a fight ended inside that call and the flag
    // were cleared afterwards, the wait below would never finish.
    fightEnded = false;
    // Followed before the start, so a fight that ends inside the call is still heard.
    battle = engine::Ref<SimpleTurnBasedController>(fight);
    fight->OnCombatEnded.Add(this, &RPGPhase::OnFightEnded);
    fight->InitializeCombat();
    co_yield engine::WaitUntil([this] { return fightEnded; });

    using Corvane::Analytics::AnalyticsManager;
    // A hero who no longer exists counts as defeated. This path returns before the payout, so the
    // stacked tiles are not handed over and no next phase starts.
    if (!body || body->IsDead()) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            DesignEvent::Design_LevelFail(*analytics);
            DesignEvent::Design_ChapterFail(*analytics);
        }
        ZR_LevelController::OnLevelFailed();
        co_return;
    }

    const engine::Ref<RPGTileContainer> target = FindLastRPGPhase().tileStackContainer;
    for (std::size_t s = 0; s < tileStacks.size(); ++s) {
        // The stacks were built upwards, so counting down takes the top tile first: size 3 gives
        // 2, 1, 0. The test comes before the decrement because an unsigned index is never below 0.
        for (std::size_t i = tileStacks[s].size(); i-- > 0;) {
            engine::Transform* tile = tileStacks[s][i].get();
            // Container and tile are read again for each step, as either may have gone during the
            // wait.
            if (RPGTileContainer* container = target.get(); container != nullptr && tile != nullptr)
                container->AddTile(*tile);
            co_yield engine::WaitForSeconds(k_TileInterval);
        }
    }

    // Only the last phase of a chain gets past this block, so the extra tiles and the end of the
    // level come once per chain. The test against this keeps a phase linked to itself from
    // entering itself again.
    if (RPGPhase* next = nextRPGPhase.get(); next != nullptr && next != this) {
        // Stopping this routine from inside lets it finish the step.
        ExitPhase();
        next->EnterPhase();
        OnEndFight();
        co_return;
    }

    const int32_t extra = TileCount(body->GetStatValue(StatType::TileAmountAtBegin, 0.0f));
    for (int32_t i = 0; i < extra; ++i) {
        const Character* fighter = body.get();
        if (fighter == nullptr) break;
        // The pose is read anew for each tile, so the tiles follow the hero if he moves or turns
        // between the waits.
        const engine::Transform& pose = fighter->transform();
        engine::Transform* tile = CreateTile(pose.position() + pose.forward() * k_BeginTilesAhead);
        if (RPGTileContainer* container = target.get(); container != nullptr && tile != nullptr)
            container->AddTile(*tile);
        co_yield engine::WaitForSeconds(k_TileInterval);
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        DesignEvent::Design_LevelComplete(*analytics);
    co_yield engine::WaitForSeconds(k_BeforeEndSeconds);
    ZR_LevelController::OnEndPhase();
    OnEndFight();
}

// Enemies may outlive the phase, and their events would then call into a destroyed object.
void RPGPhase::OnDestroy() {
    DropWaits();
    for (const auto* list : {&enemies, &rangeEnemies}) {
        for (const auto& enemy : *list) {
            if (Character* live = enemy.get()) Unfollow(*live);
        }
    }
}

// Counts this phase too: in a chain A, B, C the result is 3 from A and 1 from C.
int32_t RPGPhase::CountSubWave() const {
    int32_t count = 1;
    // A chain is laid out once and never loops; the bound guards an authoring slip all the same.
    for (const RPGPhase* phase = nextRPGPhase.get(); phase != nullptr && phase != this && count < 1024;
         phase = phase->nextRPGPhase.get()) {
        ++count;
    }
    return count;
}

RPGPhase& RPGPhase::FindLastRPGPhase() {
    RPGPhase* last = this;
    // Follows one link fewer than CountSubWave counts, so each next phase exists: from A in A, B,
    // C it takes two steps and ends at C. A phase without a successor returns itself.
    for (int32_t step = 1; step < CountSubWave(); ++step)
        last = last->nextRPGPhase.get();
    return *last;
}

// Registers only the authored setup; the enemy lists, tile stacks, flags and routine handle are
// built up while the phase runs.
void RPGPhase::Reflect(engine::TypeBuilder<RPGPhase>& t) {
    t.Base<LevelPhaseBase>();
    t.Field("tilePrefab", &RPGPhase::tilePrefab);
    t.Field("tileStackContainer", &RPGPhase::tileStackContainer);
    t.Field("enemySpawnPivot", &RPGPhase::enemySpawnPivot);
    t.Field("playerPos", &RPGPhase::playerPos);
    t.Field("roadLength", &RPGPhase::roadLength);
    t.Field("shouldPickPerk", &RPGPhase::shouldPickPerk);
    t.Field("nextRPGPhase", &RPGPhase::nextRPGPhase);
}
