/*
 * Builds a chapter list in a test world and checks how its cards look, lock, get picked and snap
 * to the centre, then does the same for the preview and the page that confirms a pick. Stored
 * positions drive nearly all of it: a test writes them, builds the list over them, steps the
 * world, then reads components or the storage back. The base fixture supplies the list, and a
 * derived one puts a page over it, so the list has to be built before the page. Expected scroll
 * positions come from slot arithmetic in the fixture, independent of the list's own calculation.
 */
#include "levels/chapters/ChapterSelection.h"
#include "levels/CustomScrollRect.h"
#include "levels/LevelsTypes.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "tests/support/ChapterStorageTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SceneObject;

constexpr float k_Card = 100.0f;
constexpr float k_Spacing = 10.0f;
// One card plus the gap after it, 110. Expected positions count in whole slots: the spacer takes
// slot 0, so card i sits in slot i + 1.
constexpr float k_Slot = k_Card + k_Spacing;
constexpr float k_Viewport = 300.0f;

// Cards 100 wide in a viewport 300 wide, 10 apart, after a spacer; five chapters of 4, 2, 3, 3, 3 levels.
// The content is as wide as the spacer and the cards.
class ChapterSelectionFixture : public ::testing::Test {
protected:
    // The types are registered before the templates load, because the card template names
    // ChapterOption by its type string. Clearing the prefs keeps positions stored by an earlier
    // test from deciding which cards this one finds locked or selected.
    void SetUp() override {
        RegisterLevelsTypes();
        engine::Prefs::DeleteAll();
        storage = &ChapterKit::LoadStorage({4, 2, 3, 3, 3}, "picker");
        // The loaded templates can outlive a single test, so a test that finds the card template
        // already there skips the load. The check covers both files, since card and spacer are
        // loaded in the same call.
        if (engine::AssetDatabase::Load<engine::ObjectTemplate>("picker/Card") == nullptr) {
            const auto report = engine::AssetDatabase::LoadFiles({
                {"picker/Card.template.json", R"({"object": {"name": "Card", "components": [
                    {"type": "engine::RectTransform", "fields": {"m_SizeDelta": [100, 80]}},
                    {"type": "engine::Image", "id": "icon"},
                    {"type": "engine::Button", "id": "button"},
                    {"type": "ChapterOption", "fields": {"chapterIconImage": {"$ref": "icon"},
                        "selectButton": {"$ref": "button"}, "chapterIndexTMP": {"$ref": "index"},
                        "chapterTitleTMP": {"$ref": "title"}, "lockedImage": {"$ref": "lock"},
                        "completedMarker": {"$ref": "done"}, "sunburstEffect": {"$ref": "sun"}}}],
                    "children": [
                        {"name": "Index", "components": [{"type": "engine::RectTransform"},
                                                        {"type": "engine::RichText", "id": "index"}]},
                        {"name": "Title", "components": [{"type": "engine::RectTransform"},
                                                        {"type": "engine::RichText", "id": "title"}]},
                        {"name": "Lock", "components": [{"type": "engine::RectTransform"},
                                                       {"type": "engine::Image", "id": "lock"}]},
                        {"name": "Done", "components": [{"type": "engine::RectTransform", "id": "done"}]},
                        {"name": "Sun", "components": [{"type": "engine::RectTransform", "id": "sun"}]}]}})"},
                {"picker/Spacer.template.json", R"({"object": {"name": "Spacer", "components": [
                    {"type": "engine::RectTransform", "fields": {"m_SizeDelta": [100, 80]}}]}})"},
            });
            // The message is evaluated only when the assertion fails, and the inner test still
            // keeps front() away from an empty error list.
            ASSERT_TRUE(report.ok()) << (report.ok() ? std::string() : report.errors.front());
        }
    }

    // The list over the stored positions; built at the next frame.
    void Build(int32_t reached, int32_t selected, float contentWidth = -1.0f) {
        // The arguments are reached chapter, reached level, selected chapter and selected level.
        // Both levels become 0 here, so a test that needs other levels has to store them again
        // after Build, as the confirm tests do.
        ChapterKit::Store(reached, 0, selected, 0);
        SceneObject& view = SceneObject::Create("View");
        // The view is switched off before its components are added and switched on once the last
        // reference is assigned, so the list is never active with half of its references set.
        view.SetActive(false);
        view.AddComponent<engine::RectTransform>()->sizeDelta({k_Viewport, 100.0f});
        scroll = view.AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        custom = view.AddComponent<CustomScrollRect>();
        SceneObject& contentObject = SceneObject::Create("Content", &view.transform());
        content = contentObject.AddComponent<engine::RectTransform>();
        // Anchors and pivot all sit on the left edge, so the content's anchored x is the offset of
        // its left edge from the viewport's. The test of two equally near cards relies on this to
        // place the content by hand.
        content->anchorMin({0.0f, 0.5f});
        content->anchorMax({0.0f, 0.5f});
        content->pivot({0.0f, 0.5f});
        // The list makes cards 0 to reached + 9, so reached 3 gives 13 cards. With the spacer that
        // is 14 slots, or a content width of 14 * 110 = 1540. If the list's count changes, this
        // has to change with it, or the targets go wrong.
        const int cards = reached + 10;
        // A negative width asks for the computed one; zero and above are taken as given, which
        // lets a test make the content as narrow as the viewport.
        content->sizeDelta(
            {contentWidth >= 0.0f ? contentWidth : k_Slot * static_cast<float>(cards + 1), 80.0f});
        auto* layout = contentObject.AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = k_Spacing;
        scroll->content = engine::Ref<engine::RectTransform>(content);
        selection = view.AddComponent<ChapterSelection>();
        selection->chapterOptionPrefab = engine::Ref<engine::ObjectTemplate>(
            engine::AssetDatabase::Load<engine::ObjectTemplate>("picker/Card"));
        selection->emptyOffsetPrefab = engine::Ref<engine::ObjectTemplate>(
            engine::AssetDatabase::Load<engine::ObjectTemplate>("picker/Spacer"));
        selection->chapterStorage = engine::Ref<ZR_ChapterStorage>(storage);
        selection->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
        selection->customScrollRect = engine::Ref<CustomScrollRect>(custom);
        selection->contentTransform = engine::Ref<engine::RectTransform>(content);
        selection->layoutGroup = engine::Ref<engine::HorizontalLayoutGroup>(layout);
        view.SetActive(true);
        // One frame has to pass before the options can be read, so every test may use the cards as
        // soon as Build returns.
        world.Step();
    }

    // Valid after Build. The index is the chapter's, not the child's: the spacer is a child of the
    // content but not an option. An index past the last card throws from at().
    ChapterOption& Card(int i) const { return *selection->options().at(static_cast<std::size_t>(i)).get(); }

    // Where the snap towards card i ends.
    float TargetOf(int i) const {
        // The scrollable range is content width minus viewport width, and a normalized position is
        // the viewport's left edge divided by it. For card 3 of the 1540 wide content: slot 4
        // starts at 440, its middle is 495, less half the viewport gives 345, and 345 / 1240 is
        // about 0.278. The content must be wider than the viewport, otherwise the division is by
        // zero or negative. The result isn't clamped: card 12 gives 1335 / 1240, above 1.
        const float range = content->rect().width() - k_Viewport;
        return (k_Slot * static_cast<float>(i + 1) + k_Slot / 2.0f - k_Viewport / 2.0f) / range;
    }

    engine::testing::World world;
    // This pointer and those below it only observe. The storage comes from the test kit and the
    // components belong to their scene objects, so the fixture deletes none of them; all but the
    // storage stay null until Build.
    ZR_ChapterStorage* storage = nullptr;
    engine::ScrollRect* scroll = nullptr;
    CustomScrollRect* custom = nullptr;
    engine::RectTransform* content = nullptr;
    ChapterSelection* selection = nullptr;
};

