/*
 * Checks that a level's content can be played through, and returns the problems as text instead of
 * stopping at the first one. CheckLevel compares the hero, the enemies and the progress view with
 * the level's fights, CheckPerks looks at the shop's perks and roll tiers, and CheckSounds looks
 * up sound keys such as those from PlayedSoundKeys. Each gives a list in which empty means passed,
 * and Report logs such a list and turns it into a bool.
 */
#include "levels/LevelContentCheck.h"

#include "levels/ManualUpgradableLevelModule.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/characters/Character.h"
#include "levels/characters/EntityAssets.h"
#include "levels/characters/Player.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "levels/phases/RPGPhase.h"
#include "levels/screens/BattleProgressUI.h"
#include "rpg/entities/EntitySO.h"
#include "rpg/stats/EntityStats.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/SoundLibrarySO.h"
#include "services/audio/SoundManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Enum.h"
#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <sstream>

namespace LevelContentCheck {
namespace {

using Corvane::RPG::EntitySO;
using Corvane::RPG::EntityStats;
using Corvane::RPG::StatType;

// The content file of an asset, as the loader names it in its own errors.
std::string FileOf(const engine::Object& object, std::string_view extension) {
    const std::string* path = engine::AssetDatabase::PathOf(object);
    // An object without a path in the asset database has no file to blame, so its name is given
    // instead.
    if (path == nullptr) return "(made at run time) " + object.name();
    return *path + std::string(extension);
}

std::string Number(float value) {
    // Stream formatting drops trailing zeros: 2.5 prints as "2.5", where std::to_string would
    // print "2.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}

// Builds the entity's stats, reads one value and gives the stats back. An entity for which no
// stats can be made counts as 0, which the MovementSpeed checks then report.
float StatAt(const EntitySO& entity, StatType stat) {
    const std::shared_ptr<EntityStats> stats = EntitySO::CreateEntityStats(entity, false);
    if (!stats) return 0.0f;
    // Copied out before the release below, since the table may not be read after it.
    const float value = stats->GetStatValue(stat, 0.0f);
    // A static-stats asset answers with its shared cached table; any other table is this call's own.
    if (!entity.isStaticStats()) EntityStats::Release(stats, true, false);
    return value;
}

// The hero's place in a fight: the phase's playerPos, else the phase's own position.
engine::Vector3 HeroPlace(const RPGPhase& phase) {
    const engine::Transform* place = phase.playerPos.get();
    return place != nullptr ? place->position() : phase.transform().position();
}

// Where the fight puts an enemy of the cell: the spawn pivot's local point (-x, 0, y).
engine::Vector3 CellPlace(const RPGPhase& phase, const EnemyData& enemy) {
    const engine::Transform* pivot = phase.enemySpawnPivot.get();
    const engine::Transform& origin = pivot != nullptr ? *pivot : phase.transform();
    // Cell (2, 5) becomes the local point (-2, 0, 5), which the pivot, or the phase itself when it
    // has none, turns into a world position. This has to match the placement used when enemies are
    // spawned, or the range check measures the wrong spot.
    return origin.TransformPoint(engine::Vector3(-static_cast<float>(enemy.gridPosition.x), 0.0f,
                                                 static_cast<float>(enemy.gridPosition.y)));
}

} // namespace

const std::vector<std::string>& PlayedSoundKeys() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> list = {"BGM.Gameplay",      "SFX.Fail",        "SFX.Win",
                                         "SFX.Confetti",      "SFX.TileCollect", "SFX.TileCurrency",
                                         "SFX.TransformTile", "SFX.Jump",        "SFX.CardAppear",
                                         "SFX.SelectCard",    "SFX.Healing"};
        // The general effects come from the enum's entries, so a new GeneralSFX value is checked
        // without a change here. The keys listed above must be kept in step by hand.
        for (const auto& entry : engine::EnumType::Of<GeneralSFX>().entries())
            list.push_back("GeneralSFX." + std::string(entry.name));
        return list;
    }();
    return keys;
}

