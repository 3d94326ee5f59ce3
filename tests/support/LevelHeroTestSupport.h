#pragma once
// A running level for the shop and battle tests: the Tile currency behind a currency manager, the pool
// and combat effect managers, and a level controller held by a game controller whose hero (layer 31)
// has a fighting body with the given base stats.
#include "tests/support/CharacterTestSupport.h"
#include "tests/support/RunnerTestSupport.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/characters/Character.h"
#include "levels/characters/Player.h"
#include "levels/runner/RunnerContent.h"
#include "rpg/effects/CombatEffectManager.h"
#include "services/pools/PoolManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace LevelHeroKit {

// A game controller that holds the level given to it and starts none of its own.
class HeldLevelGame : public GameController {
public:
    void Hold(ZR_LevelController& level) { levelController = engine::Ref<ZR_LevelController>(&level); }

protected:
    void Start() override {}
};

// The Tile currency ("tiles") behind a currency manager; the balance it starts with.
inline CurrencySO* MakeTiles(float balance) {
    const auto report = engine::AssetDatabase::LoadFiles({
        {"hero/Tiles.asset.json",
         R"({"type": "CurrencySO", "fields": {"m_Key": "tiles", "currencyType": "Tile"}})"},
        {"hero/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
            "m_Keys": ["Tile"], "m_Values": [{"$asset": "hero/Tiles"}]}}})"},
    });
    EXPECT_TRUE(report.ok()) << (report.ok() ? std::string() : report.errors.front());
    auto* tiles = engine::AssetDatabase::Load<CurrencySO>("hero/Tiles");
    engine::SceneObject& object = engine::SceneObject::Create("Currencies");
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    auto* emitter = object.AddComponent<CurrencyIconsEmitter>();
    emitter->dictionary(engine::AssetDatabase::Load<CurrencyDictionarySO>("hero/All"));
    object.AddComponent<CurrencyManager>()->emitter(emitter);
    object.SetActive(true);
    tiles->value(balance);
    return tiles;
}

inline Corvane::RPG::CombatEffectManager& MakeEffectManager() {
    engine::SceneObject::Create("PoolManager").AddComponent<Corvane::PoolManagement::PoolManager>();
    return *engine::SceneObject::Create("CombatEffectManager")
                .AddComponent<Corvane::RPG::CombatEffectManager>();
}

struct Level {
    ZR_LevelController* controller = nullptr;
    Player* player = nullptr;
    Character* hero = nullptr;
};

// The level object with the hero at the origin facing +z, held by a game controller.
inline Level MakeLevel(std::vector<Corvane::RPG::IStatContributor::BaseValueStat> heroStats) {
    Level level;
    engine::SceneObject& root = engine::SceneObject::Create("Level");
    HeroRig::Hero rig = HeroRig::MakeHero();
    rig.root->transform().SetParent(&root.transform(), false);
    engine::SceneObject& body = engine::SceneObject::Create("Fighter", &rig.root->transform());
    body.SetActive(false);
    body.layer(RunnerContent::k_HeroLayer);
    level.hero = body.AddComponent<Character>();
    level.hero->entitySO(&CharacterKit::MakeAsset(std::move(heroStats)));
    body.SetActive(true);
    level.player = rig.root->AddComponent<Player>();
    level.player->surferCharacterController = engine::Ref<SurferCharacterController>(rig.runner);
    level.player->cubeStackManager = engine::Ref<CubeStackManager>(rig.stack);
    level.player->character = engine::Ref<Character>(level.hero);
    level.player->surferAnimatorController =
        engine::Ref<engine::AnimatorController>(&engine::CreateAsset<engine::AnimatorController>());
    level.player->rpgAnimatorController =
        engine::Ref<engine::AnimatorController>(&engine::CreateAsset<engine::AnimatorController>());
    level.controller = root.AddComponent<ZR_LevelController>();
    engine::SceneObject::Create("Game").AddComponent<HeldLevelGame>()->Hold(*level.controller);
    return level;
}

} // namespace LevelHeroKit
