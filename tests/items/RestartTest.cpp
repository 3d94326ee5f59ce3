/*
 * Checks that values saved in one engine run are read back by a second run that loads its content
 * afresh. Boot registers the types, loads the same content and creates the manager in both runs,
 * so a difference from the initial values has to come from the saved files. The first run writes
 * through the variables, quits and copies its data folder to a kept folder; the second copies that
 * folder into its own world, reloads the preferences and then boots. The order matters: saving
 * comes before the first copy, and reloading comes after the second.
 */
#include "tests/support/ContentTestSupport.h"

#include "core/persistence/PPrefBoolVariable.h"
#include "core/persistence/PPrefDatetimeVariable.h"
#include "core/persistence/PPrefStringVariable.h"
#include "core/persistence/PPrefVector3Variable.h"
#include "core/persistence/SavedDataManager.h"
#include "core/persistence/SavedDataSO.h"
#include "core/ranges/RangePPrefFloatProgressSO.h"
#include "core/ranges/RangePPrefFloatVariable.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/World.h"
#include "items/ItemsTypes.h"
#include "items/PPrefItemSOVariable.h"
#include "items/SaveFileItemSOsVariable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using engine::Ref;
using persistence_test::Asset;
using persistence_test::LoadContent;

namespace RestartTestTypes {

// Saved payload of ProfileSO. Both fields start empty, so the values found in the second run must
// have come through the save file.
struct ProfileData : SavedData {
    std::string nickname;
    std::vector<int> scores;
    static void Reflect(engine::TypeBuilder<ProfileData>& t) {
        t.Name("RestartTest::ProfileData");
        t.Base<SavedData>();
        t.Field("nickname", &ProfileData::nickname);
        t.Field("scores", &ProfileData::scores);
    }
};

class ProfileSO : public SavedDataSO<ProfileData> {
public:
    static void Reflect(engine::TypeBuilder<ProfileSO>& t) {
        // The profile asset in Boot gives this string as its type, so the two must change
        // together.
        t.Name("RestartTest::ProfileSO");
        t.Base<SavedDataSO<ProfileData>>();
    }
};

} // namespace RestartTestTypes

using RestartTestTypes::ProfileSO;

namespace {

// The game's content for this test: the same files in both runs.
void Boot(const std::filesystem::path& dataPath) {
    // The data folder is set before anything below can read a save; the manager loads its profile
    // as soon as it is created.
    engine::SaveFile::SetDataFolder(dataPath);
    RegisterItemsTypes();
    engine::Register<ProfileSO>();
    LoadContent({
        {"items/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword"}})"},
        {"items/Bow.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "bow"}})"},
        {"items/All.asset.json", R"({"type": "ItemListSO", "fields": {"m_InitialValue": [
            {"$asset": "items/Sword"}, {"$asset": "items/Bow"}]}})"},
        {"v/Music.asset.json",
         R"({"type": "PPrefBoolVariable", "fields": {"m_Key": "music", "m_InitialValue": true}})"},
        {"v/Name.asset.json", R"({"type": "PPrefStringVariable", "fields": {"m_Key": "name"}})"},
        {"v/Reward.asset.json", R"({"type": "PPrefDatetimeVariable", "fields": {"m_Key": "reward"}})"},
        {"v/Spot.asset.json", R"({"type": "PPrefVector3Variable", "fields": {"m_Key": "spot"}})"},
        {"v/Equipped.asset.json", R"({"type": "PPrefItemSOVariable", "fields": {"m_Key": "equipped",
            "m_ItemSOList": {"$asset": "items/All"}}})"},
        {"v/Owned.asset.json", R"({"type": "SaveFileItemSOsVariable", "fields": {"m_Key": "owned",
            "m_ItemSOLists": [{"$asset": "items/All"}]}})"},
        {"v/HpMin.asset.json", R"({"type": "PPrefFloatVariable", "fields": {"m_Key": "hp-min"}})"},
        {"v/HpMax.asset.json",
         R"({"type": "PPrefFloatVariable", "fields": {"m_Key": "hp-max", "m_InitialValue": 1}})"},
        {"v/Hp.asset.json", R"({"type": "PPrefFloatVariable", "fields": {"m_Key": "hp"}})"},
        {"v/HpRange.asset.json", R"({"type": "RangePPrefFloatVariable", "fields": {
            "m_PPrefMinVariable": {"$asset": "v/HpMin"}, "m_PPrefMaxVariable": {"$asset": "v/HpMax"}}})"},
        {"v/HpProgress.asset.json", R"({"type": "RangePPrefFloatProgressSO", "fields": {
            "m_RangeVariable": {"$asset": "v/HpRange"}, "m_PersistentValue": {"$asset": "v/Hp"}}})"},
        {"s/Profile.asset.json", R"({"type": "RestartTest::ProfileSO", "fields": {"m_guid": "profile",
            "m_SaveFileName": "profile.json", "m_Key": "main", "m_EncryptionType": "AES"}})"},
        {"m/Manager.template.json", R"({"object": {"name": "Manager", "components": [
            {"type": "SavedDataManager", "fields": {"m_SavedDataSOs": [{"$asset": "s/Profile"}]}}]}})"},
    });
    // Instantiation comes last because the template and the profile it refers to must already be
    // in the asset database.
    engine::Instantiate(Asset<engine::ObjectTemplate>("m/Manager"));
}

