/*
 * Shows the chapters as a scrolling strip of cards, lets the player pick one and stores the
 * choice. ChapterSelection builds the cards from ZR_ChapterStorage and listens to each of them; a
 * tap moves the highlight and eases the strip to that card. The pick is held in the strip until
 * ChapterSelectionScreen's button writes it to the storage. ChapterPreview is not told about this:
 * it compares the stored index with its own in each Update and redraws itself. The strip must have
 * built its cards before a snap can do anything.
 */
#include "levels/chapters/ChapterSelection.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "levels/CustomScrollRect.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "services/loading/LoadingCanvas.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A null text is skipped, so a card or preview works with some of its parts left unassigned.
void SetText(engine::RichText* text, const std::string& value) {
    if (text != nullptr) text->text(value);
}

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->sceneObject().SetActive(shown);
}

// Gives null both for an index outside the list and for an empty entry, so callers need just one
// check.
const ZR_ChapterSO* ChapterAt(const ZR_ChapterStorage& storage, int32_t base) {
    if (base < 0 || base >= static_cast<int32_t>(storage.chapters.size())) return nullptr;
    return storage.chapters[static_cast<std::size_t>(base)].get();
}

// The chapter's name, with "-<step + 1>" from the second cycle of chapters on.
std::string ChapterTitle(const ZR_ChapterStorage& storage, int32_t index) {
    const ZR_ChapterSO* chapter = ChapterAt(storage, storage.GetBaseChapterIndex(index));
    std::string title = chapter != nullptr ? chapter->chapterName : std::string();
    const int32_t difficulty = storage.GetDifficulty(index);
    // A difficulty of 0 leaves the bare name, and a difficulty of 1 adds "-2".
    if (difficulty > 0) title += engine::Format("-{0}", difficulty + 1);
    return title;
}

engine::Ref<engine::Sprite> ChapterIcon(const ZR_ChapterStorage& storage, int32_t index) {
    const ZR_ChapterSO* chapter = ChapterAt(storage, storage.GetBaseChapterIndex(index));
    return chapter != nullptr ? chapter->chapterIcon : engine::Ref<engine::Sprite>();
}

// Players count from 1, so index 0 reads "Chapter 1". The index is used as it comes, so the number
// keeps rising when the chapters repeat at a higher difficulty.
std::string IndexText(int32_t index) {
    return engine::Format("Chapter {0}", index + 1);
}

float Width(const engine::RectTransform* rect) {
    return rect != nullptr ? rect->rect().width() : 0.0f;
}

} // namespace

void ChapterOption::Awake() {
    if (engine::Button* button = selectButton.get())
        button->onClick().AddListener(this, &ChapterOption::OnSelect);
}

void ChapterOption::OnDestroy() {
    if (engine::Button* button = selectButton.get())
        button->onClick().RemoveListener(this, &ChapterOption::OnSelect);
}

void ChapterOption::OnSelect() {
    // A tap on a locked card ends here, so the strip neither highlights it nor scrolls to it.
    if (!isLocked) OnChapterOptionSelect.Invoke(chapterIndex);
}

void ChapterOption::SetOption(engine::Ref<engine::Sprite> chapIcon, int32_t chapIndex,
                              const std::string& chapTitle, bool selected, bool locked, bool completed) {
    chapterIndex = chapIndex;
    if (engine::Image* icon = chapterIconImage.get()) icon->sprite(std::move(chapIcon));
    SetText(chapterIndexTMP.get(), IndexText(chapIndex));
    SetText(chapterTitleTMP.get(), chapTitle);
    SetSelected(selected);
    // The field must be set before SetLocked runs, because the drawing there reads isLocked.
    isLocked = locked;
    SetLocked(locked);
    SetCompleted(completed);
}

void ChapterOption::SetSelected(bool selected) {
    isSelected = selected;
    SetShown(sunburstEffect.get(), selected);
}

