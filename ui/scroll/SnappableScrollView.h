#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
class Scrollbar;
} // namespace engine

namespace Tessarine::GUI {

// Brings a scroll view to rest on one of its elements through its scrollbar: element i of n sits at
// i / (n - 1). After the player lets go anywhere it waits snapDelay seconds, then tweens the scrollbar
// to the nearest element; the focused element is faded in and scaled up, the others faded out.
class SnappableScrollView : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    // The index snapped to (-1 without elements).
    engine::Event<int32_t> OnSnapped = engine::Event<int32_t>::WithEmptyHandler();

    const std::vector<engine::Ref<engine::RectTransform>>& Elements() const noexcept { return m_Elements; }
    // Replacing the elements snaps again at once.
    void Elements(std::vector<engine::Ref<engine::RectTransform>> elements);
    // The element whose snap value is nearest the scrollbar (the first of equally near ones).
    int32_t CurrentSnapIndex() const;
    const std::vector<float>& snapValues() const noexcept { return m_SnapValues; }

    void Snap(float snapDuration);
    // Moves to the element without reporting it: no OnSnapped.
    void SnapAt(int32_t snapIndex, float duration);
    // Disabling also drops a pending delayed snap; enabling snaps.
    void SetSnapControlEnabled(bool isEnabled);

    void OnPointerDown(engine::PointerEventData& e) override;

    void scrollbar(engine::Ref<engine::Scrollbar> value) { m_Scrollbar = std::move(value); }
    void snapDuration(float seconds) noexcept { m_SnapDuration = seconds; }
    void snapDelay(float seconds) noexcept { m_SnapDelay = seconds; }
    void focusScale(float scale) noexcept { m_FocusScale = scale; }
    void unfocusScale(float scale) noexcept { m_UnfocusScale = scale; }
    void highlightFocusedItem(bool value) noexcept { m_HighlightFocusedItem = value; }

    static void Reflect(engine::TypeBuilder<SnappableScrollView>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void CreateSnapPoints();
    void TweenScrollbarTo(float snapValue, float duration, int32_t snappedIndex);
    void Highlight(int32_t focusedIndex, float duration);
    void SmoothSnap() { Snap(m_SnapDuration); }
    void DelayThenSnap();
    void StopSnapDelayRoutine();
    float getT() const noexcept { return m_T; }
    void setT(float value) noexcept { m_T = value; }

    std::vector<engine::Ref<engine::RectTransform>> m_Elements;
    engine::Ref<engine::Scrollbar> m_Scrollbar;
    float m_SnapDuration = 0.0f;
    float m_UnfocusScale = 1.0f;
    float m_FocusScale = 1.0f;
    float m_SnapDelay = 0.0f;
    bool m_HighlightFocusedItem = true;
    std::vector<float> m_SnapValues;
    std::vector<engine::Ref<engine::CanvasGroup>> m_ElementCanvasGroups;
    float m_T = 0.0f;
    engine::RoutineHandle m_SnapDelayRoutine;
};

} // namespace Tessarine::GUI