// One card and what it should show when chapter 3 is reached and chapter 1 is selected. The flags
// are expectations, not input.
struct CardCase {
    int index;
    bool completed;
    bool locked;
    bool selected;
    const char* indexText;
    const char* title;
};

class ReachedThreeCards : public ChapterSelectionFixture, public ::testing::WithParamInterface<CardCase> {};

// With chapter 3 reached, cards below 3 are completed, card 3 is open but not completed, and cards
// above 3 are locked. Titles wrap around the five chapters: card 7 is 7 % 5 = 2 in the second
// cycle, "C2-2", and card 12 is chapter 2 in the third, "C2-3". The index text doesn't wrap and
// counts from one, so card 12 reads "Chapter 13".
TEST_P(ReachedThreeCards, ShowTheirChapterTheirCycleAndTheirState) {
    Build(3, 1);
    ASSERT_EQ(selection->options().size(), 13u) << "cards 0 to the reached chapter + 9";
    EXPECT_EQ(content->childCount(), 14) << "and the spacer first";
    const ChapterOption& card = Card(GetParam().index);
    EXPECT_EQ(card.chapterIndex, GetParam().index);
    EXPECT_EQ(card.isCompleted, GetParam().completed);
    EXPECT_EQ(card.completedMarker->sceneObject().activeSelf(), GetParam().completed);
    EXPECT_EQ(card.isLocked, GetParam().locked);
    EXPECT_EQ(card.lockedImage->sceneObject().activeSelf(), GetParam().locked);
    EXPECT_EQ(card.chapterIconImage->color(), GetParam().locked ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f)
                                                                : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(card.sunburstEffect->sceneObject().activeSelf(), GetParam().selected);
    EXPECT_EQ(card.chapterIndexTMP->text(), GetParam().indexText);
    EXPECT_EQ(card.chapterTitleTMP->text(), GetParam().title);
    // The list is asked as well as the card, so the two can't disagree about what is locked.
    EXPECT_EQ(selection->IsChapterLocked(GetParam().index), GetParam().locked);
}