void ChapterOption::SetLocked(bool) {
    if (engine::Image* icon = chapterIconImage.get())
        icon->color(isLocked ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    SetShown(lockedImage.get(), isLocked);
}

void ChapterOption::SetCompleted(bool completed) {
    isCompleted = completed;
    SetShown(completedMarker.get(), completed);
}

void ChapterOption::CopyOption(const ChapterOption* other) {
    if (other == nullptr) return;
    chapterIndex = other->chapterIndex;
    if (chapterIconImage && other->chapterIconImage)
        chapterIconImage->sprite(other->chapterIconImage->sprite());
    if (chapterIndexTMP && other->chapterIndexTMP) chapterIndexTMP->text(other->chapterIndexTMP->text());
    if (chapterTitleTMP && other->chapterTitleTMP) chapterTitleTMP->text(other->chapterTitleTMP->text());
    SetSelected(isSelected);
    SetLocked(isLocked);
    SetCompleted(isCompleted);
}

void ChapterOption::Reflect(engine::TypeBuilder<ChapterOption>& t) {
    t.Base<engine::Behaviour>();
    t.Field("sunburstEffect", &ChapterOption::sunburstEffect);
    t.Field("chapterIconImage", &ChapterOption::chapterIconImage);
    t.Field("chapterIndexTMP", &ChapterOption::chapterIndexTMP);
    t.Field("chapterTitleTMP", &ChapterOption::chapterTitleTMP);
    t.Field("lockedImage", &ChapterOption::lockedImage);
    t.Field("completedMarker", &ChapterOption::completedMarker);
    t.Field("selectButton", &ChapterOption::selectButton);
}

void ChapterPreview::Awake() {
    if (engine::Button* button = selectButton.get())
        button->onClick().AddListener(this, &ChapterPreview::OnSelect);
}

void ChapterPreview::OnDestroy() {
    if (engine::Button* button = selectButton.get())
        button->onClick().RemoveListener(this, &ChapterPreview::OnSelect);
}

void ChapterPreview::Start() {
    SetPreview();
}

// Polling the index keeps the preview right whoever changes the selection. SetPreview stores the
// index it drew, so the redraw happens once per change. A change of icon or name under the same
// index is not noticed.
void ChapterPreview::Update() {
    if (const ZR_ChapterStorage* storage = chapterStorage.get()) {
        if (storage->GetSelectedChapterUncapped() != chapterIndex) SetPreview();
    }
}

void ChapterPreview::OnSelect() {
    OnChapterPreviewSelect.Invoke();
}

void ChapterPreview::SetPreview() {
    const ZR_ChapterStorage* storage = chapterStorage.get();
    if (storage == nullptr) return;
    chapterIndex = storage->GetSelectedChapterUncapped();
    if (engine::Image* icon = chapterIconImage.get()) icon->sprite(ChapterIcon(*storage, chapterIndex));
    SetText(chapterIndexTMP.get(), IndexText(chapterIndex));
    SetText(chapterTitleTMP.get(), ChapterTitle(*storage, chapterIndex));
}

void ChapterPreview::Reflect(engine::TypeBuilder<ChapterPreview>& t) {
    t.Base<engine::Behaviour>();
    t.Field("sunburstEffect", &ChapterPreview::sunburstEffect);
    t.Field("chapterIconImage", &ChapterPreview::chapterIconImage);
    t.Field("chapterIndexTMP", &ChapterPreview::chapterIndexTMP);
    t.Field("chapterTitleTMP", &ChapterPreview::chapterTitleTMP);
    t.Field("selectButton", &ChapterPreview::selectButton);
    t.Field("chapterStorage", &ChapterPreview::chapterStorage);
    // This event is registered along with the fields, unlike OnChapterOptionSelect on the cards,
    // which ChapterSelection connects in code.
    t.Field("OnChapterPreviewSelect", &ChapterPreview::OnChapterPreviewSelect);
}

void ChapterSelection::Start() {
    if (LoadingCanvas* loading = LoadingCanvas::Instance()) {
        engine::Ref<ChapterSelection> self(this);
        // The callback reports whether the cards are built. It holds a reference that it checks on
        // each call, and a strip that has gone counts as finished, so the callback does not report
        // unfinished work for a strip that can no longer complete it.
        loading->AddPostProcessingCallback([self] {
            const ChapterSelection* selection = self.get();
            return selection == nullptr || selection->_initCompleted;
        });
    }
    SetOptions();
    // This is set only after SetOptions returns, since the loading callback takes it as the sign
    // that the cards exist.
    _initCompleted = true;
}

// Without a content transform the copy goes under this object itself. The result is null when the
// template has no RectTransform at its root.
engine::RectTransform* ChapterSelection::InstantiateIntoContent(const engine::ObjectTemplate& original) {
    engine::RectTransform* content = contentTransform.get();
    engine::SceneObject& copy = engine::Instantiate(original, content != nullptr ? content : &transform());
    return copy.GetComponent<engine::RectTransform>();
}

void ChapterSelection::SetOptions() {
    for (const engine::Ref<ChapterOption>& option : chapterOptions) {
        if (ChapterOption* card = option.get()) engine::DestroyImmediate(&card->sceneObject());
    }
    chapterOptions.clear();
    if (engine::RectTransform* content = contentTransform.get()) {
        // This clears what chapterOptions does not track, such as the spacer of an earlier build.
        // It runs backwards because each immediate removal shifts the children after it down by
        // one.
        for (int i = content->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(&content->GetChild(i).sceneObject());
    }
    // The spacer has to go in before the cards, since the snapping sums count it as the first
    // slot.
    if (const engine::ObjectTemplate* spacer = emptyOffsetPrefab.get()) InstantiateIntoContent(*spacer);

    const ZR_ChapterStorage* storage = chapterStorage.get();
    const engine::ObjectTemplate* cardTemplate = chapterOptionPrefab.get();
    if (storage != nullptr && cardTemplate != nullptr) {
        const int32_t reached = storage->GetCurrentChapterUncapped();
        const int32_t selected = storage->GetSelectedChapterUncapped();
        // With reached = 3 and chapterEndOffset = 2 there are five cards: 0 to 2 are completed, 3
        // is open and 4 is locked.
        for (int32_t i = 0; i < reached + chapterEndOffset; ++i) {
            engine::RectTransform* rect = InstantiateIntoContent(*cardTemplate);
            ChapterOption* card = rect != nullptr ? rect->GetComponent<ChapterOption>() : nullptr;
            // A null card is stored too, so that a position in chapterOptions stays equal to the
            // chapter index. The selection and snapping code index the list on that basis.
            chapterOptions.emplace_back(card);
            if (card == nullptr) continue;
            if (i == selected) currentSelectedChapterIndex = i;
            card->SetOption(ChapterIcon(*storage, i), i, ChapterTitle(*storage, i), i == selected,
                            i > reached, i < reached);
            card->OnChapterOptionSelect.Add(this, &ChapterSelection::OnChapterOptionSelect);
        }
    }
    lastSelectedChapterIndex = currentSelectedChapterIndex;
    // The layout is brought up to date now, so that widths read straight after the build are those
    // of the new cards.
    engine::Canvas::ForceUpdateCanvases();
}

// This is the same rule that SetOptions uses to lock a card: the reached chapter itself is open.
// Without a storage no chapter counts as locked.
bool ChapterSelection::IsChapterLocked(int32_t index) const {
    const ZR_ChapterStorage* storage = chapterStorage.get();
    return storage != nullptr && index > storage->GetCurrentChapterUncapped();
}

void ChapterSelection::OnChapterOptionSelect(int32_t index) {
    const auto count = static_cast<int32_t>(chapterOptions.size());
    // The old highlight is removed before the new one is set, so tapping the card that is already
    // selected leaves it lit. The range checks cover an index that has no card.
    if (lastSelectedChapterIndex >= 0 && lastSelectedChapterIndex < count) {
        if (ChapterOption* last = chapterOptions[static_cast<std::size_t>(lastSelectedChapterIndex)].get())
            last->SetSelected(false);
    }
    if (index >= 0 && index < count) {
        if (ChapterOption* picked = chapterOptions[static_cast<std::size_t>(index)].get())
            picked->SetSelected(true);
    }
    currentSelectedChapterIndex = index;
    SnapToChapter(index);
    lastSelectedChapterIndex = index;
}

// The first card stands for all of them, so the snapping sums hold only while the cards and the
// spacer share one width. A missing card or layout group adds zero.
float ChapterSelection::SlotWidth() const {
    const ChapterOption* first = chapterOptions.empty() ? nullptr : chapterOptions.front().get();
    const float cardWidth = first != nullptr ? Width(first->GetComponent<engine::RectTransform>()) : 0.0f;
    const float spacing = layoutGroup ? layoutGroup->spacing : 0.0f;
    return cardWidth + spacing;
}

// A scroll rect with no viewport assigned is measured by its own rectangle.
float ChapterSelection::ViewportWidth() const {
    const engine::ScrollRect* scroll = scrollRect.get();
    if (scroll == nullptr) return 0.0f;
    if (scroll->viewport) return Width(scroll->viewport.get());
    return Width(scroll->GetComponent<engine::RectTransform>());
}

float ChapterSelection::ContentWidth() const {
    return Width(contentTransform.get());
}

void ChapterSelection::SnapToChapter(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(chapterOptions.size()) || !scrollRect) return;
    const float viewport = ViewportWidth();
    const float range = ContentWidth() - viewport;
    // When the content fits the viewport there is nothing to scroll, and the division below would
    // have a zero or negative divisor.
    if (range <= 0.0f) return;
    // The leading spacer takes one slot: card i is slot i + 1.
    const float slot = SlotWidth();
    // This is the scroll offset that puts the card's centre in the middle of the viewport. With a
    // slot of 300, a viewport of 900 and a content of 2400, the range is 1500; card 2 gives 900 +
    // 150 - 450 = 600, so the target is 0.4. Card 6 gives 1800, or 1.2, which is clamped to 1: the
    // last cards cannot be centred.
    const float centre = slot * static_cast<float>(index + 1) + slot / 2.0f - viewport / 2.0f;
    targetNormalizedPosition = std::clamp(centre / range, 0.0f, 1.0f);
    isSnapping = true;
}

void ChapterSelection::SnapToNearestChapter() {
    if (chapterOptions.empty() || !scrollRect) return;
    const float slot = SlotWidth();
    const float x = contentTransform ? contentTransform->anchoredPosition().x : 0.0f;
    // The content's x falls as the strip scrolls on, so subtracting it gives the viewport's centre
    // in content coordinates. With a viewport of 900 and x = -600 this is 1050, which is the
    // centre of card 2 when a slot is 300 wide.
    const float viewCentre = ViewportWidth() / 2.0f - x;
    int32_t nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < chapterOptions.size(); ++i) {
        const float distance = std::fabs(slot / 2.0f + slot * static_cast<float>(i + 1) - viewCentre);
        // On a tie the strict comparison keeps the card with the lower index.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int32_t>(i);
        }
    }
    // This stops Update from choosing a card again until the next drag, even when SnapToChapter
    // returns without starting a snap. Snapping to the nearest card only scrolls; the selected
    // chapter stays as it was.
    hasSnappedAfterDrag = true;
    SnapToChapter(nearest);
}

