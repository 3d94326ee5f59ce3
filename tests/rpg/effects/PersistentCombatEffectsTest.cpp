/*
 * Exercises the store of won combat effects: winning, upgrading, saving, reloading, and putting
 * the won list on an entity. Small assets are built from inline JSON; the store asset refers to
 * one list of the effects that can be won and to another that receives the won ones. A win becomes
 * an entry in the won list and a guid in the store's record, which goes to a save file that the
 * tests read back through OnDisk. Upgrade levels live on the modules of the effect assets, so
 * Restart reloads the content before the store applies the record again.
 */
#include "tests/support/EffectTestSupport.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "items/UpgradableItemModule.h"
#include "rpg/effects/CombatEffectDataSO.h"
#include "rpg/effects/CombatEffectListApplier.h"
#include "rpg/effects/CombatEffectListSO.h"
#include "rpg/effects/PersistentCombatEffectsSO.h"
#include "rpg/effects/StatModifierEffect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace EffectTestKit;
using EntityTestKit::MakeAsset;
using EntityTestKit::MakeEntity;

namespace {

// An upgrade module with three levels and no requirements.
class ThreeLevelModule : public UpgradableItemModule {
public:
    // A module starts at level 1, so two upgrades succeed and the next one is refused.
    int32_t maxUpgradeLevel() const override { return 3; }
    RequirementList GetUpgradeRequirementsOfLevel(int32_t) const override { return {}; }
    static void Reflect(engine::TypeBuilder<ThreeLevelModule>& t) {
        // The content names this type in "$type", so it has to be registered under the same name
        // before LoadContent runs.
        t.Name("ThreeLevelModule");
        t.Base<UpgradableItemModule>();
    }
};

// Of the two effects, the one with an upgrade module. Its guid is what the save record stores, and
// its 0.5 raises an attack of 10 to 15.
const char* const k_AtkUp = R"({"type": "Corvane::RPG::CombatEffectDataSO", "fields": {
    "m_guid": "g-atk", "m_ItemModules": [{"$type": "ThreeLevelModule"}],
    "_data": {"$type": "Corvane::RPG::StatModifierEffect::Data",
              "statModifier": {"m_StatType": "AttackDamage", "m_ModifierType": "PercentageAdditive",
              "m_Value": 0.5},
              "duration": 0}}})";
const char* const k_Regen = R"({"type": "Corvane::RPG::CombatEffectDataSO", "fields": {
    "m_guid": "g-regen",
    "_data": {"$type": "Corvane::RPG::HealEffect::Data", "maxStack": 1, "flatHeal": 2, "timeStep": 1,
              "duration": 0}}})";
// The save file name has to match the one in OnDisk and in the tests that write or look for the
// file.
const char* const k_Store = R"({"type": "Corvane::RPG::PersistentCombatEffectsSO", "fields": {
    "m_guid": "g-store", "m_SaveFileName": "persistent_effects",
    "_allEffectsList": {"$asset": "effects/AllPersistentEffects"},
    "_persistentEffectsList": {"$asset": "effects/PersistentEffects"}}})";

class PersistentCombatEffectsTest : public ::testing::Test, protected EffectWorld {
protected:
    void SetUp() override {
        engine::Register<ThreeLevelModule>();
        LoadContent();
    }
    void TearDown() override {
        EntitySO::ClearCache();
        engine::AssetDatabase::UnloadAll();
    }