INSTANTIATE_TEST_SUITE_P(Cards, ReachedThreeCards,
                         ::testing::Values(CardCase{.index = 0,
                                                    .completed = true,
                                                    .locked = false,
                                                    .selected = false,
                                                    .indexText = "Chapter 1",
                                                    .title = "C0"},
                                           CardCase{.index = 1,
                                                    .completed = true,
                                                    .locked = false,
                                                    .selected = true,
                                                    .indexText = "Chapter 2",
                                                    .title = "C1"},
                                           CardCase{.index = 2,
                                                    .completed = true,
                                                    .locked = false,
                                                    .selected = false,
                                                    .indexText = "Chapter 3",
                                                    .title = "C2"},
                                           CardCase{.index = 3,
                                                    .completed = false,
                                                    .locked = false,
                                                    .selected = false,
                                                    .indexText = "Chapter 4",
                                                    .title = "C3"},
                                           CardCase{.index = 4,
                                                    .completed = false,
                                                    .locked = true,
                                                    .selected = false,
                                                    .indexText = "Chapter 5",
                                                    .title = "C4"},
                                           CardCase{.index = 7,
                                                    .completed = false,
                                                    .locked = true,
                                                    .selected = false,
                                                    .indexText = "Chapter 8",
                                                    .title = "C2-2"},
                                           CardCase{.index = 12,
                                                    .completed = false,
                                                    .locked = true,
                                                    .selected = false,
                                                    .indexText = "Chapter 13",
                                                    .title = "C2-3"}),
                         [](const ::testing::TestParamInfo<CardCase>& param) {
                             // The index makes each name unique within the suite, which GoogleTest
                             // requires, so two cases for the same card would clash.
                             return "Card" + std::to_string(param.param.index);
                         });

// The argument contradicts the stored progress in both calls: card 5 lies above reached chapter 3
// and stays locked, card 2 lies below it and stays open.
TEST_F(ChapterSelectionFixture, SetLockedKeepsTheStoredStateWhateverItIsTold) {
    Build(3, 1);
    Card(5).SetLocked(false);
    EXPECT_TRUE(Card(5).lockedImage->sceneObject().activeSelf());
    Card(2).SetLocked(true);
    EXPECT_FALSE(Card(2).lockedImage->sceneObject().activeSelf());
}