void ChapterSelection::SnapToSelectedChapter() {
    SnapToChapter(currentSelectedChapterIndex);
}

void ChapterSelection::Update() {
    // A drag takes over from a running snap, and clearing both flags lets a new snap begin once
    // the finger is lifted.
    if (customScrollRect && customScrollRect->isDragging) {
        isSnapping = false;
        hasSnappedAfterDrag = false;
        return;
    }
    engine::ScrollRect* scroll = scrollRect.get();
    if (scroll == nullptr) return;
    // The strip is left to coast after a drag until it is slower than snapThreshold. A snap that a
    // tap has started is not replaced by the nearest card.
    if (scroll->velocity().magnitude() < snapThreshold && !isSnapping && !hasSnappedAfterDrag)
        SnapToNearestChapter();
    if (!isSnapping) return;
    const float p = scroll->horizontalNormalizedPosition();
    // Each frame covers a share of the distance that remains. With snapSpeed 10 and a frame of
    // 0.02 seconds the share is 0.2, so a move from 0 to 0.4 goes to 0.08 and then 0.144. The
    // clamp makes a very long frame land on the target instead of going past it.
    const float step = std::clamp(snapSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const float next = p + (targetNormalizedPosition - p) * step;
    // The steps keep shrinking, so the last small piece is closed by setting the exact target,
    // which ends the snap.
    if (std::fabs(next - targetNormalizedPosition) < k_SnapTolerance) {
        scroll->horizontalNormalizedPosition(targetNormalizedPosition);
        isSnapping = false;
    } else {
        scroll->horizontalNormalizedPosition(next);
    }
}

void ChapterSelection::Reflect(engine::TypeBuilder<ChapterSelection>& t) {
    t.Base<engine::Behaviour>();
    t.Field("chapterEndOffset", &ChapterSelection::chapterEndOffset);
    t.Field("chapterOptionPrefab", &ChapterSelection::chapterOptionPrefab);
    t.Field("emptyOffsetPrefab", &ChapterSelection::emptyOffsetPrefab);
    t.Field("chapterStorage", &ChapterSelection::chapterStorage);
    t.Field("scrollRect", &ChapterSelection::scrollRect);
    t.Field("customScrollRect", &ChapterSelection::customScrollRect);
    t.Field("contentTransform", &ChapterSelection::contentTransform);
    t.Field("layoutGroup", &ChapterSelection::layoutGroup);
    t.Field("snapSpeed", &ChapterSelection::snapSpeed);
    t.Field("snapThreshold", &ChapterSelection::snapThreshold);
}

void ChapterSelectionScreen::Awake() {
    if (engine::Button* button = selectButton.get())
        button->onClick().AddListener(this, &ChapterSelectionScreen::OnSelect);
}

void ChapterSelectionScreen::OnDestroy() {
    if (engine::Button* button = selectButton.get())
        button->onClick().RemoveListener(this, &ChapterSelectionScreen::OnSelect);
}

void ChapterSelectionScreen::Open() {
    if (Corvane::CanvasGroupVisibility* page = visibility.get()) page->Show();
    // The strip returns to the card picked last, even if the player had scrolled away from it or
    // closed the page without confirming. The snap only sets a target here; the movement follows
    // in Update.
    if (ChapterSelection* selection = chapterSelection.get()) selection->SnapToSelectedChapter();
}

// Only the page is hidden. The strip keeps its cards and its current pick for the next Open.
void ChapterSelectionScreen::Close() {
    if (Corvane::CanvasGroupVisibility* page = visibility.get()) page->Hide();
}

void ChapterSelectionScreen::OnSelect() {
    const ChapterSelection* selection = chapterSelection.get();
    ZR_ChapterStorage* storage = chapterStorage.get();
    if (selection == nullptr || storage == nullptr) return;
    int32_t picked = selection->GetSelectedChapterIndex();
    // A locked pick leaves the storage unchanged and the page open.
    if (selection->IsChapterLocked(picked)) return;
    const int32_t reached = storage->GetCurrentChapterUncapped();
    if (picked > reached) picked = storage->GetCurrentChapterIndex();
    // Writing the index is what makes the choice count: a preview on the same storage sees the new
    // value in its next Update.
    if (storage->selectedChapterIndex) storage->selectedChapterIndex->value(picked);

    // The kept level index must name a level of the picked chapter, and in the reached chapter one
    // already reached.
    if (const ZR_ChapterSO* chapter = ChapterAt(*storage, storage->GetBaseChapterIndex(picked));
        chapter != nullptr && storage->selectedLevelIndex) {
        int32_t level = storage->GetSelectedLevelIndex();
        // A kept level of 7 becomes 4 in a chapter with five levels. A chapter with no levels
        // gives 0, because the inner max replaces -1.
        level = std::min(level, std::max(chapter->levelCount() - 1, 0));
        // Earlier chapters are finished, so the limit of the current level applies only to the
        // reached one. If the current level there is 2, a kept level of 4 becomes 2.
        if (picked == reached) level = std::min(level, storage->GetCurrentLevelIndex());
        level = std::max(level, 0);
        // The value is written only when it differs, so an unchanged level causes no write.
        if (level != storage->GetSelectedLevelIndex()) storage->selectedLevelIndex->value(level);
    }
    Close();
}

void ChapterSelectionScreen::Reflect(engine::TypeBuilder<ChapterSelectionScreen>& t) {
    t.Base<engine::Behaviour>();
    t.Field("visibility", &ChapterSelectionScreen::visibility);
    t.Field("selectButton", &ChapterSelectionScreen::selectButton);
    t.Field("chapterSelection", &ChapterSelectionScreen::chapterSelection);
    t.Field("chapterStorage", &ChapterSelectionScreen::chapterStorage);
    // Open and Close are registered by name beside the fields. The names are plain strings, so
    // renaming a method in the class does not change them.
    t.Method("Open", &ChapterSelectionScreen::Open);
    t.Method("Close", &ChapterSelectionScreen::Close);
}