    // What a start of the game sees: the content loaded afresh (modules at level 1, lists empty).
    void LoadContent() {
        // Unloading first drops the module levels and won entries of the previous load. The member
        // pointers belong to that load too, so each is fetched again below.
        engine::AssetDatabase::UnloadAll();
        const auto report = engine::AssetDatabase::LoadFiles(
            {{"effects/AtkUp.asset.json", k_AtkUp},
             {"effects/Regen.asset.json", k_Regen},
             {"effects/AllPersistentEffects.asset.json",
              R"({"type": "Corvane::RPG::CombatEffectListSO",
                  "fields": {"m_InitialValue": [{"$asset": "effects/AtkUp"},
                  {"$asset": "effects/Regen"}]}})"},
             {"effects/PersistentEffects.asset.json", R"({"type": "Corvane::RPG::CombatEffectListSO"})"},
             {"effects/PersistentCombatEffects.asset.json", k_Store}});
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(report.ok()) << report.errors.front();
        atkUp = engine::AssetDatabase::Load<CombatEffectDataSO>("effects/AtkUp");
        regen = engine::AssetDatabase::Load<CombatEffectDataSO>("effects/Regen");
        all = engine::AssetDatabase::Load<CombatEffectListSO>("effects/AllPersistentEffects");
        won = engine::AssetDatabase::Load<CombatEffectListSO>("effects/PersistentEffects");
        store = engine::AssetDatabase::Load<PersistentCombatEffectsSO>("effects/PersistentCombatEffects");
    }
    // Save files are left alone, so whatever the won list and the levels hold afterwards came from
    // disk through Load.
    void Restart() {
        LoadContent();
        store->Load();
    }
    std::vector<std::string> WonNames() const {
        std::vector<std::string> names;
        for (const auto& asset : *won)
            names.push_back(asset ? asset->name() : "none");
        return names;
    }
    // The record as the file holds it.
    std::shared_ptr<PersistentCombatEffectsData> OnDisk() const {
        // Reads the file anew on each call, so it shows what was written and not the store's
        // memory. Null means there is no such record.
        return engine::SaveFile::Load<std::shared_ptr<PersistentCombatEffectsData>>(
            "default", nullptr, engine::SaveFileSettings("persistent_effects"));
    }
    // Works only for an asset that has an upgrade module; regen has none.
    int32_t LevelOf(const CombatEffectDataSO& asset) const {
        return asset.GetModule<UpgradableItemModule>()->upgradeLevel();
    }

    CombatEffectDataSO* atkUp = nullptr;
    CombatEffectDataSO* regen = nullptr;
    CombatEffectListSO* all = nullptr;
    CombatEffectListSO* won = nullptr;
    PersistentCombatEffectsSO* store = nullptr;
};

TEST_F(PersistentCombatEffectsTest, ANewEffectIsWonAndWrittenAtOnceAndWinningItAgainUpgradesIt) {
    store->Load();
    engine::Prefs::SetInt("SkillTreeNode_Claimed", 1); // written by the claim just before the grant
    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(atkUp));
    EXPECT_EQ(WonNames(), (std::vector<std::string>{"AtkUp"}));
    // On disk at once, with the preference store: a crash now loses neither.
    auto disk = OnDisk();
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->PersistentEffectIds, (std::vector<std::string>{"g-atk"}));
    // Reads the preferences back from disk: the test sets the claim but never saves it, which is
    // left to the grant.
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetInt("SkillTreeNode_Claimed"), 1);

    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(atkUp));
    // An upgrade changes the level, here from 1 to 2, and adds no second entry to the list or the
    // record.
    EXPECT_EQ(LevelOf(*atkUp), 2);
    EXPECT_EQ(WonNames(), (std::vector<std::string>{"AtkUp"}));
    EXPECT_EQ(OnDisk()->PersistentEffectIds, (std::vector<std::string>{"g-atk"}));
    EXPECT_EQ(OnDisk()->PersistentEffectLevels.at("g-atk"), 2);
    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(atkUp));
    EXPECT_FALSE(store->TryAddOrUpgradePersistentEffect(atkUp)); // at its maximum
    EXPECT_EQ(LevelOf(*atkUp), 3);
    // Without an upgrade module a second win upgrades nothing.
    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(regen));
    EXPECT_FALSE(store->TryAddOrUpgradePersistentEffect(regen));
    EXPECT_EQ(WonNames(), (std::vector<std::string>{"AtkUp", "Regen"}));
}

