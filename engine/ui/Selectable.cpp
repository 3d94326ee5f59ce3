/*
 * Turns pointer events, the interactable flag and canvas-group permission into a visual state, and
 * builds buttons, toggles, sliders and scrollbars on top of it. Pointer handlers record flags,
 * Evaluate derives the state from them and DoStateTransition paints it. Toggle, Slider and
 * Scrollbar change their values through a private Set, which stores the value, refreshes the look
 * and raises the event last, so listeners see a finished control. Setting the value a control
 * already has raises no event.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

// Applies the state directly and instantly, so the control appears in the right colour with no
// fade from an earlier one.
void Selectable::OnEnable() {
    m_State = Evaluate();
    DoStateTransition(m_State, true);
}

void Selectable::OnDisable() {
    // Forget the pointer, or a control disabled while held would come back Pressed when enabled
    // again.
    m_Inside = m_Down = false;
    m_State = SelectionState::Normal;
    // EvaluateAndTransitionToSelectionState returns early on an inactive control, so the normal
    // look is applied directly.
    DoStateTransition(m_State, true);
}

void Selectable::Update() {
    // Canvas groups can change under the control at any time.
    if (Evaluate() != m_State) EvaluateAndTransitionToSelectionState();
}

void Selectable::interactable(bool v) {
    if (m_Interactable == v) return;
    m_Interactable = v;
    // The press is dropped but m_Inside is kept: switched back on under the pointer, the control
    // becomes Highlighted, not Pressed.
    if (!v) m_Down = false;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && GroupsAllowInteraction();
}

bool Selectable::GroupsAllowInteraction() const {
    const std::uint64_t content = detail::SceneContentVersion();
    const std::uint64_t switches = detail::UiSwitchesVersion();
    // The stored versions start with all bits set, so the first call reads the groups unless both
    // counters hold that value.
    if (content != m_GroupsContent || switches != m_GroupsSwitches) {
        m_GroupsAllow = CanvasGroup::EffectiveInteractable(transform());
        m_GroupsContent = content;
        m_GroupsSwitches = switches;
    }
    return m_GroupsAllow;
}

// The order sets the priority. A press dragged off the control stays Pressed, because leaving
// clears m_Inside but not m_Down. Selected is not produced here.
SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_Down) return SelectionState::Pressed;
    if (m_Inside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    // An inactive control keeps its stored state; OnEnable works it out afresh from the flags.
    if (!isActiveAndEnabled()) return;
    m_State = Evaluate();
    DoStateTransition(m_State, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // With another transition or no graphic nothing is tinted, but callers have already updated
    // m_State.
    if (m_Transition != SelectableTransition::ColorTint || !m_TargetGraphic) return;
    Color c;
    switch (state) {
    case SelectionState::Normal:
        c = m_Colors.normalColor;
        break;
    case SelectionState::Highlighted:
        c = m_Colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = m_Colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = m_Colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = m_Colors.disabledColor;
        break;
    }
    m_TargetGraphic->CrossFadeColor(c * m_Colors.colorMultiplier, instant ? 0.0f : m_Colors.fadeDuration,
                                    true, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    m_Down = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Unlike the press, the release does not ask IsInteractable: if a canvas group blocks the
    // control while it is held, m_Down must still be cleared, or it would show Pressed once
    // allowed again.
    if (e.button != InputButton::Left) return;
    m_Down = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_Inside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_Inside = false;
    EvaluateAndTransitionToSelectionState();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    // The checks sit here so that pointer clicks and calls from code obey the same rule.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

// ---- toggles

void ToggleGroup::RegisterToggle(Toggle& t) {
    for (const auto& r : m_Toggles)
        if (r.get() == &t) return;
    m_Toggles.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    // Also sweeps out references that no longer resolve to a toggle.
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

// Expects `toggle` to be on already. The others go off through Set, whose last-toggle rule needs
// to find another one on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (const auto& r : m_Toggles)
        if (Toggle* t = r.get(); t != nullptr && t != &toggle && t->isOn()) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(),
                       [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allow = allowSwitchOff;
    // Without this, Set would refuse to switch off the last toggle that is on. The group's own
    // setting is put back after the loop.
    allowSwitchOff = true;
    for (const auto& r : m_Toggles)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    allowSwitchOff = allow;
}

void Toggle::group(Ref<ToggleGroup> g) {
    if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(*this);
    m_Group = std::move(g);
    if (ToggleGroup* now = m_Group.get()) {
        now->RegisterToggle(*this);
        // A toggle that arrives switched on wins: others that are on in the new group go off, with
        // callbacks.
        if (m_IsOn) now->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool v, bool notify) {
    if (m_IsOn == v) return;
    ToggleGroup* g = m_Group.get();
    // The last toggle of a group that may not be switched off stays on.
    if (!v && g != nullptr && !g->allowSwitchOff) {
        bool another = false;
        for (const auto& r : g->m_Toggles)
            if (r && r.get() != this && r->isOn()) another = true;
        if (!another) return;
    }
    // Must come before the group is told. Say A is on and B is switched on: B's flag is already
    // true, so A's Set(false) finds another toggle on and goes off. In the other order A would
    // refuse and both would stay on. A's event is raised before B's.
    m_IsOn = v;
    if (v && g != nullptr) g->NotifyToggleOn(*this, notify);
    if (Graphic* check = graphic.get()) check->CrossFadeAlpha(v ? 1.0f : 0.0f, 0.0f, true);
    if (notify) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    // For the only toggle on in a group without allowSwitchOff, Set returns early, so the click
    // changes nothing and raises no event.
    isOn(!m_IsOn);
}

// ---- slider

void Slider::minValue(float v) {
    m_Min = v;
    Set(m_Value, true);
}

void Slider::maxValue(float v) {
    m_Max = v;
    // The visuals depend on the range even if the value stays: 5 in 0..10 sits at 0.5, and at 0.25
    // once the maximum is 20. Set therefore redraws for an unchanged value too.
    Set(m_Value, true);
}

void Slider::wholeNumbers(bool v) {
    m_Whole = v;
    Set(m_Value, true);
}

float Slider::normalizedValue() const {
    return Mathf::Approximately(m_Min, m_Max) ? 0.0f : Mathf::InverseLerp(m_Min, m_Max, m_Value);
}

void Slider::normalizedValue(float n) {
    value(Mathf::Lerp(m_Min, m_Max, n));
}

void Slider::Set(float v, bool notify) {
    // The ends may be in reverse order, while std::clamp needs the lower bound first.
    float next = std::clamp(v, std::min(m_Min, m_Max), std::max(m_Min, m_Max));
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2.
    if (m_Whole) next = std::nearbyint(next);
    if (next == m_Value) {
        UpdateVisuals();
        return;
    }
    m_Value = next;
    UpdateVisuals();
    if (notify) m_OnValueChanged.Invoke(m_Value);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        // At 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed. The other
        // axis keeps its anchors.
        mn[axis] = reverse ? 1.0f - n : 0.0f;
        mx[axis] = reverse ? 1.0f : n;
        fill->anchorMin(mn);
        fill->anchorMax(mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        mn[axis] = mx[axis] = reverse ? 1.0f - n : n;
        handle->anchorMin(mn);
        handle->anchorMax(mx);
    }
}

void Slider::SetFromPointer(const Vector2& screen) {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return;
    const Vector3 local = rt->InverseTransformPoint({screen.x, screen.y, 0.0f});
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float size = rt->rectSize()[axis];
    if (size <= 0.0f) return;
    // Measured from the rectangle's low edge: local -30 with the edge at -100 and size 200 gives
    // 0.35, or 0.65 when reversed.
    float n = Mathf::Clamp01((local[axis] - rt->rectMin()[axis]) / size);
    if (reverse) n = 1.0f - n;
    normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base handler sets the pressed state but reports nothing back, so its button and
    // interactable checks are repeated before the value jumps to the pointer.
    Selectable::OnPointerDown(e);
    if (e.button == InputButton::Left && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == InputButton::Left && IsInteractable()) SetFromPointer(e.position);
}

// ---- scrollbar

void Scrollbar::size(float s) {
    m_Size = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::numberOfSteps(int n) {
    // Negative counts become 0. Both 0 and 1 leave the value continuous.
    m_Steps = std::max(0, n);
    Set(m_Value, true);
}

void Scrollbar::Set(float v, bool notify) {
    float next = Mathf::Clamp01(v);
    // The positions include both ends: with 5 steps they lie 0.25 apart, so 0.3 scales to 1.2,
    // rounds to 1 and gives 0.25.
    if (m_Steps > 1)
        next = std::nearbyint(next * static_cast<float>(m_Steps - 1)) / static_cast<float>(m_Steps - 1);
    if (next == m_Value) {
        UpdateVisuals();
        return;
    }
    m_Value = next;
    UpdateVisuals();
    if (notify) m_OnValueChanged.Invoke(m_Value);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const bool vertical =
        direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    const bool reverse =
        direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // The handle's start moves only over the share it leaves free: with size 0.2, value 0.5 spans
    // 0.4 to 0.6 and value 1 spans 0.8 to 1.
    const float start = m_Value * (1.0f - m_Size);
    Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
    mn[axis] = reverse ? 1.0f - start - m_Size : start;
    mx[axis] = reverse ? 1.0f - start : start + m_Size;
    handle->anchorMin(mn);
    handle->anchorMax(mx);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // The last pointer position in screen space; OnDrag measures from it and then moves it on.
    m_Offset = e.position;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return;
    const bool vertical =
        direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    const bool reverse =
        direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // The free length turns pointer travel into value: length 200 and size 0.2 leave 160, so
    // moving 40 adds 0.25. A handle of size 1 leaves nothing to divide by.
    const float track = rt->rectSize()[axis] * (1.0f - m_Size);
    if (track <= 0.0f) return;
    const Vector3 a = rt->InverseTransformPoint({m_Offset.x, m_Offset.y, 0.0f});
    const Vector3 b = rt->InverseTransformPoint({e.position.x, e.position.y, 0.0f});
    m_Offset = e.position;
    const float moved = (b[axis] - a[axis]) / track;
    // Adding to the current value keeps the handle from jumping to the pointer when a drag starts.
    value(m_Value + (reverse ? -moved : moved));
}

} // namespace engine