TEST_F(ChapterSelectionFixture, PickingMovesTheSunburstAndSnapsToTheCountedSlot) {
    Build(3, 1);
    // Gives the list time to finish the snap it starts by itself after being built, so the snap
    // checked below comes from the press.
    world.StepSeconds(2.0);
    Card(3).selectButton->Press();
    EXPECT_EQ(selection->GetSelectedChapterIndex(), 3);
    EXPECT_FALSE(Card(1).sunburstEffect->sceneObject().activeSelf());
    EXPECT_TRUE(Card(3).sunburstEffect->sceneObject().activeSelf());
    EXPECT_TRUE(selection->IsSnapping());
    EXPECT_FLOAT_EQ(selection->TargetNormalizedPosition(), TargetOf(3)) << "(w + g)(i + 1) + (w + g)/2 - v/2";
    world.StepSeconds(3.0);
    EXPECT_FALSE(selection->IsSnapping());
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), TargetOf(3)) << "set exactly at the end";
}

TEST_F(ChapterSelectionFixture, ALockedCardTakesNoPick) {
    Build(3, 1);
    Card(6).selectButton->Press();
    EXPECT_EQ(selection->GetSelectedChapterIndex(), 1);
    EXPECT_FALSE(Card(6).sunburstEffect->sceneObject().activeSelf());
    // The list may still be snapping to a card of its own choice this soon after Build, so a
    // running snap is allowed; only one aimed at the locked card fails the test.
    EXPECT_FALSE(selection->IsSnapping() && selection->TargetNormalizedPosition() == TargetOf(6));
}

TEST_F(ChapterSelectionFixture, ASnapStepsAFractionOfTheWayEachFrame) {
    Build(3, 1);
    // Lets the first snap settle, so the start position read below moves only through the snap
    // under test.
    world.StepSeconds(3.0);
    selection->SnapToChapter(8);
    const float start = scroll->horizontalNormalizedPosition();
    // The step is the frame time times 10, as a share of the distance left: at 1/60 s that is
    // 10/60, a sixth of the way from start to target.
    world.Step(1, 1.0 / 60.0);
    const float expected = start + (TargetOf(8) - start) * (10.0f / 60.0f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), expected, 1e-4f);
    selection->SnapToChapter(8);
    // Half a second would give a share of 5 and overshoot far past the card. Clamped to 1, the
    // same frame lands on the target.
    world.Step(1, 0.5);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), TargetOf(8))
        << "a long frame clamps the step to 1";
}

TEST_F(ChapterSelectionFixture, TwoCardsAsNearTheCentreGiveTheLowerIndex) {
    Build(3, 1);
    world.StepSeconds(3.0);
    // Card 0's centre is at 165 and card 1's at 275: the viewport's centre at 220 lies between them.
    content->anchoredPosition({k_Viewport / 2.0f - 220.0f, 0.0f});
    // Called with no frame in between, so the list's own update can't move the content off the tie
    // first. The content was placed at x = 150 - 220 = -70, which puts its point 220 under the
    // viewport's centre, 55 from either slot's middle. A comparison that let a later equal
    // distance win would choose card 1.
    selection->SnapToNearestChapter();
    EXPECT_FLOAT_EQ(selection->TargetNormalizedPosition(), TargetOf(0));
    EXPECT_TRUE(selection->HasSnappedAfterDrag());
}

TEST_F(ChapterSelectionFixture, AContentNoWiderThanTheViewportNeverSnaps) {
    // Equal widths leave a scrollable range of 0, so there is no normalized position to aim for.
    // TargetOf would divide by zero here, which is why the test doesn't use it.
    Build(3, 1, k_Viewport);
    world.Step(5);
    Card(2).selectButton->Press();
    EXPECT_FALSE(selection->IsSnapping());
    EXPECT_EQ(selection->GetSelectedChapterIndex(), 2) << "the pick itself still counts";
}

TEST_F(ChapterSelectionFixture, ADragCancelsTheSnapAndTheListSnapsOnceAfterIt) {
    Build(3, 1);
    world.Step();
    EXPECT_TRUE(selection->HasSnappedAfterDrag()) << "at rest it snaps to the nearest card";
    // The flag is set by hand in place of pointer events. A single frame with it set must both
    // stop the snap and clear the record of having snapped, so that the next release can snap
    // again.
    custom->isDragging = true;
    world.Step();
    EXPECT_FALSE(selection->IsSnapping());
    EXPECT_FALSE(selection->HasSnappedAfterDrag());
    custom->isDragging = false;
    scroll->velocity({400.0f, 0.0f});
    selection->SnapToChapter(2);
    // The velocity is set again after SnapToChapter, so the next frame starts at 400 whatever that
    // call did to it.
    scroll->velocity({400.0f, 0.0f});
    world.Step();
    EXPECT_FALSE(selection->HasSnappedAfterDrag()) << "still too fast for the snap after the drag";
    world.StepSeconds(3.0);
    EXPECT_TRUE(selection->HasSnappedAfterDrag());
    EXPECT_FALSE(selection->IsSnapping()) << "and once it arrived it stays";
}