TEST_F(PersistentCombatEffectsTest, WonEffectsAndTheirLevelsSurviveARestartInTheOrderWon) {
    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(regen)); // loads the record first
    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(atkUp));
    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(atkUp));
    Restart();
    // The full list has AtkUp before Regen, so the reverse order here can only come from the
    // record.
    EXPECT_EQ(WonNames(), (std::vector<std::string>{"Regen", "AtkUp"}));
    EXPECT_EQ(LevelOf(*atkUp), 2);
    EXPECT_EQ(store->data()->PersistentEffectIds, (std::vector<std::string>{"g-regen", "g-atk"}));
}

TEST_F(PersistentCombatEffectsTest, AnOlderRecordWithoutLevelsStillLoads) {
    // A file as written before the levels were kept.
    std::ofstream(world.dataPath() / "persistent_effects")
        << R"({"format": 1, "entries": {"default": {"type": "Corvane::RPG::PersistentCombatEffectsData",
               "value": {"PersistentEffectIds": ["g-atk"]}}}})";
    // The temporary stream has closed the file by the end of the statement above, so Load sees all
    // of it. With no level stored, the module stays at level 1.
    store->Load();
    EXPECT_EQ(WonNames(), (std::vector<std::string>{"AtkUp"}));
    EXPECT_EQ(LevelOf(*atkUp), 1);
}

TEST_F(PersistentCombatEffectsTest, ASavedGuidNoLongerListedIsSkippedButKept) {
    auto record = std::make_shared<PersistentCombatEffectsData>();
    // g-gone belongs to no loaded asset. It cannot enter the won list, but its id and its level 3
    // must outlast the next save, or content that lacks an effect would cut down the record.
    record->PersistentEffectIds = {"g-gone", "g-regen"};
    record->PersistentEffectLevels = {{"g-gone", 3}};
    engine::SaveFile::Save("default", record, engine::SaveFileSettings("persistent_effects"));
    store->Load();
    EXPECT_EQ(WonNames(), (std::vector<std::string>{"Regen"}));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "g-gone not found"));
    EXPECT_TRUE(store->TryAddOrUpgradePersistentEffect(atkUp));
    const auto disk = OnDisk();
    EXPECT_EQ(disk->PersistentEffectIds, (std::vector<std::string>{"g-gone", "g-regen", "g-atk"}));
    EXPECT_EQ(disk->PersistentEffectLevels.at("g-gone"), 3);
}

TEST_F(PersistentCombatEffectsTest, AnEffectOutsideTheListIsRefusedWithAWarning) {
    auto& stranger = engine::CreateAsset<CombatEffectDataSO>(); // no guid of the list
    store->Load();
    // Cleared so that the warning found below can only come from the attempt itself.
    world.log().Clear();
    EXPECT_FALSE(store->TryAddOrUpgradePersistentEffect(&stranger));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, " not found"));
    // The direct add refuses it as well, and neither refusal creates a save file.
    store->AddPersistentffect(&stranger);
    EXPECT_TRUE(WonNames().empty());
    EXPECT_FALSE(engine::SaveFile::FileExists("persistent_effects"));
}

TEST_F(PersistentCombatEffectsTest, TwoListedEffectsWithOneGuidKeepTheFirstAndNameBoth) {
    auto& first = engine::CreateAsset<CombatEffectDataSO>();
    first.name("First");
    auto& second = engine::CreateAsset<CombatEffectDataSO>();
    second.name("Second");
    // Neither asset was given a guid, so they clash. Both are added before Load, which is the call
    // expected to report it.
    all->Add(engine::Ref<CombatEffectDataSO>(&first));
    all->Add(engine::Ref<CombatEffectDataSO>(&second));
    store->Load();
    EXPECT_TRUE(Logged(world.log(), engine::LogLevel::Error, "\"First\" and \"Second\" share the guid"));
    // The earlier of the two wins the lookup, and the clash does not disturb other guids.
    EXPECT_EQ(store->FindEffect(""), &first);
    EXPECT_EQ(store->FindEffect("g-atk"), atkUp);
}

