#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    state_ = Evaluate();
    DoStateTransition(state_, true);
}

void Selectable::OnDisable() {
    inside_ = down_ = false;
    state_ = SelectionState::Normal;
    DoStateTransition(state_, true);
}

void Selectable::Update() {
    // Canvas groups can change under the control at any time.
    if (Evaluate() != state_) EvaluateAndTransitionToSelectionState();
}

void Selectable::interactable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v) down_ = false;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::EffectiveInteractable(transform()); }

SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (down_) return SelectionState::Pressed;
    if (inside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    if (!isActiveAndEnabled()) return;
    state_ = Evaluate();
    DoStateTransition(state_, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != SelectableTransition::ColorTint || !targetGraphic_) return;
    Color c;
    switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    targetGraphic_->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    down_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    down_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

// ---- toggles

void ToggleGroup::RegisterToggle(Toggle& t) {
    for (const auto& r : toggles_)
        if (r.get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t != nullptr && t != &toggle && t->isOn()) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    allowSwitchOff = allow;
}

void Toggle::group(Ref<ToggleGroup> g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = std::move(g);
    if (ToggleGroup* now = group_.get()) {
        now->RegisterToggle(*this);
        if (isOn_) now->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool v, bool notify) {
    if (isOn_ == v) return;
    ToggleGroup* g = group_.get();
    // The last toggle of a group that may not be switched off stays on.
    if (!v && g != nullptr && !g->allowSwitchOff) {
        bool another = false;
        for (const auto& r : g->toggles_)
            if (r && r.get() != this && r->isOn()) another = true;
        if (!another) return;
    }
    isOn_ = v;
    if (v && g != nullptr) g->NotifyToggleOn(*this, notify);
    if (Graphic* check = graphic.get()) check->CrossFadeAlpha(v ? 1.0f : 0.0f, 0.0f, true);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    isOn(!isOn_);
}

// ---- slider

void Slider::minValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::maxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::wholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const { return Mathf::Approximately(min_, max_) ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }

void Slider::normalizedValue(float n) { value(Mathf::Lerp(min_, max_, n)); }

void Slider::Set(float v, bool notify) {
    float next = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) next = std::nearbyint(next);
    if (next == value_) {
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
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
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float size = rt->rectSize()[axis];
    if (size <= 0.0f) return;
    float n = Mathf::Clamp01((local[axis] - rt->rectMin()[axis]) / size);
    if (reverse) n = 1.0f - n;
    normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == InputButton::Left && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == InputButton::Left && IsInteractable()) SetFromPointer(e.position);
}

// ---- scrollbar

void Scrollbar::size(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::numberOfSteps(int n) {
    steps_ = std::max(0, n);
    Set(value_, true);
}

void Scrollbar::Set(float v, bool notify) {
    float next = Mathf::Clamp01(v);
    if (steps_ > 1) next = std::nearbyint(next * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    if (next == value_) {
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const bool vertical = direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    const bool reverse = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float start = value_ * (1.0f - size_);
    Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
    mn[axis] = reverse ? 1.0f - start - size_ : start;
    mx[axis] = reverse ? 1.0f - start : start + size_;
    handle->anchorMin(mn);
    handle->anchorMax(mx);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) { offset_ = e.position; }

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return;
    const bool vertical = direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    const bool reverse = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float track = rt->rectSize()[axis] * (1.0f - size_);
    if (track <= 0.0f) return;
    const Vector3 a = rt->InverseTransformPoint({offset_.x, offset_.y, 0.0f});
    const Vector3 b = rt->InverseTransformPoint({e.position.x, e.position.y, 0.0f});
    offset_ = e.position;
    const float moved = (b[axis] - a[axis]) / track;
    value(value_ + (reverse ? -moved : moved));
}

}  // namespace engine
