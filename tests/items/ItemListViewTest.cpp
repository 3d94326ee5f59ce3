/*
 * Drives a list view of item cells through frame steps, button clicks, catalogue swaps and
 * destruction, and compares what it reports with exact expected sequences. The fixture writes its
 * content as JSON strings, loads it, then builds a small scene by hand and switches it on last.
 * Two logs carry the results: the fixture's notes for events the view raises, and a file-wide list
 * for what the cells' response components are told. Cells exist only after the first world step,
 * so tests that tap or index call Open() first, which also empties both logs.
 */
#include "tests/support/EconomyTestSupport.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Destroy.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "items/ItemCell.h"
#include "items/ItemCursor.h"
#include "items/ItemListView.h"
#include "items/ItemManagerSO.h"
#include "ui/responses/ISelectionResponse.h"

#include <string>
#include <vector>

using persistence_test::Asset;

namespace {

// Every selection and deselection of every cell, in order, as "select Name", "select! Name" (forced)
// and "deselect Name".
std::vector<std::string> s_Responses;

// Sits on the cell template beside ItemCell and logs the name of its own scene object. Tests
// expect that name to be the item's display name, as in "Gold hat", so these entries differ from
// the asset names such as "Gold" kept in the notes.
class RecordingResponse : public engine::Behaviour, public ISelectionResponse {
public:
    void Select(bool isForceSelect) override {
        s_Responses.push_back(std::string(isForceSelect ? "select! " : "select ") + sceneObject().name());
    }
    void Deselect() override { s_Responses.push_back("deselect " + sceneObject().name()); }
    static void Reflect(engine::TypeBuilder<RecordingResponse>& t) { t.Base<engine::Behaviour>(); }
};

// Five hats, the last one locked, in a catalogue whose hat in use is the fourth; a list view over it with
// a cursor, its cells in a container that fits its size to its preferred one.
class ItemListViewTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The Cell template below names this component by the text "RecordingResponse", so it is
        // registered before the content is loaded.
        engine::Register<RecordingResponse>("RecordingResponse");
        std::vector<engine::ContentFile> files;
        std::string list;
        for (const char* name : {"Red", "Green", "Blue", "Gold", "Crown"}) {
            // Starts with a comma because it is appended straight after the name module inside the
            // same JSON array; for the four other hats it adds nothing.
            const std::string lock =
                std::string(name) == "Crown"
                    ? R"(, {"$type": "UnlockableItemModule", "m_DefaultIsUnlocked": false})"
                    : "";
            // The short name serves as file name and guid, and the display name gets " hat" added:
            // "Red" becomes v/Red.asset.json with guid "Red" and display name "Red hat".
            files.push_back({std::string("v/") + name + ".asset.json",
                             std::string(R"({"type": "ItemSO", "fields": {"m_guid": ")") + name +
                                 R"(", "m_ItemModules": [{"$type": "NameItemModule", "m_DisplayName": ")" +
                                 name + " hat\"}" + lock + "]}}"});
            // Builds the catalogue's array in loop order, which later fixes the cell indexes: Red
            // 0, Green 1, Blue 2, Gold 3, Crown 4. The separator is left out for the first entry
            // only.
            list += std::string(list.empty() ? "" : ", ") + R"({"$asset": "v/)" + name + "\"}";
        }
        // This variable points at v/Hats and v/Hats points back at it, so both go into the same
        // LoadEconomy call.
        files.push_back({"v/InUse.asset.json", R"({"type": "PPrefItemSOVariable", "fields": {"m_Key": "hat",
            "m_ItemSOList": {"$asset": "v/Hats"}}})"});
        files.push_back({"v/Hats.asset.json", R"({"type": "ItemManagerSO", "fields": {"m_InitialValue": [)" +
                                                  list +
                                                  R"(], "m_CurrentItemInUse": {"$asset": "v/InUse"}}})"});
        // The ids "button", "thumb" and "lock" are resolved within the template. The lock image
        // belongs to the child object, so it can be switched on or off apart from the cell's
        // thumbnail.
        files.push_back({"v/Cell.template.json", R"({"object": {"name": "Cell", "components": [
            {"type": "engine::RectTransform"}, {"type": "engine::Button", "id": "button"},
            {"type": "engine::Image", "id": "thumb"},
            {"type": "engine::LayoutElement", "fields": {"m_PreferredHeight": 50}},
            {"type": "RecordingResponse"},
            {"type": "ItemCell", "fields": {"m_Button": {"$ref": "button"},
            "m_ThumbnailImage": {"$ref": "thumb"},
                "m_ThumbnailLock": {"$ref": "lock"}}}],
            "children": [{"name": "Lock", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::Image", "id": "lock"}]}]}})"});
        LoadEconomy(files);
        hats = &Asset<ItemManagerSO<>>("v/Hats");
        // Done before the view exists, so this use leaves no entry in the notes; opening the view
        // then has an item in use to select.
        hats->Use(engine::Ref<ItemSO>(Hat("Gold")));

        engine::SceneObject& root = engine::SceneObject::Create("HatList");
        // The root stays inactive until the view has its prefab, container and catalogue and the
        // listeners are attached. Activating it earlier would let the view start half wired.
        root.SetActive(false);
        root.AddComponent<engine::RectTransform>();
        engine::SceneObject& container = engine::SceneObject::Create("Content");
        container.transform().SetParent(&root.transform());
        content = container.AddComponent<engine::RectTransform>();
        // Supplies the preferred size that the fitter copies to the container; the catalogue swap
        // test sets it to 80 by 300 and reads the same numbers back from sizeDelta.
        contentSize = container.AddComponent<engine::LayoutElement>();
        auto* fitter = container.AddComponent<engine::ContentSizeFitter>();
        fitter->horizontalFit = engine::FitMode::PreferredSize;
        fitter->verticalFit = engine::FitMode::PreferredSize;
        view = root.AddComponent<ItemListView>();
        view->SetItemCellPrefab(&Asset<engine::ObjectTemplate>("v/Cell"));
        view->SetItemCellContainer(content);
        view->SetItemManager(hats);
        engine::SceneObject& cursorObject = engine::SceneObject::Create("Cursor");
        // The cursor starts under the root, so finding it under a cell later proves that it was
        // moved there.
        cursorObject.transform().SetParent(&root.transform());
        cursorObject.AddComponent<engine::RectTransform>();
        cursor = cursorObject.AddComponent<ItemCursor>();
        view->onItemSelected.AddListener([this](ItemListView::SelectedEventData d) { Note("selected", d); });
        view->onItemUsed.AddListener([this](ItemListView::UsedEventData d) { Note("used", d); });
        view->onItemPreviewed.AddListener(
            [this](ItemListView::PreviewedEventData d) { Note("previewed", d); });
        view->onDatasetChanged.AddListener([this] { notes.push_back("dataset"); });
        root.SetActive(true);
    }

