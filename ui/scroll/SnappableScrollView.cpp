/*
 * Spreads the elements evenly over the scrollbar's range from 0 to 1 and moves the bar to the
 * nearest of these values some time after the pointer is released. Update watches for the release
 * and starts a delay, which a new press cancels; when it runs out, the snap follows. Snap values
 * and canvas groups are matched to the elements by index, so they are rebuilt together whenever
 * the elements are replaced. Tweens drive the shared progress m_T from 0 to 1, and it has to be
 * reset before each one starts.
 */
#include "ui/scroll/SnappableScrollView.h"

#include "core/helpers/ExtensionMethods.h"
#include "core/runtime/CommonRoutine.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweenShortcuts.h"

#include <algorithm>

namespace Tessarine::GUI {

namespace {

constexpr float k_UnfocusedAlpha = 0.1f;

// Reads global input, so a release anywhere counts, not just one over this view.
bool PrimaryPointerReleasedThisFrame() {
    if (engine::Input::GetMouseButtonUp(0)) {
        return true;
    }
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

} // namespace

void SnappableScrollView::Awake() {
    CreateSnapPoints();
}

void SnappableScrollView::Elements(std::vector<engine::Ref<engine::RectTransform>> elements) {
    m_Elements = std::move(elements);
    CreateSnapPoints();
}

void SnappableScrollView::CreateSnapPoints() {
    m_SnapValues.clear();
    m_ElementCanvasGroups.clear();
    const std::size_t count = m_Elements.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Four elements get 0, 1/3, 2/3 and 1. A single one gets 0, which avoids dividing zero by
        // zero.
        m_SnapValues.push_back(count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1));
        engine::SceneObject& object = m_Elements[i]->sceneObject();
        engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
        m_ElementCanvasGroups.emplace_back(group != nullptr ? group
                                                            : object.AddComponent<engine::CanvasGroup>());
    }
    // Duration 0 puts the bar on a snap value at once, which also raises OnSnapped.
    Snap(0.0f);
}

// Worked out from the bar's present value, so the answer can change while a tween is running.
int32_t SnappableScrollView::CurrentSnapIndex() const {
    int32_t index = -1;
    ExtensionMethods::FindClosest(m_SnapValues, m_Scrollbar->value(), index);
    return index;
}

// Without a duration the bar jumps and OnSnapped is raised before this returns; with one, the
// event waits for the tween to complete. The highlight starts at once in both cases.
void SnappableScrollView::Snap(float snapDuration) {
    const float from = m_Scrollbar->value();
    int32_t snapIndex = -1;
    const float snapValue = ExtensionMethods::FindClosest(m_SnapValues, from, snapIndex);
    m_T = 0.0f;
    if (snapDuration <= 0.0f) {
        m_Scrollbar->value(snapValue);
        OnSnapped.Invoke(snapIndex);
    } else {
        TweenScrollbarTo(snapValue, snapDuration, snapIndex);
    }
    if (m_HighlightFocusedItem) {
        Highlight(snapIndex, snapDuration);
    }
}

void SnappableScrollView::SnapAt(int32_t snapIndex, float duration) {
    const int32_t last = static_cast<int32_t>(m_Elements.size()) - 1;
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp is undefined
    // when the upper bound is below the lower.
    const int32_t index = std::clamp(snapIndex, 0, std::max(last, 0));
    const std::size_t values = m_SnapValues.size();
    // Same spacing as in CreateSnapPoints: index 2 of 5 elements gives 0.5.
    const float snapValue = values <= 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(values - 1);
    m_T = 0.0f;
    TweenScrollbarTo(snapValue, duration, -1);
    if (m_HighlightFocusedItem) {
        Highlight(index, duration);
    }
}

// snappedIndex < 0: the move is not reported. An earlier tween is left to run to its own end.
void SnappableScrollView::TweenScrollbarTo(float snapValue, float duration, int32_t snappedIndex) {
    // Fixed at the start, so each update interpolates from the same point: from 0.2 to 0.5 at
    // progress 0.5 gives 0.35.
    const float from = m_Scrollbar->value();
    auto tween =
        engine::Tweens::To([this] { return getT(); }, [this](float value) { setT(value); }, 1.0f, duration);
    tween->SetTarget(engine::TargetOf(*this));
    tween->OnUpdate([this, from, snapValue] {
        // The scrollbar is fetched anew on each update, so the tween can go on without it if it
        // disappears.
        if (engine::Scrollbar* bar = m_Scrollbar.get()) {
            bar->value(from + engine::Mathf::Clamp01(m_T) * (snapValue - from));
        }
    });
    if (snappedIndex >= 0) {
        tween->OnComplete([this, snappedIndex] { OnSnapped.Invoke(snappedIndex); });
    }
}

// Only the focused element accepts input, and that switches at once while fade and scale take the
// duration. An index of -1 matches none and dims them all.
void SnappableScrollView::Highlight(int32_t focusedIndex, float duration) {
    for (std::size_t i = 0; i < m_Elements.size() && i < m_ElementCanvasGroups.size(); ++i) {
        const bool focused = static_cast<int32_t>(i) == focusedIndex;
        engine::CanvasGroup& group = *m_ElementCanvasGroups[i];
        group.interactable(focused);
        engine::DOFade(group, focused ? 1.0f : k_UnfocusedAlpha, duration);
        engine::DOScale(*m_Elements[i], focused ? m_FocusScale : m_UnfocusScale, duration);
    }
}

// Enabling snaps straight away; disabling cancels a snap still waiting for its delay but leaves a
// running tween alone.
void SnappableScrollView::SetSnapControlEnabled(bool isEnabled) {
    enabled(isEnabled);
    if (isEnabled) {
        Snap(m_SnapDuration);
    } else {
        StopSnapDelayRoutine();
    }
}

void SnappableScrollView::Update() {
    if (PrimaryPointerReleasedThisFrame()) {
        DelayThenSnap();
    }
}

// Keeps a pending snap from moving the bar while the user holds it again.
void SnappableScrollView::OnPointerDown(engine::PointerEventData&) {
    StopSnapDelayRoutine();
}

void SnappableScrollView::DelayThenSnap() {
    // Restarts the wait, so two releases within the delay lead to one snap, timed from the second.
    StopSnapDelayRoutine();
    m_SnapDelayRoutine =
        StartRoutine(Corvane::CommonRoutine::Delay(m_SnapDelay, false, [this] { SmoothSnap(); }));
}

void SnappableScrollView::StopSnapDelayRoutine() {
    if (m_SnapDelayRoutine) {
        StopRoutine(m_SnapDelayRoutine);
        m_SnapDelayRoutine = {};
    }
}

// The registered names differ from the member names, so renaming a member leaves its registered
// name unchanged.
void SnappableScrollView::Reflect(engine::TypeBuilder<SnappableScrollView>& t) {
    t.Base<engine::Behaviour>();
    t.Field("elements", &SnappableScrollView::m_Elements).Private();
    t.Field("scrollbar", &SnappableScrollView::m_Scrollbar).Private();
    t.Field("snapDuration", &SnappableScrollView::m_SnapDuration).Private();
    t.Field("unfocusScale", &SnappableScrollView::m_UnfocusScale).Private();
    t.Field("focusScale", &SnappableScrollView::m_FocusScale).Private();
    t.Field("snapDelay", &SnappableScrollView::m_SnapDelay).Private();
    t.Field("highlightFocusedItem", &SnappableScrollView::m_HighlightFocusedItem).Private();
    t.Method("SetSnapControlEnabled", &SnappableScrollView::SetSnapControlEnabled);
}

} // namespace Tessarine::GUI
