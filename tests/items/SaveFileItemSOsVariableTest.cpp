/*
 * Covers a variable that holds items in memory as one shared list and stores them in a save file
 * as guids. A read turns the stored guids into items through the variable's item lists, and falls
 * back to a copy of the editor's initial list when the store is missing or empty. Tests that start
 * from stored guids call Store before value(), because later reads return the list already built;
 * Clear makes the variable read again.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/base/Error.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/World.h"
#include "items/ItemsTypes.h"
#include "items/SaveFileItemSOsVariable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Ref;
using engine::SaveFile;
using persistence_test::Asset;
using persistence_test::LoadContent;
using Tessarine::Events::ValueDataChanged;

namespace {

class SaveFileItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFile::SetDataFolder(world.dataPath());
        RegisterItemsTypes();
        // Owned and Unlisted share the key owned but start from different items, and Unlisted has
        // no item lists, so a test can tell where its result came from.
        LoadContent({
            {"items/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword"}})"},
            {"items/Bow.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "bow"}})"},
            {"items/Axe.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "axe"}})"},
            {"items/Weapons.asset.json", R"({"type": "ItemListSO", "fields": {"m_InitialValue": [
                {"$asset": "items/Sword"}, {"$asset": "items/Bow"}]}})"},
            {"items/Tools.asset.json", R"({"type": "ItemListSO", "fields": {"m_InitialValue": [
                {"$asset": "items/Axe"}]}})"},
            {"vars/Owned.asset.json", R"({"type": "SaveFileItemSOsVariable", "fields": {"m_Key": "owned",
                "m_InitialValue": [{"$asset": "items/Sword"}],
                "m_ItemSOLists": [{"$asset": "items/Weapons"}, {"$asset": "items/Tools"}]}})"},
            {"vars/Unlisted.asset.json", R"({"type": "SaveFileItemSOsVariable", "fields": {"m_Key": "owned",
                "m_InitialValue": [{"$asset": "items/Bow"}]}})"},
        });
        sword = &Asset<ItemSO>("items/Sword");
        bow = &Asset<ItemSO>("items/Bow");
        axe = &Asset<ItemSO>("items/Axe");
        owned = &Asset<SaveFileItemSOsVariable>("vars/Owned");
    }

    static std::vector<ItemSO*> Items(const SaveFileItemSOsVariable::ItemList& list) {
        std::vector<ItemSO*> items;
        for (const auto& item : *list)
            items.push_back(item.get());
        return items;
    }
    // Writes past the variable, as an earlier run would have left the file.
    static void Store(const std::vector<std::string>& guids) { SaveFile::Save("owned", guids); }

    engine::testing::World world;
    ItemSO* sword = nullptr;
    ItemSO* bow = nullptr;
    ItemSO* axe = nullptr;
    SaveFileItemSOsVariable* owned = nullptr;
};

TEST_F(SaveFileItemsTest, StoredGuidsResolveInStoredOrderSkippingUnknownOnes) {
    // The Axe comes from the second item list and the Sword from the first, so both are searched,
    // and the result keeps the stored order: axe, then sword, with ghost dropped.
    Store({"axe", "ghost", "sword"});
    EXPECT_EQ(Items(owned->value()), (std::vector<ItemSO*>{axe, sword}));
    EXPECT_EQ(owned->value(), owned->value()); // one runtime list
}

TEST_F(SaveFileItemsTest, EmptyOrMissingStoreGivesACopyOfTheEditorList) {
    EXPECT_EQ(Items(owned->value()), (std::vector<ItemSO*>{sword}));
    // Reading the fallback must not write it to the store.
    EXPECT_FALSE(owned->hasKey());
    owned->Clear();
    Store({});
    EXPECT_EQ(Items(owned->value()), (std::vector<ItemSO*>{sword}));
}

TEST_F(SaveFileItemsTest, GuidsThatAllFailGiveAnEmptyList) {
    Store({"ghost"});
    // A store that holds guids counts as present even if none resolves, so the result is empty and
    // not the editor's Sword.
    EXPECT_TRUE(owned->value()->empty());
}

TEST_F(SaveFileItemsTest, WithoutItemListsTheStoreIsNotRead) {
    Store({"sword"});
    EXPECT_EQ(Items(Asset<SaveFileItemSOsVariable>("vars/Unlisted").value()), (std::vector<ItemSO*>{bow}));
}

TEST_F(SaveFileItemsTest, WritingSavesTheGuidsAndRaisesForANewListOnly) {
    int events = 0;
    owned->onValueChanged.Add([&](ValueDataChanged<SaveFileItemSOsVariable::ItemList>) { ++events; });
    auto list = std::make_shared<std::vector<Ref<ItemSO>>>(
        std::vector<Ref<ItemSO>>{Ref<ItemSO>(bow), Ref<ItemSO>(axe)});
    owned->value(list);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>("owned", {}),
              (std::vector<std::string>{"bow", "axe"}));
    EXPECT_TRUE(owned->hasKey());

    list->push_back(Ref<ItemSO>(sword)); // a change inside the list is saved only by a write
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>("owned", {}).size(), 2u);
    // The same pointer is written again, so no event is raised, but its third item is saved.
    owned->value(list);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>("owned", {}),
              (std::vector<std::string>{"bow", "axe", "sword"}));
}

TEST_F(SaveFileItemsTest, ClearDeletesTheKeyAndTheNextReadCopiesTheEditorList) {
    Store({"axe"});
    EXPECT_EQ(Items(owned->value()), (std::vector<ItemSO*>{axe}));
    owned->Clear();
    EXPECT_FALSE(owned->hasKey());
    EXPECT_EQ(Items(owned->value()), (std::vector<ItemSO*>{sword}));
}

TEST_F(SaveFileItemsTest, GetItemsConvertsOrFails) {
    Store({"sword", "axe"});
    const auto items = owned->GetItems<ItemSO>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].get(), axe);
    // The stored items are plain ItemSO objects, so asking for a subclass must throw instead of
    // skipping them or giving null.
    class OtherItem : public ItemSO {};
    EXPECT_THROW(owned->GetItems<OtherItem>(), engine::InvalidCastError);
}

} // namespace