std::vector<std::string> CheckLevel(const ZR_LevelAsset& asset, const ZR_LevelController& controller) {
    std::vector<std::string> failures;
    const std::string file = FileOf(asset, ".asset.json");

    const Player* player = controller.Player();
    const Character* hero = player != nullptr ? player->character.get() : nullptr;
    const EntitySO* heroAsset = hero != nullptr ? hero->entitySO() : nullptr;
    // The later checks need the hero's speed and range, so a missing hero ends the check with this
    // one failure.
    if (heroAsset == nullptr) {
        failures.push_back(file + ": the level template has no hero with an entity asset");
        return failures;
    }
    const float heroSpeed = StatAt(*heroAsset, StatType::MovementSpeed);
    // Written as a negated comparison so that a NaN speed fails too; "heroSpeed <= 0" would let it
    // pass.
    if (!(heroSpeed > 0.0f))
        failures.push_back(FileOf(*heroAsset, ".asset.json") + ": the hero's MovementSpeed is " +
                           Number(heroSpeed) + ", not above 0");
    const float range = StatAt(*heroAsset, StatType::AttackRange);

    // Distances are measured on the phase prefab, since the check needs its hero place and spawn
    // pivot and not a running fight.
    RPGPhase* prototype = controller._rpgPhasePrefab.get();
    size_t largestFight = 0;
    for (size_t i = 0; i < asset.levelBasedRPGPhaseDatas.size(); ++i) {
        const auto& fight = asset.levelBasedRPGPhaseDatas[i];
        // Fights of 3, 5 and 2 sub-waves give 5, the number of markers the progress view is held
        // to below.
        largestFight = std::max(largestFight, fight.subPhaseDatas.size());
        for (size_t j = 0; j < fight.subPhaseDatas.size(); ++j) {
            for (const EnemyData& enemy : fight.subPhaseDatas[j].enemies) {
                const std::string where =
                    file + ": fight " + std::to_string(i) + " sub-wave " + std::to_string(j) + " cell (" +
                    std::to_string(enemy.gridPosition.x) + ", " + std::to_string(enemy.gridPosition.y) + ")";
                EnemySO* item = enemy.enemySO.get();
                if (item == nullptr) {
                    failures.push_back(where + ": no enemy asset");
                    continue;
                }
                // The level must be set before StatAt builds the stats. Cells that share one enemy
                // asset at levels 1 and 4 are therefore read separately, each at its own level.
                if (const auto module = item->GetModule<ManualUpgradableLevelModule>())
                    module->SetUpgradeLevel(enemy.level);
                const float speed = StatAt(*item, StatType::MovementSpeed);
                if (!(speed > 0.0f))
                    failures.push_back(FileOf(*item, ".asset.json") + ": MovementSpeed at level " +
                                       std::to_string(enemy.level) + " is " + Number(speed) +
                                       ", not above 0");
                // Without a phase there are no places to measure. That is reported once after the
                // loops, not for each cell, while the speed check above still runs.
                if (prototype == nullptr) continue;
                const float distance = (CellPlace(*prototype, enemy) - HeroPlace(*prototype)).magnitude();
                // Straight-line distance, with the limit itself allowed. With the pivot unrotated
                // at the origin and the hero at (0, 0, -2), cell (3, 2) lies at (-3, 0, 2), a
                // distance of 5: a range of 5 passes and 4.5 fails.
                if (distance > range)
                    failures.push_back(where + ": " + Number(distance) +
                                       " from the hero, beyond its AttackRange " + Number(range));
            }
        }
    }
    // A level without fights needs no combat phase, so its absence is a failure only when there is
    // fight data.
    if (prototype == nullptr && !asset.levelBasedRPGPhaseDatas.empty())
        failures.push_back(file + ": the level template has no combat phase");

    for (const BattleProgressUI* progress : engine::FindObjectsOfType<BattleProgressUI>(true)) {
        // Spare markers are fine. With a largest fight of 5 sub-waves, a view with 6 nodes passes
        // and one with 4 fails.
        if (progress->nodes.size() < largestFight)
            failures.push_back(file + ": the battle progress view has " +
                               std::to_string(progress->nodes.size()) + " markers for a fight of " +
                               std::to_string(largestFight) + " sub-waves");
    }
    return failures;
}

