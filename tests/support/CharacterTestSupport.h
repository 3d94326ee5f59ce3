/*
 * Lets a test spawn a Character whose base stats are exactly the values it lists. MakeAsset stores
 * the values in a contributor held inside the asset, and the asset offers that contributor as its
 * one stat source. MakeCharacter then gives the asset to a new Character while its object is
 * inactive.
 */
#pragma once
// Combatants built in code for the character tests: an enemy asset with fixed base stats and a
// Character made the way a template makes one (asset set before it wakes).
#include "engine/assets/DataAsset.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "levels/characters/Character.h"
#include "levels/characters/EntityAssets.h"
#include "levels/runner/RunnerContent.h"
#include "rpg/stats/IStatContributor.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CharacterKit {

using Corvane::RPG::IStatContributor;
using Corvane::RPG::StatModifier;
using Corvane::RPG::StatType;

class FixedContributor : public IStatContributor {
public:
    std::vector<BaseValueStat> bases;

    // The coroutine walks the member vector itself, so bases must not be changed while a generator
    // is still being read.
    Corvane::RPG::Generator<BaseValueStat> GetBaseValueStats() const override {
        for (const auto& pair : bases)
            co_yield pair;
    }
    // Yields nothing. The loop over an empty list is there because a co_yield in the body is what
    // makes this a coroutine and gives the caller a valid, empty generator.
    Corvane::RPG::Generator<std::shared_ptr<StatModifier>> GetStatModifiers() const override {
        for (const auto& modifier : std::vector<std::shared_ptr<StatModifier>>{})
            co_yield modifier;
    }
};

class FixedEnemySO : public EnemySO {
public:
    FixedContributor contributor;
    // The pointer leads into this asset, so it is good only while the asset lives.
    std::vector<const IStatContributor*> CollectStatContributors() const override { return {&contributor}; }
};

inline FixedEnemySO& MakeAsset(std::vector<IStatContributor::BaseValueStat> bases, bool isStatic = false) {
    auto& asset = engine::CreateAsset<FixedEnemySO>();
    asset.contributor.bases = std::move(bases);
    asset.isStaticStats(isStatic);
    return asset;
}

inline int EnemyLayer() {
    return engine::Layers::NameToLayer(RunnerContent::k_EnemyLayer);
}

inline Character& MakeCharacter(Corvane::RPG::EntitySO* asset, int layer,
                                const std::string& name = "Character") {
    auto& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    object.layer(layer);
    auto* character = object.AddComponent<Character>();
    character->entitySO(asset);
    object.SetActive(true);
    return *character;
}

} // namespace CharacterKit