TEST(Restart, ANewEngineOverTheSameDataFolderReadsEverythingBack) {
    // The process id keeps test processes that run side by side out of each other's folder, and
    // remove_all clears what an earlier process with the same id may have left.
    const auto kept = std::filesystem::temp_directory_path() / ("zr-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(kept);
    // The tick count ends in non-zero digits, so a store that rounded it to a coarser unit would
    // fail the exact comparison in the second run.
    const engine::DateTime rewardAt(638'448'111'070'001'234);
    {
        engine::testing::World world;
        Boot(world.dataPath());
        Asset<PPrefBoolVariable>("v/Music").value(false);
        Asset<PPrefStringVariable>("v/Name").value("Ada");
        Asset<PPrefDatetimeVariable>("v/Reward").value(rewardAt);
        // 1e-7f would turn into zero if it were written with six fixed decimals.
        Asset<PPrefVector3Variable>("v/Spot").value(engine::Vector3(0.1f, -2.5f, 1e-7f));
        Asset<PPrefItemSOVariable>("v/Equipped").value(Ref<ItemSO>(&Asset<ItemSO>("items/Bow")));
        Asset<SaveFileItemSOsVariable>("v/Owned").value(
            std::make_shared<std::vector<Ref<ItemSO>>>(std::vector<Ref<ItemSO>>{
                Ref<ItemSO>(&Asset<ItemSO>("items/Bow")), Ref<ItemSO>(&Asset<ItemSO>("items/Sword"))}));
        auto& range = Asset<RangePPrefFloatVariable>("v/HpRange");
        range.maxValue(200);
        Asset<RangePPrefFloatProgressSO>("v/HpProgress").rangeProgress()->value(150);
        auto profile = Asset<ProfileSO>("s/Profile").data();
        profile->nickname = "ada";
        profile->scores = {3, 1, 4};
        world.Quit(); // the quit sequence saves the store and destroys the manager, which saves its assets
        // Copied after Quit, when the saves have been written, and while the first world is still
        // in scope.
        std::filesystem::copy(world.dataPath(), kept, std::filesystem::copy_options::recursive);
        // The test world does not unload content when it ends; the next run must load it afresh.
        engine::AssetDatabase::UnloadAll();
    }
    {
        engine::testing::World world;
        // Without overwrite_existing the copy would fail on a file that the new world's folder
        // already holds.
        std::filesystem::copy(kept, world.dataPath(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // The files in the data folder have just been replaced, so the preferences are read again
        // before Boot and the variables use them.
        engine::Prefs::Reload();
        Boot(world.dataPath());
        EXPECT_FALSE(Asset<PPrefBoolVariable>("v/Music").value());
        EXPECT_EQ(Asset<PPrefStringVariable>("v/Name").value(), "Ada");
        EXPECT_EQ(Asset<PPrefDatetimeVariable>("v/Reward").value().Ticks(), rewardAt.Ticks());
        EXPECT_EQ(Asset<PPrefVector3Variable>("v/Spot").value(), engine::Vector3(0.1f, -2.5f, 1e-7f));
        // The first run's items were unloaded, so the reference has to point at the Bow loaded in
        // this run.
        EXPECT_EQ(Asset<PPrefItemSOVariable>("v/Equipped").value().get(), &Asset<ItemSO>("items/Bow"));
        const auto owned = Asset<SaveFileItemSOsVariable>("v/Owned").value();
        ASSERT_EQ(owned->size(), 2u);
        // items/All lists the Sword first, so finding the Bow at index 0 shows that the saved
        // order is kept.
        EXPECT_EQ((*owned)[0].get(), &Asset<ItemSO>("items/Bow"));
        EXPECT_EQ(Asset<RangePPrefFloatVariable>("v/HpRange").maxValue(), 200);
        const auto progress = Asset<RangePPrefFloatProgressSO>("v/HpProgress").rangeProgress();
        EXPECT_EQ(progress->value(), 150);
        // (150 - 0) / (200 - 0) = 0.75, so the restored maximum and the restored value both take
        // part. The content starts hp-max at 1.
        EXPECT_FLOAT_EQ(progress->inverseLerpValue(), 0.75f);
        auto& profile = Asset<ProfileSO>("s/Profile");
        EXPECT_TRUE(profile.IsLoaded()); // loaded by the manager at its creation
        EXPECT_EQ(profile.data()->nickname, "ada");
        EXPECT_EQ(profile.data()->scores, (std::vector<int>{3, 1, 4}));
    }
    std::filesystem::remove_all(kept);
}

} // namespace
