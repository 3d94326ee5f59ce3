/*
 * Follows a variety through its life in the store: saved as a record, bound to a copy of the item,
 * changed through that copy, written out, read back and deleted. The fixture loads a sword, a list
 * that holds it and a store that points to the list. While a copy is bound, a rarity change on its
 * module reaches the record without a call to the store; deleting the variety ends that link.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/storage/SaveFile.h"
#include "engine/testing/World.h"
#include "items/ItemSO.h"
#include "items/ItemSavedDataSO.h"
#include "items/ItemsTypes.h"
#include "items/RarityItemModule.h"
#include "items/VarietyItemModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Ref;
using persistence_test::Asset;
using persistence_test::LoadContent;

// The saved-variety asset over plain items and the base variety record: the one binder there is.
namespace VarietySaveTest {

// Named before it is defined because the alias takes it as an argument, while the class itself
// derives from the store's Data.
class VarietyData;
using Store = ItemSavedDataSO<VarietyData, ItemSO, ItemSO::VarietyData>;

class VarietyData : public Store::Data {
public:
    static void Reflect(engine::TypeBuilder<VarietyData>& t) { t.Base<Store::Data>(); }
};

class VarietySavedDataSO : public Store {
public:
    static void Reflect(engine::TypeBuilder<VarietySavedDataSO>& t) { t.Base<Store>(); }
};

} // namespace VarietySaveTest

using namespace VarietySaveTest;

namespace {

class VarietySave : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SaveFile::SetDataFolder(world.dataPath());
        RegisterItemsTypes();
        engine::Register<VarietyData>();
        engine::Register<VarietySavedDataSO>();
        // The sword starts out Common, so another rarity on a copy can only have come from a
        // record, and a change to the original would show.
        LoadContent({
            {"items/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword", "m_ItemModules": [
                {"$type": "RarityItemModule", "m_RarityType": "Common"}]}})"},
            {"items/All.asset.json", R"({"type": "ItemListSO", "fields": {"m_InitialValue": [
                {"$asset": "items/Sword"}]}})"},
            {"items/Varieties.asset.json", R"({"type": "VarietySaveTest::VarietySavedDataSO", "fields": {
                "m_guid": "sword-varieties", "m_SaveFileName": "varieties.json", "m_Key": "varieties",
                "_allItemManagers": [{"$asset": "items/All"}]}})"},
        });
        sword = Ref<ItemSO>(&Asset<ItemSO>("items/Sword"));
        store = &Asset<VarietySavedDataSO>("items/Varieties");
    }

    static int IdOf(const Ref<ItemSO>& item) {
        const auto module = item->GetModule<VarietyItemModule>();
        // -100 marks a missing module, to keep it apart from the -1 that unbinding leaves in an
        // existing one.
        return module ? module->varietyID() : -100;
    }

    engine::testing::World world;
    Ref<ItemSO> sword;
    VarietySavedDataSO* store = nullptr;
};

} // namespace

TEST_F(VarietySave, ANewVarietyBindsACopyThatTheRecordFollowsUntilDeleted) {
    const Ref<ItemSO> copy = store->AddNewSave(sword, RarityType::Epic, 3, true, {});
    ASSERT_TRUE(copy);
    // Copied out of the list so that the record can still be examined after the delete.
    const auto record = store->data()->varietyDatas.at(0);
    EXPECT_EQ(copy->varietyData(), record);
    EXPECT_EQ(IdOf(copy), record->varietyID);
    EXPECT_EQ(copy->GetModule<RarityItemModule>()->rarityType(), RarityType::Epic);
    // The catalogue's item itself is left as it was.
    EXPECT_EQ(sword->GetModule<VarietyItemModule>(), nullptr);
    EXPECT_EQ(sword->GetModule<RarityItemModule>()->rarityType(), RarityType::Common);

    copy->GetModule<RarityItemModule>()->rarityType(RarityType::Mythic);
    EXPECT_EQ(record->rarityType, RarityType::Mythic);

    EXPECT_TRUE(store->DeleteSavedItem(copy)); // clears the record, which unbinds the copy
    EXPECT_EQ(copy->varietyData(), nullptr);
    EXPECT_EQ(IdOf(copy), -1);
    // The copy moves on to Rare while the record stays at Mythic, which proves that the rarity
    // handler is gone.
    copy->GetModule<RarityItemModule>()->rarityType(RarityType::Rare);
    EXPECT_EQ(record->rarityType, RarityType::Mythic);
}

TEST_F(VarietySave, SavedVarietiesReadBackAndBindFreshCopies) {
    store->AddNewSave(sword, RarityType::Legendary, 4, true, {});
    store->Save();
    store->Load();
    const auto copies = store->GetAllSavedItem(sword, true);
    ASSERT_EQ(copies.size(), 1u);
    // Fetched after Load, so the comparisons below are with the record that was read back.
    const auto& record = store->data()->varietyDatas.at(0);
    EXPECT_EQ(record->guid, "sword");
    EXPECT_EQ(record->level, 4);
    EXPECT_EQ(copies[0]->varietyData(), record);
    EXPECT_EQ(copies[0]->GetModule<RarityItemModule>()->rarityType(), RarityType::Legendary);
    EXPECT_EQ(IdOf(copies[0]), record->varietyID);

    // The same record is already bound to the first copy. A copy that is only set up takes the
    // rarity from it but no link.
    const auto setUp = store->GetAllSavedItem(sword, false);
    ASSERT_EQ(setUp.size(), 1u);
    EXPECT_EQ(setUp[0]->varietyData(), nullptr);
    EXPECT_EQ(setUp[0]->GetModule<RarityItemModule>()->rarityType(), RarityType::Legendary);
}