TEST_F(ChapterSelectionFixture, ThePreviewFollowsTheSelectedChapterAndOpensThePicker) {
    // Selected chapter 6 lies above reached chapter 3, and the preview shows it all the same: it
    // follows the stored selection and doesn't cap it to the progress.
    ChapterKit::Store(3, 0, 6, 0);
    SceneObject& object = SceneObject::Create("Preview");
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    auto* preview = object.AddComponent<ChapterPreview>();
    preview->selectButton = engine::Ref<engine::Button>(object.AddComponent<engine::Button>());
    preview->chapterIconImage = engine::Ref<engine::Image>(object.AddComponent<engine::Image>());
    preview->chapterIndexTMP = engine::Ref<engine::RichText>(
        SceneObject::Create("Index", &object.transform()).AddComponent<engine::RichText>());
    preview->chapterTitleTMP = engine::Ref<engine::RichText>(
        SceneObject::Create("Title", &object.transform()).AddComponent<engine::RichText>());
    preview->chapterStorage = engine::Ref<ZR_ChapterStorage>(storage);
    int opened = 0;
    preview->OnChapterPreviewSelect.AddListener(engine::Delegate<void()>([&opened] { ++opened; }));
    object.SetActive(true);
    world.Step();
    EXPECT_EQ(preview->chapterIndex, 6);
    EXPECT_EQ(preview->chapterIndexTMP->text(), "Chapter 7");
    EXPECT_EQ(preview->chapterTitleTMP->text(), "C1-2") << "chapter 6 of five is chapter 1, second cycle";
    // Written straight to the prefs, without telling the preview, so the new title one frame later
    // shows that it reads the stored selection again while active.
    engine::Prefs::SetInt("SelectedChapterIndex", 2);
    world.Step();
    EXPECT_EQ(preview->chapterTitleTMP->text(), "C2");
    preview->selectButton->Press();
    EXPECT_EQ(opened, 1);
}

// The picker page over the list; its storage is the list's unless given another.
class ConfirmFixture : public ChapterSelectionFixture {
protected:
    // Needs Build first, because it hands the list to the page. The object stays inactive until
    // its references are set, and one frame passes after Open before a test presses anything.
    void Page(ZR_ChapterStorage* pageStorage = nullptr) {
        SceneObject& object = SceneObject::Create("Page");
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        group = object.AddComponent<engine::CanvasGroup>();
        auto* visibility = object.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(group));
        // No fade time, so a test can read the group's alpha one frame after a press instead of
        // waiting for an animation.
        visibility->animationTime(0.0f);
        page = object.AddComponent<ChapterSelectionScreen>();
        page->visibility = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        page->selectButton = engine::Ref<engine::Button>(object.AddComponent<engine::Button>());
        page->chapterSelection = engine::Ref<ChapterSelection>(selection);
        page->chapterStorage = engine::Ref<ZR_ChapterStorage>(pageStorage != nullptr ? pageStorage : storage);
        object.SetActive(true);
        page->Open();
        world.Step();
    }

    engine::CanvasGroup* group = nullptr;
    ChapterSelectionScreen* page = nullptr;
};

// The stored levels and the picked card go in; chapter, level and closes are what should come out.
// Levels count from zero, so the last level of a four-level chapter is 3.
struct ConfirmCase {
    const char* name;
    int reachedLevel;
    int keptLevel;
    int pick;
    int chapter;
    int level;
    bool closes;
};

class ConfirmTable : public ConfirmFixture, public ::testing::WithParamInterface<ConfirmCase> {};

