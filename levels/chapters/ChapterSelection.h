#pragma once
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class CustomScrollRect;
class ZR_ChapterStorage;

namespace engine {
class Button;
class HorizontalLayoutGroup;
class Image;
class ObjectTemplate;
class RectTransform;
class RichText;
class ScrollRect;
class Sprite;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane {
class CanvasGroupVisibility;
} // namespace Corvane

// One card of the chapter list. A locked card takes no picks.
class ChapterOption : public engine::Behaviour {
public:
    using ChapterOptionSelectHandler = engine::Event<int32_t>;

    engine::Ref<engine::RectTransform> sunburstEffect;
    engine::Ref<engine::Image> chapterIconImage;
    engine::Ref<engine::RichText> chapterIndexTMP;
    engine::Ref<engine::RichText> chapterTitleTMP;
    engine::Ref<engine::Image> lockedImage;
    engine::Ref<engine::RectTransform> completedMarker;
    engine::Ref<engine::Button> selectButton;

    int32_t chapterIndex = 0;
    bool isLocked = false;
    bool isCompleted = false;
    bool isSelected = false;

    ChapterOptionSelectHandler OnChapterOptionSelect;

    void SetOption(engine::Ref<engine::Sprite> chapIcon, int32_t chapIndex, const std::string& chapTitle,
                   bool selected, bool locked, bool completed);
    void SetSelected(bool selected);
    // Applies the stored lock state; the argument is not used (the state is set by SetOption).
    void SetLocked(bool locked);
    void SetCompleted(bool completed);
    // Takes the other card's index, icon and texts and keeps this card's own looks.
    void CopyOption(const ChapterOption* other);
    void OnSelect();

    static void Reflect(engine::TypeBuilder<ChapterOption>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The selected chapter on the main screen; its button opens the picker.
class ChapterPreview : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> sunburstEffect;
    engine::Ref<engine::Image> chapterIconImage;
    engine::Ref<engine::RichText> chapterIndexTMP;
    engine::Ref<engine::RichText> chapterTitleTMP;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<ZR_ChapterStorage> chapterStorage;
    engine::WiredEvent<> OnChapterPreviewSelect;

    // The uncapped chapter shown.
    int32_t chapterIndex = 0;

    void SetPreview();
    void OnSelect();

    static void Reflect(engine::TypeBuilder<ChapterPreview>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
};

// The picker's list: cards 0 to the reached chapter plus `chapterEndOffset` locked ones, after an
// optional leading spacer. After a drag it snaps once to the card nearest the centre, once slowed
// below `snapThreshold`; a pick snaps to the picked card. Built at the first frame; the loading screen
// waits for it.
class ChapterSelection : public engine::Behaviour {
public:
    int32_t chapterEndOffset = 10;
    engine::Ref<engine::ObjectTemplate> chapterOptionPrefab;
    engine::Ref<engine::ObjectTemplate> emptyOffsetPrefab;
    engine::Ref<ZR_ChapterStorage> chapterStorage;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<CustomScrollRect> customScrollRect;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    float snapSpeed = 10.0f;
    float snapThreshold = 50.0f;

    // The snap is done once the position is this close to its target.
    static constexpr float k_SnapTolerance = 0.001f;

    void SetOptions();
    void SnapToChapter(int32_t index);
    void SnapToNearestChapter();
    void SnapToSelectedChapter();
    int32_t GetSelectedChapterIndex() const { return currentSelectedChapterIndex; }
    bool IsChapterLocked(int32_t index) const;
    engine::RectTransform* InstantiateIntoContent(const engine::ObjectTemplate& original);
    void OnChapterOptionSelect(int32_t index);

    const std::vector<engine::Ref<ChapterOption>>& options() const noexcept { return chapterOptions; }
    bool IsSnapping() const noexcept { return isSnapping; }
    bool HasSnappedAfterDrag() const noexcept { return hasSnappedAfterDrag; }
    float TargetNormalizedPosition() const noexcept { return targetNormalizedPosition; }
    bool InitCompleted() const noexcept { return _initCompleted; }

    static void Reflect(engine::TypeBuilder<ChapterSelection>& t);

protected:
    void Start() override;
    void Update() override;

private:
    // The card's width plus the spacing: one slot of the list.
    float SlotWidth() const;
    float ViewportWidth() const;
    float ContentWidth() const;

    std::vector<engine::Ref<ChapterOption>> chapterOptions;
    int32_t lastSelectedChapterIndex = 0;
    int32_t currentSelectedChapterIndex = 0;
    bool isSnapping = false;
    bool hasSnappedAfterDrag = false;
    bool _initCompleted = false;
    float targetNormalizedPosition = 0.0f;
};

// The picker page. Confirming stores the picked chapter as the selected one and keeps the selected
// level where it can be played: within the chapter's levels, and not past the furthest level reached
// when the pick is the reached chapter.
class ChapterSelectionScreen : public engine::Behaviour {
public:
    engine::Ref<Corvane::CanvasGroupVisibility> visibility;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<ChapterSelection> chapterSelection;
    engine::Ref<ZR_ChapterStorage> chapterStorage;

    void Open();
    void Close();
    // The confirm button; a locked pick does nothing.
    void OnSelect();

    static void Reflect(engine::TypeBuilder<ChapterSelectionScreen>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};
