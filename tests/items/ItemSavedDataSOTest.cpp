/*
 * Tests a store that keeps a record for each saved variant of an item and hands out copies of the
 * item to match. AddNewSave creates the record and a copy that is either bound to it or merely set
 * up from it, DeleteSavedItem takes such a copy and removes its record, and the GetAll calls build
 * copies again from the records. Card and Variant are minimal types plugged into the store's
 * template that note what it does to them. Each test starts from the same cards, lists and store,
 * loaded from JSON by the fixture.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/base/Error.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/World.h"
#include "items/ItemSavedDataSO.h"
#include "items/ItemsTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Ref;
using persistence_test::Asset;
using persistence_test::LoadContent;

namespace ItemSavedDataTest {

// Card and Variant refer to each other, so Variant is declared here and the body of Card::Bind
// waits until Variant is complete.
class Variant;

// A stand-in for the game's item with variants: binding keeps the variant and marks the copy with its id.
class Card : public ItemSO {
public:
    void Bind(const std::shared_ptr<Variant>& variant);
    std::shared_ptr<Variant> bound;
    // Tells a copy that was only set up from one that was bound.
    int setupCalls = 0;
    static void Reflect(engine::TypeBuilder<Card>& t) { t.Base<ItemSO>(); }
};

// None of these methods overrides anything: the store is a template over this class and reaches it
// by member name, so renaming a member can break the build.
class Variant {
public:
    virtual ~Variant() = default;
    int varietyID = 0;
    std::string guid;
    RarityType rarityType = RarityType::Common;
    int level = 0;
    std::string note;
    int cleared = 0;

    // The downcast holds because the store is instantiated with Card as its item type.
    void SetupItem(ItemSO& item) { ++static_cast<Card&>(item).setupCalls; }
    void BindToItem(ItemSO& item) { item.GetOrAddModule<VarietyItemModule>()->Init(varietyID); }
    // Writes -1 but leaves the module in place, so an unbound card still has one.
    void UnbindToItem(ItemSO& item) { item.GetOrAddModule<VarietyItemModule>()->Init(-1); }
    // Only counts the call. The card keeps its binding and its id.
    void Clear() { ++cleared; }
    void SetupAdditionalData(const std::vector<engine::Boxed>& objects) {
        // Only the first object is read, and it must hold a std::string; with an empty list the
        // note stays as it was.
        if (!objects.empty()) note = objects.front().Get<std::string>();
    }
    // These fields are what a save carries; the cleared counter is left out.
    static void Reflect(engine::TypeBuilder<Variant>& t) {
        t.Field("varietyID", &Variant::varietyID);
        t.Field("guid", &Variant::guid);
        t.Field("rarityType", &Variant::rarityType);
        t.Field("level", &Variant::level);
        t.Field("note", &Variant::note);
    }
};

void Card::Bind(const std::shared_ptr<Variant>& variant) {
    // The old variant must let go first, since both write to the same id module. Going from id 0
    // to id 1, the unbind writes -1 and the bind then writes 1; the other way round the card would
    // end at -1.
    if (bound) bound->UnbindToItem(*this);
    variant->BindToItem(*this);
    bound = variant;
}

// The record type is an argument of the store and also derives from the store's nested Data. It is
// therefore declared before the alias and defined after it, and the template has to cope with an
// incomplete CardData.
class CardData;
class CardSavedDataSO;
using CardStore = ItemSavedDataSO<CardData, Card, Variant>;

class CardData : public CardStore::Data {
public:
    static void Reflect(engine::TypeBuilder<CardData>& t) { t.Base<CardStore::Data>(); }
};

class CardSavedDataSO : public CardStore {
public:
    static void Reflect(engine::TypeBuilder<CardSavedDataSO>& t) { t.Base<CardStore>(); }
};

} // namespace ItemSavedDataTest

using namespace ItemSavedDataTest;

namespace {

int IdOf(const Ref<Card>& copy) {
    const auto module = copy->GetModule<VarietyItemModule>();
    // -1 stands both for a missing module and for an unbound one, so this cannot tell the two
    // apart.
    return module ? module->varietyID() : -1;
}

class ItemSavedDataSOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before anything is saved, so that the files land in the test world's own folder.
        engine::SaveFile::SetDataFolder(world.dataPath());
        RegisterItemsTypes();
        engine::Register<Card>();
        engine::Register<Variant>();
        engine::Register<CardData>();
        engine::Register<CardSavedDataSO>();
        LoadAll();
    }
    void LoadAll() {
        // The store refers to Deck alone, which holds both cards. FireOnly is not wired to the
        // store and serves as a narrower filter.
        LoadContent({
            {"cards/Fire.asset.json", R"({"type": "ItemSavedDataTest::Card", "fields": {"m_guid": "fire"}})"},
            {"cards/Ice.asset.json", R"({"type": "ItemSavedDataTest::Card", "fields": {"m_guid": "ice"}})"},
            {"cards/Deck.asset.json", R"({"type": "ItemListSO", "fields": {"m_InitialValue": [
                {"$asset": "cards/Fire"}, {"$asset": "cards/Ice"}]}})"},
            {"cards/FireOnly.asset.json", R"({"type": "ItemListSO", "fields": {"m_InitialValue": [
                {"$asset": "cards/Fire"}]}})"},
            {"cards/Saved.asset.json", R"({"type": "ItemSavedDataTest::CardSavedDataSO", "fields": {
                "m_guid": "saved-cards", "m_SaveFileName": "cards.json", "m_Key": "cards",
                "_allItemManagers": [{"$asset": "cards/Deck"}]}})"},
        });
        fire = Ref<Card>(&Asset<Card>("cards/Fire"));
        ice = Ref<Card>(&Asset<Card>("cards/Ice"));
        store = &Asset<CardSavedDataSO>("cards/Saved");
    }

    engine::testing::World world;
    Ref<Card> fire;
    Ref<Card> ice;
    CardSavedDataSO* store = nullptr;
};

TEST_F(ItemSavedDataSOTest, AddNewSaveKeepsAVariantAndBindsACopy) {
    const auto copy =
        store->AddNewSave(fire, RarityType::Epic, 3, true, {engine::Boxed(std::string("foil"))});
    EXPECT_NE(copy.get(), fire.get());
    EXPECT_EQ(copy->guid(), "fire");
    EXPECT_EQ(IdOf(copy), 0);
    const auto& variants = store->data()->varietyDatas;
    ASSERT_EQ(variants.size(), 1u);
    EXPECT_EQ(variants[0]->guid, "fire");
    EXPECT_EQ(variants[0]->rarityType, RarityType::Epic);
    EXPECT_EQ(variants[0]->level, 3);
    EXPECT_EQ(variants[0]->note, "foil");
    // The copy holds the stored record itself, not a duplicate of it.
    EXPECT_EQ(copy->bound, variants[0]);

    // With the bind flag false the copy goes through SetupItem instead and gets no id module, so
    // IdOf gives -1.
    const auto setUp = store->AddNewSave(ice, RarityType::Rare, 1, false, {});
    EXPECT_EQ(setUp->setupCalls, 1);
    EXPECT_EQ(IdOf(setUp), -1);
}

TEST_F(ItemSavedDataSOTest, FreedIdsAreReusedLastFreedFirst) {
    std::vector<Ref<Card>> copies;
    for (int i = 0; i < 6; ++i)
        copies.push_back(store->AddNewSave(fire, RarityType::Common, i, true, {}));
    EXPECT_EQ(IdOf(copies[5]), 5);
    // Six saves used ids 0 to 5. Freeing 3 and then 5 makes the next saves take 5, then 3, and
    // only then the fresh id 6.
    EXPECT_TRUE(store->DeleteSavedItem(copies[3]));
    EXPECT_TRUE(store->DeleteSavedItem(copies[5]));
    EXPECT_EQ(IdOf(store->AddNewSave(fire, RarityType::Common, 0, true, {})), 5);
    EXPECT_EQ(IdOf(store->AddNewSave(fire, RarityType::Common, 0, true, {})), 3);
    EXPECT_EQ(IdOf(store->AddNewSave(fire, RarityType::Common, 0, true, {})), 6);
}

TEST_F(ItemSavedDataSOTest, DeleteSavedItemNeedsABoundCopy) {
    const auto bound = store->AddNewSave(fire, RarityType::Common, 0, true, {});
    // Held by value, so the record survives its removal from the store and its counter can still
    // be read.
    const auto variant = store->data()->varietyDatas.front();
    const auto loose = store->AddNewSave(fire, RarityType::Common, 0, false, {});
    EXPECT_FALSE(store->DeleteSavedItem(loose)); // no variety module
    EXPECT_FALSE(store->DeleteSavedItem(fire));
    EXPECT_TRUE(store->DeleteSavedItem(bound));
    EXPECT_EQ(variant->cleared, 1);
    EXPECT_FALSE(store->DeleteSavedItem(bound)); // already gone
    // The record left over belongs to the loose copy: a save is kept whether or not its copy was
    // bound.
    EXPECT_EQ(store->data()->varietyDatas.size(), 1u);
}

TEST_F(ItemSavedDataSOTest, GetAllSavedItemFiltersByItemOrCatalogue) {
    store->AddNewSave(fire, RarityType::Common, 1, true, {});
    store->AddNewSave(ice, RarityType::Common, 2, true, {});
    store->AddNewSave(fire, RarityType::Common, 3, true, {});
    // An empty reference means no filter, and the copies come in the order the records were added.
    const auto all = store->GetAllSavedItem(Ref<Card>(), true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->guid(), "ice");
    const auto fires = store->GetAllSavedItem(fire, false);
    ASSERT_EQ(fires.size(), 2u);
    EXPECT_EQ(fires[0]->setupCalls, 1);
    const auto ofFireOnly =
        store->GetAllSavedItemOfItemManager(Ref<ItemListSO>(&Asset<ItemListSO>("cards/FireOnly")), true);
    // Two of the three records are of fire; a null list, as below, lifts the filter and gives all
    // three.
    EXPECT_EQ(ofFireOnly.size(), 2u);
    EXPECT_EQ(store->GetAllSavedItemOfItemManager(Ref<ItemListSO>(), true).size(), 3u);
}

TEST_F(ItemSavedDataSOTest, AVariantOfAnUnknownItemFails) {
    auto variant = std::make_shared<Variant>();
    variant->guid = "ghost";
    store->data()->varietyDatas.push_back(variant);
    // A guid without an item is an error, not a skipped entry, so one such record fails the whole
    // query.
    EXPECT_THROW(store->GetAllSavedItem(Ref<Card>(), true), engine::KeyNotFoundError);
}

TEST_F(ItemSavedDataSOTest, LoadingNumbersTheVariantsAfresh) {
    store->AddNewSave(fire, RarityType::Legendary, 7, true, {});
    store->AddNewSave(ice, RarityType::Common, 1, true, {});
    store->Save();
    // The first two saves used ids 0 and 1, and loading does not start the count again. An id is
    // thus good only until the next load and must not be kept as a lasting key.
    store->Load(); // ids go on counting: 2 and 3
    const auto& variants = store->data()->varietyDatas;
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0]->varietyID, 2);
    EXPECT_EQ(variants[1]->varietyID, 3);
    EXPECT_EQ(variants[0]->rarityType, RarityType::Legendary);
    EXPECT_EQ(variants[0]->level, 7);
}

} // namespace