    ItemSO* Hat(const char* name) { return &Asset<ItemSO>(std::string("v/") + name); }

    // Checks that the event names this view as its sender, then stores the event with the item's
    // asset name, or "none" when the event carries no item.
    void Note(const char* what, const ItemListView::BaseEventData& data) {
        EXPECT_EQ(data.itemListView.get(), view);
        notes.push_back(std::string(what) + " " + (data.itemSO() ? data.itemSO()->name() : "none"));
    }

    // Opens the view (its first frame) and forgets what that reported.
    void Open() {
        world.Step();
        notes.clear();
        s_Responses.clear();
    }

    // Goes through the cell's button as a player's click would, so the wiring from button to view
    // is tested too. The cells must already exist.
    void Tap(int index) { (*view)[index]->sceneObject().GetComponent<engine::Button>()->onClick().Invoke(); }

    ItemManagerSO<>* hats = nullptr;
    engine::RectTransform* content = nullptr;
    engine::LayoutElement* contentSize = nullptr;
    ItemListView* view = nullptr;
    ItemCursor* cursor = nullptr;
    std::vector<std::string> notes;
};

TEST_F(ItemListViewTest, OpeningSelectsAndUsesTheItemInUse) {
    EXPECT_FALSE(view->itemCells().has_value()); // nothing before the first frame
    world.Step();
    ASSERT_TRUE(view->itemCells().has_value());
    ASSERT_EQ(view->itemCells()->size(), 5u);
    EXPECT_EQ((*view)[0]->sceneObject().name(), "Red hat");
    EXPECT_EQ((*view)[4]->sceneObject().name(), "Crown hat");
    EXPECT_EQ(view->currentSelectedCell(), (*view)[3]);
    EXPECT_EQ(view->lastOwnedSelectedCell(), (*view)[3]);
    // The dataset notice comes last, after the initial selection and use, so a listener to it can
    // already read the selected cell.
    EXPECT_EQ(notes, (std::vector<std::string>{"selected Gold", "used Gold", "dataset"}));
    // The initial selection is a forced one ("select!"), whereas taps give the plain form.
    EXPECT_EQ(s_Responses, (std::vector<std::string>{"select! Gold hat"}));
    // The locks show only on the locked hat.
    EXPECT_FALSE((*view)[0]->thumbnailLock()->enabled());
    EXPECT_TRUE((*view)[4]->thumbnailLock()->enabled());
    // The cursor sits on the selected cell.
    EXPECT_EQ(cursor->transform().parent(), &(*view)[3]->transform());
    EXPECT_EQ(cursor->transform().localPosition(), engine::Vector3::zero());
}

