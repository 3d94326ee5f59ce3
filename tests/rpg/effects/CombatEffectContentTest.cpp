/*
 * Boots the shipped game and checks its effect assets together with the code that loads them. One
 * test gives a new entity the shipped healing effect and expects the first level's manager to show
 * its visual. The other reads the descriptions of two assets and adds one of them to the
 * persistent store, which must reach the disk.
 */
#include "tests/support/EffectTestSupport.h"

#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/storage/SaveFile.h"
#include "game/GameTypes.h"
#include "rpg/effects/CombatEffectDataSO.h"
#include "rpg/effects/CombatEffectListSO.h"
#include "rpg/effects/HealEffect.h"
#include "rpg/effects/PersistentCombatEffectsSO.h"
#include "tests/support/ShippedGameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace EffectTestKit;
using EntityTestKit::MakeAsset;
using EntityTestKit::MakeEntity;

namespace {

// The shipped game, booted into the first level.
class ShippedCombatEffects : public shipped_game::ShippedGameTest {
protected:
    void TearDown() override { EntitySO::ClearCache(); }
};

TEST_F(ShippedCombatEffects, TheFirstLevelHasTheManagerWithAVisualForEveryKindThatShowsOne) {
    CombatEffectManager* manager = CombatEffectManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->defaultVFXs().size(), 4u);
    auto regen = engine::AssetDatabase::Load<CombatEffectDataSO>("effects/Effect_Regen");
    ASSERT_NE(regen, nullptr);
    Entity& hero = MakeEntity(&MakeAsset({{StatType::MaxHealth, 100.0f}}), {}, "Hero");
    // The cast is unchecked, so this asset has to stay a heal effect. The effect is made without
    // an owner: id -1 and no owner stats.
    auto effect = std::static_pointer_cast<HealEffect>(
        regen->Data()->GetEffect(CombatEffectTag::By_System, -1, nullptr));
    manager->AddEffect(&hero, effect);
    ASSERT_NE(effect->hipVFX().instance(), nullptr);
    EXPECT_EQ(effect->hipVFX().instance()->name(), "HealVFX(Clone)");
    // The manager warns when a kind has no default visual, so an empty list shows the lookup found
    // one.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(ShippedCombatEffects, EffectsAreDescribedInEnglishAndLastingOnesAreKeptOnDisk) {
    auto* atkUp = engine::AssetDatabase::Load<CombatEffectDataSO>("effects/Effect_AtkUp");
    auto* regen = engine::AssetDatabase::Load<CombatEffectDataSO>("effects/Effect_Regen");
    ASSERT_NE(atkUp, nullptr);
    ASSERT_NE(regen, nullptr);
    EXPECT_EQ(atkUp->Data()->GetEffectDesc(std::nullopt), "+10% Dmg");
    EXPECT_EQ(regen->Data()->GetEffectDesc(std::nullopt), "Heals 2 every 1s for 0s");

    auto* store = engine::AssetDatabase::Load<PersistentCombatEffectsSO>("effects/PersistentCombatEffects");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsLoaded()); // by the level's saved-data manager
    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(atkUp));
    // No separate save call comes before this, so adding the effect must write the file itself.
    EXPECT_TRUE(engine::SaveFile::FileExists("persistent_effects"));
    ASSERT_TRUE(store->persistentEffectsList());
    EXPECT_EQ(store->persistentEffectsList()->count(), 1);
}

} // namespace