TEST_F(PersistentCombatEffectsTest, AddingWithoutTheWonTestListsAnEffectTwiceInMemoryOnly) {
    store->Load();
    // Unlike TryAddOrUpgradePersistentEffect, this neither looks for an earlier win nor saves: two
    // calls leave two entries in the list and in the record, and no file.
    store->AddPersistentffect(atkUp);
    store->AddPersistentffect(atkUp);
    EXPECT_EQ(WonNames(), (std::vector<std::string>{"AtkUp", "AtkUp"}));
    EXPECT_EQ(store->data()->PersistentEffectIds, (std::vector<std::string>{"g-atk", "g-atk"}));
    EXPECT_FALSE(engine::SaveFile::FileExists("persistent_effects"));
}

TEST_F(PersistentCombatEffectsTest, TheApplierPutsEveryListedEffectOnItsTarget) {
    store->Load();
    store->TryAddOrUpgradePersistentEffect(atkUp);
    store->TryAddOrUpgradePersistentEffect(regen);
    Entity& hero =
        MakeEntity(&MakeAsset({{StatType::MaxHealth, 100.0f}, {StatType::AttackDamage, 10.0f}}), {}, "Hero");
    auto& object = engine::SceneObject::Create("Applier");
    auto* applier = object.AddComponent<CombatEffectListApplier>();
    applier->list(engine::Ref<CombatEffectListSO>(won));
    applier->target(engine::Ref<engine::SceneObject>(&hero.sceneObject()));
    applier->ApplyAll();
    const auto* effects = EffectsOn(*manager, hero);
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->size(), 2u);
    for (const auto& effect : *effects) {
        EXPECT_EQ(effect->ownedCombatantID(), -1);
        EXPECT_TRUE(HasAll(effect->tags(), CombatEffectTag::By_System));
    }
    // The percentage modifier gives 10 * (1 + 0.5) = 15.
    EXPECT_FLOAT_EQ(hero.GetStatValue(StatType::AttackDamage, 0.0f), 15.0f);
}

TEST_F(PersistentCombatEffectsTest, ApplyingAnEmptyListDoesNothing) {
    Entity& hero = MakeEntity(&MakeAsset({{StatType::MaxHealth, 100.0f}}), {}, "Hero");
    auto& object = engine::SceneObject::Create("Applier");
    auto* applier = object.AddComponent<CombatEffectListApplier>();
    applier->list(engine::Ref<CombatEffectListSO>(won));
    applier->target(engine::Ref<engine::SceneObject>(&hero.sceneObject()));
    // The count is taken after the setup, so one more line would mean that ApplyAll logged
    // something. EffectsOn answers null, not an empty list, for an entity that never got an
    // effect.
    const auto lines = world.log().Entries().size();
    applier->ApplyAll();
    EXPECT_EQ(EffectsOn(*manager, hero), nullptr);
    EXPECT_EQ(world.log().Entries().size(), lines);
}

TEST_F(PersistentCombatEffectsTest, EffectAssetsDescribeThemselvesThroughTheirRecord) {
    engine::Boxed value;
    // Parameters are looked up on the effect's _data record, so flatHeal is found there while the
    // asset's own name is not.
    EXPECT_TRUE(regen->TryGetParamValue("flatHeal", value));
    EXPECT_EQ(value.Get<float>(), 2.0f);
    EXPECT_FALSE(regen->TryGetParamValue("name", value)); // the record answers for the asset
    // Without a record the asset answers itself: its name is found, and Data comes back as none.
    auto& bare = engine::CreateAsset<CombatEffectDataSO>();
    bare.name("Bare");
    EXPECT_EQ(bare.GetParamValue("name").Get<std::string>(), "Bare");
    EXPECT_TRUE(bare.GetParamValue("Data").IsNone());
}

} // namespace