// Reached chapter 3 (asset 3, three levels); chapter 1 has two levels, chapter 0 four.
TEST_P(ConfirmTable, StoresThePickAndKeepsAPlayableLevel) {
    Build(3, 0);
    // Has to follow Build, which stores both levels as 0. The kept level is then limited by the
    // picked chapter's last level and, in the reached chapter, by the reached level too. Kept
    // level 3 stays 3 in chapter 0 but becomes 1 in chapter 1, which has two levels; kept level 2
    // in chapter 3 becomes 1 when level 1 is the furthest reached.
    ChapterKit::Store(3, GetParam().reachedLevel, 0, GetParam().keptLevel);
    Page();
    Card(GetParam().pick).selectButton->Press();
    page->selectButton->Press();
    world.Step();
    EXPECT_EQ(storage->GetSelectedChapterUncapped(), GetParam().chapter);
    EXPECT_EQ(storage->GetSelectedLevelIndex(), GetParam().level);
    // An alpha below one half counts as closed, so the check doesn't depend on the exact value of
    // a hidden page.
    EXPECT_EQ(group->alpha() < 0.5f, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Picks, ConfirmTable,
                         ::testing::Values(ConfirmCase{.name = "KeptLevelFits",
                                                       .reachedLevel = 1,
                                                       .keptLevel = 3,
                                                       .pick = 0,
                                                       .chapter = 0,
                                                       .level = 3,
                                                       .closes = true},
                                           ConfirmCase{.name = "ShortChapterClamps",
                                                       .reachedLevel = 1,
                                                       .keptLevel = 3,
                                                       .pick = 1,
                                                       .chapter = 1,
                                                       .level = 1,
                                                       .closes = true},
                                           ConfirmCase{.name = "ReachedChapterStopsAtTheReachedLevel",
                                                       .reachedLevel = 1,
                                                       .keptLevel = 2,
                                                       .pick = 3,
                                                       .chapter = 3,
                                                       .level = 1,
                                                       .closes = true},
                                           ConfirmCase{.name = "ReachedChapterBelowTheReachedLevel",
                                                       .reachedLevel = 2,
                                                       .keptLevel = 1,
                                                       .pick = 3,
                                                       .chapter = 3,
                                                       .level = 1,
                                                       .closes = true}),
                         [](const ::testing::TestParamInfo<ConfirmCase>& param) {
                             // These names become part of the test names, so they may hold only
                             // letters, digits and underscores and must differ from each other.
                             return std::string(param.param.name);
                         });

// A stored selection above the reached chapter is picked as the list is built, on a locked card.
TEST_F(ConfirmFixture, ConfirmingALockedPickKeepsThePageOpenAndTheSelection) {
    Build(3, 5);
    ChapterKit::Store(3, 1, 5, 2);
    Page();
    // An assertion rather than an expectation: unless the list really starts on the locked card 5,
    // the press below would test something else.
    ASSERT_EQ(selection->GetSelectedChapterIndex(), 5);
    page->selectButton->Press();
    world.Step();
    EXPECT_EQ(storage->GetSelectedChapterUncapped(), 5);
    EXPECT_EQ(storage->GetSelectedLevelIndex(), 2);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

// Two storages with different progress show which one the page obeys. Card 8 is open in the list,
// which has reached 9, but lies beyond the page's reached chapter 7. The page falls back to 7 and
// stores it within the cycle of five, 7 % 5 = 2, rather than storing 8 or 7.
TEST_F(ConfirmFixture, APickBeyondThePagesReachedChapterBecomesItsReachedChapterInTheCycle) {
    ZR_ChapterStorage& pageStorage = ChapterKit::LoadStorage({4, 2, 3, 3, 3}, "page", "Page");
    // The last argument matches the one given to LoadStorage, so these positions go to the page's
    // storage and Build's own Store call doesn't overwrite them.
    ChapterKit::Store(7, 0, 0, 0, "Page");
    Build(9, 0);
    Page(&pageStorage);
    Card(8).selectButton->Press();
    page->selectButton->Press();
    // Read without another frame, so the press itself has to write the selection.
    EXPECT_EQ(pageStorage.GetSelectedChapterUncapped(), 2) << "reached 7 of five chapters: chapter 2";
    EXPECT_EQ(storage->GetSelectedChapterUncapped(), 0) << "the list's storage is not the one written";
}

} // namespace