std::vector<std::string> CheckPerks(const PerkSystem& perks, std::string_view file) {
    std::vector<std::string> failures;
    const std::string prefix = std::string(file) + ": ";
    bool anyForeverFree = false;
    for (const auto& perk : perks.perks) {
        if (!perk) continue;
        // An empty price list also counts as free, because all_of is true for an empty range.
        const bool freeAtEveryStack = std::all_of(perk->priceByStack.begin(), perk->priceByStack.end(),
                                                  [](float p) { return p == 0.0f; });
        // One perk must meet all three conditions at once: a maxStack of 0, which stands for no
        // limit, no price at any stack, and not being prioritizable. A free perk with maxStack 3
        // does not count, as it could run out.
        if (perk->maxStack == 0 && freeAtEveryStack && !perk->canBePrioritized()) anyForeverFree = true;
    }
    if (!anyForeverFree)
        failures.push_back(prefix +
                           "no perk is free at every stack without a stack limit, so a shop can offer "
                           "nothing the player can take");
    if (perks._perkRandomTiers.empty()) failures.push_back(prefix + "the perk system has no roll tier");
    for (size_t t = 0; t < perks._perkRandomTiers.size(); ++t) {
        const auto& tier = perks._perkRandomTiers[t];
        const std::string where = prefix + "tier " + std::to_string(t);
        if (tier.randomSets.empty()) failures.push_back(where + " has no set");
        for (size_t s = 0; s < tier.randomSets.size(); ++s) {
            const auto& strategies = tier.randomSets[s].randomStretagies;
            // An empty set fails here as well, since any_of is false for an empty range. A
            // strategy that deals 0 cards does not count, and one without a filter casts to null
            // and is passed over.
            const bool offersFree =
                std::any_of(strategies.begin(), strategies.end(), [](const auto& strategy) {
                    return strategy.perkNum > 0 &&
                           dynamic_cast<const FreePerkFilter*>(strategy.filter.get()) != nullptr;
                });
            if (!offersFree) failures.push_back(where + " set " + std::to_string(s) + " deals no free card");
        }
    }
    return failures;
}

std::vector<std::string> CheckSounds(const Corvane::Template::SoundManager* sounds,
                                     const std::vector<std::string>& keys, std::string_view file) {
    const std::string prefix = std::string(file) + ": ";
    // One failure stands for the whole list here; without a manager there are no libraries to
    // search.
    if (sounds == nullptr) return {prefix + "no sound manager plays the level's sounds"};
    // Gathers the general and scene libraries into one list. Effects and music are not kept apart,
    // so a key passes whichever kind of library holds it.
    std::vector<const SoundLibrarySO*> libraries = {sounds->generalSFXLibrary(), sounds->generalBGMLibrary()};
    for (const auto& library : sounds->sceneSFXLibraries())
        libraries.push_back(library.get());
    for (const auto& library : sounds->sceneBGMLibraries())
        libraries.push_back(library.get());
    std::vector<std::string> failures;
    for (const std::string& key : keys) {
        const bool found =
            std::any_of(libraries.begin(), libraries.end(), [&key](const SoundLibrarySO* library) {
                // A library slot may be empty, so null entries are skipped during the search
                // instead of being filtered out beforehand.
                return library != nullptr && library->Library.ContainsKey(key);
            });
        if (!found)
            failures.push_back(prefix + "the sound \"" + key +
                               "\" is in no library of the sound manager or of the loaded scenes");
    }
    return failures;
}

// Logs the complete list before answering, so a single run shows all the problems handed to it.
bool Report(const std::vector<std::string>& failures) {
    for (const std::string& failure : failures)
        engine::Log::Error("Content check failed: " + failure);
    return failures.empty();
}

} // namespace LevelContentCheck