TEST_F(ItemListViewTest, TapsSelectThenUseOwnedItemsOrPreviewLockedOnes) {
    Open();
    Tap(1);
    EXPECT_EQ(hats->currentItemInUse().get(), Hat("Green"));
    Tap(1); // the selected cell again: nothing
    Tap(4);
    EXPECT_EQ(hats->currentItemInUse().get(), Hat("Green")); // a locked hat is only previewed
    EXPECT_EQ(view->currentSelectedCell(), (*view)[4]);
    // Crown is locked, so selecting it moves the current cell to index 4 but leaves the last owned
    // one at index 1.
    EXPECT_EQ(view->lastOwnedSelectedCell(), (*view)[1]);
    // Three taps give only two pairs of events, because the second tap on Green adds nothing to
    // either log.
    EXPECT_EQ(notes, (std::vector<std::string>{"selected Green", "used Green", "selected Crown",
                                               "previewed Crown"}));
    EXPECT_EQ(s_Responses, (std::vector<std::string>{"deselect Gold hat", "select Green hat",
                                                     "deselect Green hat", "select Crown hat"}));
    EXPECT_EQ(cursor->transform().parent(), &(*view)[4]->transform());
}

TEST_F(ItemListViewTest, LeavingAfterAPreviewSelectsTheLastOwnedItemAgain) {
    Open();
    Tap(4);
    notes.clear();
    // Destroys at once rather than at the end of a frame, so the events raised on leaving can be
    // checked on the next line. The notes were emptied after the preview and hold nothing else.
    engine::DestroyImmediate(&view->sceneObject());
    EXPECT_EQ(notes, (std::vector<std::string>{"selected Gold", "used Gold"}));
    EXPECT_EQ(hats->currentItemInUse().get(), Hat("Gold"));
}

TEST_F(ItemListViewTest, WithoutAutoUseASelectionIsNotAUse) {
    // Set before the first frame so that it already applies when the view opens.
    view->SetAutoUseWhenSelect(false);
    Open();
    Tap(0);
    EXPECT_EQ(notes, (std::vector<std::string>{"selected Red"}));
    EXPECT_EQ(hats->currentItemInUse().get(), Hat("Gold"));
    // The last owned cell follows selection of an unlocked item, not its use: Red is remembered
    // here while Gold stays in use.
    EXPECT_EQ(view->lastOwnedSelectedCell(), (*view)[0]);
}

TEST_F(ItemListViewTest, IndexesOfItemsAndCells) {
    EXPECT_EQ(view->FindIndexOf(Hat("Blue")), -1); // not generated yet
    Open();
    EXPECT_EQ(view->FindIndexOf(Hat("Blue")), 2);
    // The cast picks the overload, since a bare nullptr would fit both the item and the cell
    // version.
    EXPECT_EQ(view->FindIndexOf(static_cast<const ItemSO*>(nullptr)), -1);
    EXPECT_EQ(view->FindIndexOf(&engine::CreateAsset<ItemSO>()), -1);
    EXPECT_EQ(view->FindIndexOf((*view)[4]), 4);
    EXPECT_EQ(view->FindIndexOf(static_cast<const ItemCell*>(nullptr)), -1);
    // With five cells the valid indexes are 0 to 4, so 5 is the first one past the end. Indexing
    // throws where FindIndexOf reports a miss with -1.
    EXPECT_THROW((*view)[5], engine::IndexOutOfRangeError);
    EXPECT_THROW((*view)[-1], engine::IndexOutOfRangeError);
}

TEST_F(ItemListViewTest, ANewCatalogueReplacesTheCellsAndLaysThemOutAtOnce) {
    Open();
    // Kept only as an address to look up later; the test must not dereference it once the
    // catalogue has been replaced.
    const ItemCell* oldCell = (*view)[0];
    auto& empty = engine::CreateAsset<ItemManagerSO<>>();
    view->itemManagerSO(&empty); // cleared, then generated with nothing in it
    EXPECT_EQ(notes, (std::vector<std::string>{"dataset", "dataset"}));
    EXPECT_EQ(view->currentSelectedCell(), nullptr);
    EXPECT_EQ(s_Responses, (std::vector<std::string>{"deselect Gold hat"}));
    // The container is counted only after another frame, so the cells need not have left it by the
    // time the setter returns.
    world.Step();
    EXPECT_EQ(view->FindIndexOf(oldCell), -1);
    EXPECT_EQ(content->transform().childCount(), 0);

    notes.clear();
    contentSize->preferredWidth(80.0f);
    contentSize->preferredHeight(300.0f);
    view->itemManagerSO(hats); // the container is fitted inside the call, not at the next layout pass
    EXPECT_EQ(content->sizeDelta().x, 80.0f);
    EXPECT_EQ(content->sizeDelta().y, 300.0f);
    // The first notice is for clearing the empty catalogue's list, the last for the new cells,
    // with the selection of the item in use between them.
    EXPECT_EQ(notes, (std::vector<std::string>{"dataset", "selected Gold", "used Gold", "dataset"}));
    view->ClearAll();
    view->ClearAll(); // nothing left to clear: no second notice
    EXPECT_EQ(notes.back(), "dataset");
    // Four notes from the swap plus one from the first ClearAll make five; a notice from the
    // second call would make it six.
    EXPECT_EQ(notes.size(), 5u);
    EXPECT_FALSE(view->itemCells().has_value());
}

} // namespace
